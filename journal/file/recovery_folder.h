#pragma once
// The folder of the journal's recovery copies, and the copies in it that no
// running program owns. Each running program writes a copy of its own
// (recovery-<its process id>.lab.json) and holds its lock file
// (recovery-<id>.lock) while it runs; a copy whose lock can be taken was
// left by a program that ended without saving (a crash, a power cut, a kill)
// and is offered back at the next start. The program checks for them at
// start without loading the journal (app/journal_link.cpp). Qt Core.

#include <QString>
#include <QStringList>

namespace lab::journal {

// <AppDataLocation> (~/.local/share/projectile-lab/ on Linux).
QString RecoveryFolder();

// The lock file of a copy: ".../recovery-123.lab.json" → ".../recovery-123.lock".
QString LockPathOf(const QString& copyPath);

// The copies in the folder (recovery*.lab.json) that no running program
// holds, newest first. The lock files of copies gone are removed on the way.
QStringList LeftRecoveryCopies();

}  // namespace lab::journal
