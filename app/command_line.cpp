/*
 * Turns the program's arguments into a CommandLine value: flags, a journal to open, an export
 * request or one error message. ParseCommandLine first looks for an export option anywhere among
 * the arguments; if it finds one, ParseExport takes over with its stricter order, otherwise a loop
 * walks the arguments from left to right. Both report failure through the error field instead of
 * printing or exiting, which leaves the reaction to the caller. Qt's options are recognised here
 * but not acted on, so that an unknown option can be told from one meant for Qt.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lab {

namespace {

// These names serve both the lookup table below and the error text in ParseExport, so a renamed
// option stays the same in both.
constexpr std::string_view PdfOption = "--export-pdf";
constexpr std::string_view CsvOption = "--export-csv";
constexpr std::string_view ClassPdfOption = "--class-report";
constexpr std::string_view ClassCsvOption = "--class-csv";

// Ties an option's spelling to the kind of export it starts. ParseExport takes both from the entry
// found, so the name's length also tells it where a value after '=' begins.
struct ExportOption {
  std::string_view name;
  ExportKind kind;
};
constexpr std::array<ExportOption, 4> ExportOptions = {{{PdfOption, ExportKind::Pdf},
                                                        {CsvOption, ExportKind::Csv},
                                                        {ClassPdfOption, ExportKind::ClassPdf},
                                                        {ClassCsvOption, ExportKind::ClassCsv}}};

// The options Qt's application classes and its X11 and Wayland plugins take
// from the command line, with one dash or two, as Qt reads them.
constexpr std::array<std::string_view, 16> QtOptionsWithValue = {"platform",
                                                                 "platformpluginpath",
                                                                 "platformtheme",
                                                                 "plugin",
                                                                 "qwindowgeometry",
                                                                 "geometry",
                                                                 "qwindowtitle",
                                                                 "title",
                                                                 "qwindowicon",
                                                                 "icon",
                                                                 "session",
                                                                 "display",
                                                                 "name",
                                                                 "visual",
                                                                 "style",
                                                                 "stylesheet"};
// These take no value, so the argument after one of them is judged on its own. A name moved
// between this list and the one above changes whether the parser skips the next argument.
constexpr std::array<std::string_view, 5> QtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                     "sync"};
// Qt also reads these with their value after '=' (-style=fusion).
constexpr std::array<std::string_view, 3> QtOptionsWithEquals = {"style", "stylesheet",
                                                                 "qmljsdebugger"};

// Whole names are compared, case included: "Platform" or "plat" does not match "platform".
bool Contains(const auto& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A flag of Qt's, or one of its options with the value after '='
// (-style=fusion), named without its dashes.
bool IsQtOption(std::string_view name) {
  // For "style=fusion" the part before '=' is "style", which is listed. "platform=xcb" is refused,
  // because "platform" is not among the names accepted with '='.
  const size_t equals = name.find('=');
  return Contains(QtFlags, name) || (equals != std::string_view::npos &&
                                     Contains(QtOptionsWithEquals, name.substr(0, equals)));
}

// "-platform" and "--platform" alike: the name without its dashes, or empty
// for what is no option of Qt's.
std::string_view QtOptionName(std::string_view arg) {
  // The size test comes first because arg[1] is read below; a lone "-" therefore yields an empty
  // name.
  if (arg.size() < 2 || arg[0] != '-') return {};
  // "-platform" loses one character and "--platform" two, so both become "platform". The result is
  // a view into the caller's string and must not outlive it.
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  return arg;
}

// The export option the argument is, alone or with its value after '='.
const ExportOption* ExportOptionOf(std::string_view arg) {
  // A longer argument matches only if '=' follows the name directly: "--export-pdf=a.pdf" is
  // found, "--export-pdfs" is not. The length is tested before that character is read. The pointer
  // returned refers to the constant table, so it stays valid.
  for (const ExportOption& option : ExportOptions)
    if (arg == option.name || (arg.starts_with(option.name) && arg.size() > option.name.size() &&
                               arg[option.name.size()] == '='))
      return &option;
  return nullptr;
}

bool IsExportOption(std::string_view arg) { return ExportOptionOf(arg) != nullptr; }

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// An export: its option first, then OUT (after '=' or as the next argument)
// and FILE (for the class view, one FILE or more), and nothing else.
CommandLine ParseExport(const std::vector<std::string>& args) {
  CommandLine line;
  // Set before any check, so that a malformed export is still handled as an export and does not go
  // on to open the window.
  line.asksForExport = true;
  // The option must be the first argument: "--journal --export-pdf a.pdf b" gets here because an
  // export option is present, but args[1] is "--journal" and the error below results.
  const ExportOption* option = args.size() < 2 ? nullptr : ExportOptionOf(args[1]);
  if (option == nullptr) {
    line.error = "неверные аргументы экспорта: " + std::string(PdfOption) + ", " +
                 std::string(CsvOption) + ", " + std::string(ClassPdfOption) + " или " +
                 std::string(ClassCsvOption) + " идёт первым";
    return line;
  }
  ExportRequest request;
  request.kind = option->kind;
  const std::string name(option->name);
  std::vector<std::string> values;
  // With "--export-pdf=OUT.pdf" the name has 12 characters and the argument 20, so the text from
  // position 13, "OUT.pdf", becomes the first value. From here on both spellings are treated
  // alike.
  if (args[1].size() > name.size()) values.push_back(args[1].substr(name.size() + 1));
  values.insert(values.end(), args.begin() + 2, args.end());
  const bool classView =
      option->kind == ExportKind::ClassPdf || option->kind == ExportKind::ClassCsv;
  // A single report takes exactly two values, the output and one journal; a class view takes the
  // output and at least one journal. An empty value is refused as well, so "--export-pdf="
  // followed by a file name fails although it yields two values.
  const bool counted = classView ? values.size() >= 2 : values.size() == 2;
  if (!counted ||
      std::any_of(values.begin(), values.end(), [](const std::string& v) { return v.empty(); })) {
    line.error = "неверные аргументы экспорта: после " + name +
                 (classView ? " нужны файл, куда записать сводку, и журналы класса"
                            : " нужны два файла, куда записать и какой журнал прочесть");
    return line;
  }
  // The count check above guarantees that values[0] exists and that files is not empty, which
  // RunExport relies on when it takes files.front().
  request.out = values[0];
  request.files.assign(values.begin() + 1, values.end());
  // Filled in only on success: RunExport takes a missing request as the sign to print the error
  // with the usage.
  line.exportRequest = request;
  return line;
}

}  // namespace

// The export search runs over all the arguments before the loop, so an export option counts even
// after "--" or where a Qt option's value would stand.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  // Skips the program's name; the minimum keeps the start within range when args is empty.
  if (std::any_of(args.begin() + std::min<size_t>(1, args.size()), args.end(),
                  [](const std::string& a) { return IsExportOption(a); }))
    return ParseExport(args);

  CommandLine line;
  // Keeps the first message if called again; the loop below also stops once an error is set.
  const auto fail = [&line](std::string message) {
    if (line.error.empty()) line.error = std::move(message);
  };
  bool optionsEnded = false;
  // The branch for Qt options with a value advances i itself: for "-platform xcb" it steps over
  // "xcb", which would otherwise be taken for the journal's name. If nothing follows, i reaches
  // args.size() and the missing value is reported.
  for (size_t i = 1; i < args.size() && line.error.empty(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is too short to be an option and counts as a file name, as does anything after
    // "--", so "-- -run.lab.json" opens a file whose name starts with a dash.
    const bool option = !optionsEnded && arg.size() > 1 && arg[0] == '-';
    if (!option) {
      if (line.file)
        fail("лишний аргумент " + Quoted(arg) + ": журнал открывается один");
      else
        line.file = arg;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      // Parsing goes on after this, so a later wrong argument can leave both help and error set;
      // the caller chooses which comes first.
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--journal") {
      line.journal = true;
    } else if (arg.starts_with("--help=") || arg.starts_with("--version=") ||
               arg.starts_with("--journal=")) {
      // The message names the option without its value: "--help=x" is reported as "--help".
      fail("параметр " + Quoted(arg.substr(0, arg.find('='))) + " не принимает значения");
    } else if (const std::string_view qt = QtOptionName(arg); Contains(QtOptionsWithValue, qt)) {
      // Qt's own, with its value: Qt takes both when the application starts.
      if (++i == args.size()) fail("после " + Quoted(arg) + " нужно значение");
    } else if (!IsQtOption(qt)) {
      fail("неизвестный параметр " + Quoted(arg));
    }
  }
  return line;
}

// Used on its own after an export error and as part of HelpText, so the two cannot disagree on the
// forms of the command.
std::string UsageText() {
  return "Использование:\n"
         "  projectile-lab [--journal] [ЖУРНАЛ.lab.json] [параметры Qt]\n"
         "  projectile-lab --export-pdf ОТЧЁТ.pdf ЖУРНАЛ.lab.json\n"
         "  projectile-lab --export-csv ТАБЛИЦА.csv ЖУРНАЛ.lab.json\n"
         "  projectile-lab --class-report СВОДКА.pdf ЖУРНАЛ.lab.json…\n"
         "  projectile-lab --class-csv СВОДКА.csv ЖУРНАЛ.lab.json…\n"
         "  projectile-lab --help | --version\n";
}

// The exit codes described here must match the Exit constants in the header, which this text does
// not read.
std::string HelpText() {
  return "projectile-lab — виртуальная лабораторная работа по физике «Движение тела,\n"
         "брошенного под углом к горизонту», с журналом измерений.\n"
         "\n" +
         UsageText() +
         "\n"
         "  ЖУРНАЛ.lab.json        открыть этот журнал измерений рядом с лабораторией\n"
         "  --journal              открыть журнал измерений сразу\n"
         "  --export-pdf ОТЧЁТ.pdf\n"
         "                         записать отчёт по журналу в PDF, без окна\n"
         "  --export-csv ТАБЛИЦА.csv\n"
         "                         записать таблицу журнала в CSV, без окна\n"
         "  --class-report СВОДКА.pdf\n"
         "                         записать сводку по журналам класса в PDF, без окна:\n"
         "                         строка на ученика, его строки рядом со значениями\n"
         "                         модели; непрочитанные файлы с причиной\n"
         "  --class-csv СВОДКА.csv\n"
         "                         та же сводка по ученикам в CSV, без окна\n"
         "  -h, --help             эта справка\n"
         "  --version              версия программы\n"
         "Значение параметра пишется следующим аргументом или после «=»:\n"
         "--export-pdf=ОТЧЁТ.pdf. Параметры Qt (-platform ИМЯ, -display ДИСПЛЕЙ и\n"
         "другие) передаются Qt; см. man projectile-lab.\n"
         "\n"
         "Числа в отчёте и в таблице пишутся с десятичным разделителем языка\n"
         "системы (LANG, LC_ALL).\n"
         "\n"
         "Код завершения: 0 — работа окончена, экспорт выполнен; 1 — нет доступа\n"
         "к дисплею; 2 — неверные аргументы или экспорт не удался (причина — в\n"
         "стандартном потоке ошибок). Сводка пишется, если прочитан хотя бы один\n"
         "журнал; непрочитанные названы в потоке ошибок и в самой сводке.\n";
}

}  // namespace lab
