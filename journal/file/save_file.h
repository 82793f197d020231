#pragma once
// Writing a whole file at once, atomically, for the journal and its exports.

#include <QByteArray>
#include <QString>

namespace lab::journal {

// Writes `bytes` to `path` through QSaveFile: the old file stays whole until
// the new one is complete, and no temporary file is left on failure. Returns
// "" or a Russian sentence: «Не удалось сохранить <what> «name»: why.»
QString SaveFileAtomically(const QByteArray& bytes, const QString& path, const QString& what);

}  // namespace lab::journal
