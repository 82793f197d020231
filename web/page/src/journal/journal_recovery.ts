// The recovery copy in the browser's storage: the journal after every
// change, removed once it is saved or emptied, and offered back when the
// page is opened again.
//
// Every open page (each tab of the same site shares one localStorage) owns a
// copy of its own, under a key with the page's id, and holds a Web Lock of
// that name for as long as it lives. A page that starts offers only the
// copies whose page is gone (their lock free), newest first, so that a
// second tab never offers, overwrites or removes the first one's live work.
// A copy declined or unreadable is kept aside (one of each), as the desktop
// moves its file aside, until a new copy is written.

const RecoveryKeys = {
  // A page's copy is `copy` + its id; the time of its last write is kept
  // under the same key + `written`.
  copy: 'projectile-lab.journal.recovery.page.',
  written: '.written',
  declined: 'projectile-lab.journal.recovery.declined',
  unreadable: 'projectile-lab.journal.recovery.unreadable',
} as const;

// A copy some page left: its key and its text.
interface LeftCopy { key: string; text: string }

class JournalRecovery {
  // New at each load, so that a page opened again (a reload) finds the copy
  // of the one before it as a page that is gone.
  private readonly key =
    RecoveryKeys.copy + `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
  private readonly held: Promise<void>;

  constructor() {
    // The lock is held until the page goes; where the browser has no Web
    // Locks (an old one), every copy but this page's counts as left.
    this.held = new Promise<void>((granted) => {
      if (!navigator.locks) { granted(); return; }
      void navigator.locks.request(this.key, () => {
        granted();
        return new Promise<void>(() => { /* held while the page lives */ });
      });
    });
  }

  // This page's copy's key (for the tests, as the desktop's copy has a path).
  copyKey(): string { return this.key; }

  // Writes the copy; false when the storage refused it (full, or turned
  // off), so that the page can say so.
  write(journal: JournalData): boolean {
    try {
      localStorage.setItem(this.key, JSON.stringify(journal));
      localStorage.setItem(this.key + RecoveryKeys.written, String(Date.now()));
      localStorage.removeItem(RecoveryKeys.declined);
      localStorage.removeItem(RecoveryKeys.unreadable);
      return true;
    } catch {
      return false;
    }
  }
  remove(): void { JournalRecovery.removeCopy(this.key); }

  // The copies of pages that are gone, newest first.
  async left(): Promise<LeftCopy[]> {
    await this.held;
    let live = new Set<string>([this.key]);
    if (navigator.locks) {
      const state = await navigator.locks.query();
      live = new Set([...(state.held ?? []), ...(state.pending ?? [])].map((l) => l.name ?? ''));
      live.add(this.key);
    }
    const copies: { copy: LeftCopy; written: number }[] = [];
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key === null || !key.startsWith(RecoveryKeys.copy) || key.endsWith(RecoveryKeys.written) ||
            live.has(key))
          continue;
        const text = localStorage.getItem(key);
        if (text === null) continue;
        const written = Number(localStorage.getItem(key + RecoveryKeys.written) ?? 0);
        copies.push({ copy: { key, text }, written });
      }
    } catch {
      return [];  // no storage: nothing was left
    }
    copies.sort((a, b) => b.written - a.written);
    return copies.map((c) => c.copy);
  }

  // A left copy taken back: it is this page's work now, copied under its
  // own key at once, and the other key goes.
  adopt(copy: LeftCopy, journal: JournalData): boolean {
    const written = this.write(journal);
    if (written) JournalRecovery.removeCopy(copy.key);
    return written;
  }
  moveAside(to: 'declined' | 'unreadable', copy: LeftCopy): void {
    try {
      localStorage.setItem(RecoveryKeys[to], copy.text);
    } catch { /* the copy stays where it is */ return; }
    JournalRecovery.removeCopy(copy.key);
  }
  // A copy with nothing of the pupil's in it.
  drop(copy: LeftCopy): void { JournalRecovery.removeCopy(copy.key); }

  private static removeCopy(key: string): void {
    try {
      localStorage.removeItem(key);
      localStorage.removeItem(key + RecoveryKeys.written);
    } catch { /* no storage: nothing to remove */ }
  }
}
