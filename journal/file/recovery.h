#pragma once
// The recovery copy of the journal: written after every change of a journal
// with rows, removed when the journal is saved or closed on purpose, and
// offered back at the next start when it is still there (after a crash or a
// power cut). It is an ordinary journal file in the user's data folder.

#include <QString>
#include <optional>

#include "journal/model/journal.h"

namespace lab::journal {

// <AppDataLocation>/recovery.lab.json (~/.local/share/projectile-lab/ on Linux).
QString RecoveryPath();

// Writes the copy atomically, making the folder if needed. Returns "" or the
// Russian message of the failure (the journal goes on without a copy).
QString WriteRecovery(const Journal& journal);

void RemoveRecovery();

// The copy when there is one that reads as a journal with something in it.
std::optional<Journal> ReadRecovery();

}  // namespace lab::journal
