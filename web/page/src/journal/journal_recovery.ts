// The recovery copy in the browser's storage: the journal after every
// change, removed once it is saved or emptied, and offered back when the
// page is opened again. A copy declined or unreadable is kept aside (one of
// each), as the desktop moves its file aside, until a new copy is written.

const RecoveryKeys = {
  copy: 'projectile-lab.journal.recovery',
  declined: 'projectile-lab.journal.recovery.declined',
  unreadable: 'projectile-lab.journal.recovery.unreadable',
} as const;

class JournalRecovery {
  // Writes the copy; false when the storage refused it (full, or turned
  // off), so that the page can say so.
  write(journal: JournalData): boolean {
    try {
      localStorage.setItem(RecoveryKeys.copy, JSON.stringify(journal));
      localStorage.removeItem(RecoveryKeys.declined);
      localStorage.removeItem(RecoveryKeys.unreadable);
      return true;
    } catch {
      return false;
    }
  }
  remove(): void {
    try { localStorage.removeItem(RecoveryKeys.copy); } catch { /* no storage: nothing to remove */ }
  }
  // The copy a page left, as text, or null.
  left(): string | null {
    try { return localStorage.getItem(RecoveryKeys.copy); } catch { return null; }
  }
  moveAside(to: 'declined' | 'unreadable', text: string): void {
    try {
      localStorage.setItem(RecoveryKeys[to], text);
    } catch { /* the copy stays where it is */ return; }
    this.remove();
  }
}
