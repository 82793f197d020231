#pragma once
// The journal's own file, FILE.lab.json (journal/format/journal_format.h,
// doc/journal-format.md), on the desktop: read from the disk with the checks
// a path needs first, saved atomically. The file's bytes are the Qt-free
// format's (journal/format/), converted at this edge.

#include <QByteArray>
#include <QString>
#include <optional>

#include "journal/format/journal_format.h"
#include "journal/model/journal.h"

namespace lab::journal {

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

// Checks and reads a file's bytes (ReadJournalBytes); `fileName` is what the
// message calls it.
LoadResult ParseJournal(const QByteArray& bytes, const QString& fileName);

// The file's bytes (JournalFileBytes).
QByteArray JournalJson(const Journal& journal);

// Writes the file atomically (QSaveFile): a failure leaves an old file as it
// was. Returns "" or a Russian sentence naming the file and the problem;
// `digest` (when given) gets the FileDigest of what was written.
QString SaveJournal(const Journal& journal, const QString& path, QByteArray* digest = nullptr);

// A digest of a file's bytes (SHA-256, of what LoadJournal reads of it), to
// tell whether it changed on disk; empty when it cannot be read.
QByteArray FileDigest(const QString& path);

}  // namespace lab::journal
