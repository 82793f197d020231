#pragma once
// The journal's own file, FILE.lab.json: a JSON object of the format
// "projectile-lab-journal", version 2 (version 1 files are read too), with the
// pupil's texts and the rows (doc/journal-format.md). Opening checks everything a file may get
// wrong and says what in Russian; saving is atomic.

#include <QByteArray>
#include <QString>
#include <optional>

#include "journal/model/journal.h"

namespace lab::journal {

// The file's name ends with this; the file dialogs offer it.
inline constexpr char JournalSuffix[] = ".lab.json";
inline constexpr char JournalFormat[] = "projectile-lab-journal";
// The version written; every version from 1 to it is read.
inline constexpr int JournalVersion = 2;
// A larger file is refused before it is read.
inline constexpr qint64 MaxJournalFileBytes = 4 * 1024 * 1024;

// The filter of the file dialogs: "Журнал лабораторной работы (*.lab.json)".
QString JournalFileFilter();

// A journal read from a file, or why not: a whole Russian sentence that names
// the file and the problem (empty when the journal was read).
struct LoadResult {
  std::optional<Journal> journal;
  QString error;
  QByteArray digest;  // FileDigest of the bytes read, with a journal
};

// Reads and checks a file. Nothing is read from a file over 4 MB.
LoadResult LoadJournal(const QString& path);

// Checks and reads a file's bytes; `fileName` is what the message calls it.
LoadResult ParseJournal(const QByteArray& bytes, const QString& fileName);

// The file's bytes: indented JSON in UTF-8, numbers as JSON numbers that read
// back to the same doubles, null for a value not measured.
QByteArray JournalJson(const Journal& journal);

// Writes the file atomically (QSaveFile): a failure leaves an old file as it
// was. Returns "" or a Russian sentence naming the file and the problem;
// `digest` (when given) gets the FileDigest of what was written.
QString SaveJournal(const Journal& journal, const QString& path, QByteArray* digest = nullptr);

// A digest of a file's bytes (SHA-256, of what LoadJournal reads of it), to
// tell whether it changed on disk; empty when it cannot be read.
QByteArray FileDigest(const QString& path);

}  // namespace lab::journal
