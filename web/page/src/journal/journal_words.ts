// The journal window's words that are the desktop window's alone
// (journal/window/*.cpp: its actions, labels, file messages and questions),
// with %1, %2, … where the desktop's QString::arg fills in a value. The
// page's test holds every one of them to the desktop's source, so that the
// two cannot drift. The journal's own words (the caption, the headings, the
// spoken cells, the cells' messages) and every sentence with a number in it
// come from the core.

const JournalWords = {
  open: 'Открыть…',
  save: 'Сохранить',
  exportCsv: 'Экспорт CSV…',
  print: 'Печать…',
  undo: 'Отменить',
  redo: 'Повторить',
  deleteRows: 'Удалить строки',
  close: 'Закрыть журнал',
  pupil: 'Фамилия, имя:',
  className: 'Класс:',
  conclusions: 'Выводы:',
  table: 'Таблица измерений',
  conclusionsLimit: 'Выводы не длиннее %1 знаков: остальное не поместилось.',
  opened: 'Журнал открыт: %1',
  saved: 'Журнал сохранён: %1',
  csvSaved: 'Таблица сохранена: %1',
  unsaved: 'В журнале есть несохранённые изменения. Сохранить их?',
  saveButton: 'Сохранить',
  discardButton: 'Не сохранять',
  cancelButton: 'Отмена',
  restore: 'Журнал прошлой работы не был сохранён (строк в нём: %1). Восстановить его?',
  restoreButton: 'Восстановить',
  declineButton: 'Не восстанавливать',
  unreadableCopy: 'Копию журнала прошлой работы нельзя восстановить. %1',
  speedList: 'Графики от угла — при скорости Vo, см/с:',
  speedListName: 'Скорость для графиков от угла',
  graphs: 'Графики',
} as const;

// The graphs' tabs, short: each graph has its whole title.
const GraphTabNames: Record<string, string> = {
  'range-by-angle': 'L(α)', 'time-by-angle': 't(α)', 'height-by-angle': 'H(α)', 'range-by-speed': 'L(Vo)',
};

// The page's own words, which the desktop has no need of: the button that
// opens the journal (the desktop opens it from the lab's Ctrl+J alone), and
// a recovery copy the browser's storage refused (the desktop's copy is a
// file, whose failures it reports in its own words).
const JournalPageWords = {
  openJournal: 'Журнал',
  copyRefused: 'Копию журнала не удалось записать в хранилище браузера (оно переполнено или отключено): сохраните журнал в файл.',
} as const;

// QString::arg's %1, %2, … filled in order.
function fillWords(template: string, ...values: (string | number)[]): string {
  return template.replace(/%(\d)/g, (whole, n: string) => {
    const value = values[Number(n) - 1];
    return value === undefined ? whole : String(value);
  });
}
