// Starts the lab in #lab once its core and its font are there, and starts it
// again from the title screen on «выход». window.lab is the running page,
// for the page's tests; window.journal the journal beside it (hidden until
// asked for); #lab says lab:ready each time a lab is built.

interface Window { lab: LabPage | null; journal: JournalPage | null }

async function startLab(): Promise<void> {
  const stage = document.getElementById('lab')!;
  await document.fonts.load('bold 13px "Lab Sans"');
  const core = await LabCore.Load();
  window.lab = new LabPage(stage, core);
  // One journal for the page, made with the first lab; each lab started
  // again after «выход» tells it of its stops.
  if (!window.journal) {
    window.journal = new JournalPage(new JournalCore(core.module() as unknown as JournalModule));
    void window.journal.OfferRecovery();
  }
  window.lab.setListener(window.journal);
  stage.addEventListener('lab:exit', () => {
    window.lab?.dispose();
    window.lab = null;
    void startLab();
  }, { once: true });
  stage.dispatchEvent(new CustomEvent('lab:ready'));
}

window.lab = null;
window.journal = null;
void startLab();
