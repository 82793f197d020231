// The journal's core inside a page of the lab for the report's tests and
// benchmark: a second instance of the page's own lab-core.js, with the
// client doc/web-journal-core.md describes (bytes copied into the module's
// memory with _malloc, the answer read back as JSON), as window.journalCore.

// A pupil's rows of steps 4 to 8: five angles at 40 cm/s, then 45° at two
// more speeds (the desktop report's test has the same). At 40 cm/s and 45°
// the theory gives t = 0,679 s, L = 19,2 cm, H = 4,8 cm.
export const pupilJournal = {
  format: 'projectile-lab-journal', version: 2,
  pupil: 'Иванова Мария', class: '9 «Б»',
  conclusions: 'Дальность полёта наибольшая при угле 45°, как и предсказывает теория.\n' +
    'Отклонения не больше трёх процентов.',
  rows: [
    { speed: 40, angle: 15, time_s: 0.26, range_cm: 9.8, height_cm: null },
    { speed: 40, angle: 30, time_s: 0.48, range_cm: 16.5, height_cm: 2.5 },
    { speed: 40, angle: 45, time_s: 0.68, range_cm: 19.5, height_cm: 4.7 },
    { speed: 40, angle: 60, time_s: 0.82, range_cm: 16.9, height_cm: 7.1 },
    { speed: 40, angle: 75, time_s: 0.94, range_cm: 9.4, height_cm: 9.1 },
    { speed: 50, angle: 45, time_s: 0.86, range_cm: 30.5, height_cm: null },
    { speed: 30, angle: 45, time_s: 0.52, range_cm: 10.6, height_cm: 2.8 },
  ],
};

// Installs window.journalCore = { call(request), facts, view(journal,
// speed) } with the lab's separator.
export async function installJournalCore(page, separator = ',') {
  await page.evaluate(async (separator) => {
    // eslint-disable-next-line no-undef
    const m = await createLabCore();
    m.ccall('lab_set_separator', null, ['string'], [separator]);
    window.journalCore = {
      call(request) {
        const bytes = new TextEncoder().encode(JSON.stringify(request));
        const at = m._malloc(Math.max(bytes.length, 1));
        try {
          m.HEAPU8.set(bytes, at);
          return JSON.parse(m.ccall('lab_journal_call', 'string', ['number', 'number'], [at, bytes.length]));
        } finally {
          m._free(at);
        }
      },
      // What the report asks of the panel's client.
      get facts() { return this.call({ call: 'facts' }); },
      view(journal, speed) {
        return this.call(speed === null ? { call: 'view', journal } : { call: 'view', journal, speed });
      },
    };
  }, separator);
}
