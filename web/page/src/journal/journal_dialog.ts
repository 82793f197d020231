// The journal's message boxes, in the look of the lab's error box: the
// journal's caption, the text, a row of buttons. Modal to the journal
// alone: the lab beside it keeps running and its keys keep working. Tab
// stays among the box's buttons; Escape answers with the last button
// (OK, «Отмена», «Не восстанавливать»).

class JournalDialog {
  private readonly cover: HTMLDivElement;
  private readonly text: HTMLDivElement;
  private readonly buttons: HTMLDivElement;
  private pending: ((answer: number) => void) | null = null;
  private returnFocus: HTMLElement | null = null;

  constructor(private readonly journal: HTMLElement, private readonly content: HTMLElement, caption: string) {
    this.cover = document.createElement('div');
    this.cover.className = 'journal-modal';
    this.cover.hidden = true;
    const box = document.createElement('div');
    box.className = 'error-box journal-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    const title = document.createElement('div');
    title.className = 'error-caption';
    title.id = 'journalBoxCaption';
    title.textContent = caption;
    box.setAttribute('aria-labelledby', title.id);
    this.text = document.createElement('div');
    this.text.className = 'error-text';
    this.text.id = 'journalBoxText';
    box.setAttribute('aria-describedby', this.text.id);
    this.buttons = document.createElement('div');
    this.buttons.className = 'journal-box-buttons';
    box.append(title, this.text, this.buttons);
    this.cover.appendChild(box);
    journal.appendChild(this.cover);
    this.cover.addEventListener('keydown', (e) => this.onKey(e));
  }

  isOpen(): boolean { return this.pending !== null; }
  message(): string | null { return this.isOpen() ? this.text.textContent : null; }

  // A message with OK.
  tell(message: string): Promise<number> { return this.ask(message, ['OK']); }

  // The index of the button pressed.
  ask(message: string, answers: string[]): Promise<number> {
    this.pending?.(answers.length - 1);
    this.returnFocus = document.activeElement as HTMLElement | null;
    this.text.textContent = message;
    this.buttons.replaceChildren(...answers.map((answer, i) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'journal-button';
      b.textContent = answer;
      b.addEventListener('click', () => this.answer(i));
      return b;
    }));
    this.content.inert = true;
    this.cover.hidden = false;
    (this.buttons.firstElementChild as HTMLElement).focus();
    return new Promise((resolve) => { this.pending = resolve; });
  }

  private answer(i: number): void {
    const pending = this.pending;
    this.pending = null;
    this.cover.hidden = true;
    this.content.inert = false;
    if (this.returnFocus && this.journal.contains(this.returnFocus)) this.returnFocus.focus();
    pending?.(i);
  }

  private onKey(e: KeyboardEvent): void {
    const buttons = [...this.buttons.children] as HTMLElement[];
    if (e.key === 'Escape') {
      e.preventDefault();
      this.answer(buttons.length - 1);
    } else if (e.key === 'Tab') {
      e.preventDefault();
      const at = buttons.indexOf(document.activeElement as HTMLElement);
      buttons[(at + (e.shiftKey ? -1 : 1) + buttons.length) % buttons.length].focus();
    }
    e.stopPropagation();
  }
}
