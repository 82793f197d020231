// Starts the lab in #lab once its core and its font are there, and starts it
// again from the title screen on «выход». window.lab is the running page,
// for the page's tests and, later, the journal; #lab says lab:ready each
// time a lab is built.

interface Window { lab: LabPage | null }

async function startLab(): Promise<void> {
  const stage = document.getElementById('lab')!;
  await document.fonts.load('bold 13px "Lab Sans"');
  const core = await LabCore.Load();
  window.lab = new LabPage(stage, core);
  stage.addEventListener('lab:exit', () => {
    window.lab?.dispose();
    window.lab = null;
    void startLab();
  }, { once: true });
  stage.dispatchEvent(new CustomEvent('lab:ready'));
}

window.lab = null;
void startLab();
