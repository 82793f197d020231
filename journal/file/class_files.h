#pragma once
// A class's journal files as a teacher hands them over: each read and
// checked, the readable ones summarised and in the order of the class list
// (class, then name), the unreadable ones kept with the reason, so that the
// class view lists them too.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "journal/model/journal.h"
#include "journal/model/pupil_summary.h"

namespace lab::journal {

struct PupilFile {
  QString fileName;                // the file's name, without its folder
  std::optional<Journal> journal;  // empty when the file could not be read
  QString error;                   // why not: a Russian sentence naming the file
  QString classKey;                // the class as ClassKey gives it
  PupilSummary summary;
};

// The class of a journal as one spelling: its letters and digits, the
// letters in capitals, so that «9 Б», «9Б», «9б» and «9-б» are one class.
QString ClassKey(const QString& className);

// Reads every file; the readable ones come first, by class (an empty class
// last), then by the pupil's name, then by the file's name; the unreadable
// ones after them, in the order given.
std::vector<PupilFile> ReadClassFiles(const QStringList& paths);

// Whether any of the files could be read.
bool AnyRead(const std::vector<PupilFile>& files);

}  // namespace lab::journal
