// The journal's words, as the desktop journal's window writes them
// (journal/window/*.cpp): its captions, messages and spoken cells, with %1,
// %2, … where the desktop's QString::arg fills in a value. The page's test
// holds every one of them to the desktop's source, so that the two cannot
// drift. The numbers and the table's own texts come from the core.

const JournalWords = {
  caption: 'Журнал измерений',
  open: 'Открыть…',
  save: 'Сохранить',
  exportCsv: 'Экспорт CSV…',
  undo: 'Отменить',
  redo: 'Повторить',
  deleteRows: 'Удалить строки',
  close: 'Закрыть журнал',
  pupil: 'Фамилия, имя:',
  className: 'Класс:',
  conclusions: 'Выводы:',
  table: 'Таблица измерений',
  summaryName: 'Среднее отклонение от теории',
  summary: 'Среднее отклонение от теории: ',
  summaryNone: '%1 — нет измерений',
  summaryPart: '%1 = %2 % (по модулю %3 %, строк: %4)',
  conclusionsLimit: 'Выводы не длиннее %1 знаков: остальное не поместилось.',
  stopRefused: 'Остановка не записана в журнал: %1.',
  stopFull: 'Остановка не записана в журнал: в нём уже %1 строк, больше не помещается; сохраните журнал и создайте новый.',
  newRow: 'Новая строка %1: Vo = %2 см/с, α = %3°, t = %4 с%5. Введите L и H, измеренные по линейкам.',
  followed: 'Строка %1: t = %2 с, %3 — по тактам после «стоп». L и H не изменились.',
  opened: 'Журнал открыт: %1',
  saved: 'Журнал сохранён: %1',
  csvSaved: 'Таблица сохранена: %1',
  deviationFixed: 'Отклонение считается по теории, его нельзя ввести.',
  momentRefused: 'Момент — одно из: «падение», «верхняя точка», «в полёте».',
  momentTip: 'Падение: отклонения по всему полёту; верхняя точка: время по подъёму и высота; в полёте: отклонений нет.',
  spokenMoment: 'Момент: %1',
  spokenValue: '%1 = %2%3',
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

// A cell's spoken name, unit and the words for its lack, by column
// (JournalTableModel's SpokenCell); the moment's column speaks its word.
const SpokenCells: readonly { name: string; unit: string; missing: string }[] = [
  { name: 'Vo', unit: ' см/с', missing: 'Vo не задана' },
  { name: 'α', unit: '°', missing: 'α не задан' },
  { name: 't', unit: ' с', missing: 't не измерено' },
  { name: '', unit: '', missing: '' },
  { name: 'L', unit: ' см', missing: 'L не измерена' },
  { name: 'H', unit: ' см', missing: 'H не измерена' },
  { name: 'Δt', unit: ' %', missing: 'Δt не определено' },
  { name: 'ΔL', unit: ' %', missing: 'ΔL не определено' },
  { name: 'ΔH', unit: ' %', missing: 'ΔH не определено' },
];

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
