/*
 * Reads a class's journals into two lists, sorts the readable one and appends the unreadable one
 * to it. LoadJournal decides which list a file joins, and ClassKey gives the spelling by which
 * classes are compared. The sort dereferences each journal without a check, so it has to run
 * before the lists are joined.
 */
#include "journal/file/class_files.h"

#include <QCollator>
#include <QFileInfo>
#include <algorithm>

#include "journal/file/journal_file.h"

namespace lab::journal {

// A class written only with spaces or punctuation gives an empty key, as an empty one does.
QString ClassKey(const QString& className) {
  QString key;
  for (const QChar c : className)
    if (c.isLetterOrNumber()) key += c.toUpper();
  return key;
}

std::vector<PupilFile> ReadClassFiles(const QStringList& paths) {
  std::vector<PupilFile> read, unreadable;
  for (const QString& path : paths) {
    PupilFile file;
    file.fileName = QFileInfo(path).fileName();
    LoadResult loaded = LoadJournal(path);
    if (!loaded.journal) {
      file.error = loaded.error;
      unreadable.push_back(std::move(file));
      continue;
    }
    file.journal = std::move(loaded.journal);
    file.classKey = ClassKey(QString::fromStdString(file.journal->className));
    file.summary = SummarizePupil(*file.journal);
    read.push_back(std::move(file));
  }
  // Names and letters in the order of the user's language. A collator of
  // our own: QString::localeAwareCompare keeps one for good.
  const QCollator collator;
  std::stable_sort(read.begin(), read.end(), [&](const PupilFile& a, const PupilFile& b) {
    // Where just one of the two has no class, the one with a class goes first.
    if (a.classKey.isEmpty() != b.classKey.isEmpty()) return b.classKey.isEmpty();
    if (a.classKey != b.classKey) {
      // 9Б before 10А: the number first, as a number.
      const auto number = [](const QString& key) {
        // «10А» gives 10 and «9Б» gives 9, where a comparison as text would put "1" before "9". A
        // key that starts with a letter gives an empty string, which toInt reads as 0, so it
        // precedes the numbered classes.
        int digits = 0;
        while (digits < key.size() && key[digits].isDigit()) ++digits;
        return key.left(digits).toInt();
      };
      if (number(a.classKey) != number(b.classKey)) return number(a.classKey) < number(b.classKey);
      return collator.compare(a.classKey, b.classKey) < 0;
    }
    const int byName = collator.compare(QString::fromStdString(a.journal->pupil),
                                        QString::fromStdString(b.journal->pupil));
    if (byName != 0) return byName < 0;
    // Files of the same name from different folders still tie here; the stable sort keeps them in
    // the order given.
    return a.fileName < b.fileName;
  });
  read.insert(read.end(), std::make_move_iterator(unreadable.begin()),
              std::make_move_iterator(unreadable.end()));
  return read;
}

bool AnyRead(const std::vector<PupilFile>& files) {
  return std::any_of(files.begin(), files.end(),
                     [](const PupilFile& f) { return f.journal.has_value(); });
}

}  // namespace lab::journal
