#include "journal/file/class_csv.h"

#include <QStringList>

#include "journal/file/class_texts.h"
#include "journal/file/csv_text.h"
#include "journal/file/save_file.h"

namespace lab::journal {

namespace {

const char* const Header[] = {
    "Файл",
    "Ученик",
    "Класс",
    "Строк",
    "Vo для углов, см/с",
    "Углы (шаг 4)",
    "Скорости при 45° (шаг 8)",
    "Верхняя точка",
    "Падение",
    "Выводы",
    "Δt, %",
    "Δt модели, %",
    "ΔL, %",
    "ΔL модели, %",
    "ΔH, %",
    "ΔH модели, %",
    "Строк далеко от модели",
    "Не прочитан",
};

}  // namespace

QByteArray ClassCsv(const std::vector<PupilFile>& files, const QLocale& locale) {
  const QChar separator = CsvSeparator(locale);
  const QChar decimal = CsvDecimal(locale);
  const auto number = [&](std::optional<double> value, bool deviation) {
    return value ? CsvField(CsvNumber(*value, deviation, decimal), separator) : QString();
  };
  const auto text = [&](const QString& t) { return CsvTextField(t, separator); };

  QStringList header;
  for (const char* title : Header) header << CsvField(QString::fromUtf8(title), separator);
  QString out = header.join(separator) + QLatin1String("\r\n");

  for (const PupilFile& file : files) {
    QStringList fields{text(file.fileName)};
    if (!file.journal) {
      while (fields.size() < static_cast<qsizetype>(std::size(Header)) - 1) fields << QString();
      fields << text(file.error);
      out += fields.join(separator) + QLatin1String("\r\n");
      continue;
    }
    const PupilSummary& s = file.summary;
    fields << text(QString::fromStdString(file.journal->pupil)) << text(file.classKey)
           << QString::number(s.rows) << number(s.steps.angleSpeed, false)
           << text(AnglesText(s.steps)) << text(SpeedsText(s.steps)) << YesNo(s.steps.top)
           << YesNo(s.steps.landing) << YesNo(s.steps.conclusions) << number(s.time.percent, true)
           << number(s.modelTime, true) << number(s.range.percent, true)
           << number(s.modelRange, true) << number(s.height.percent, true)
           << number(s.modelHeight, true) << QString::number(s.farRows) << QString();
    out += fields.join(separator) + QLatin1String("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString ExportClassCsv(const std::vector<PupilFile>& files, const QLocale& locale,
                       const QString& path) {
  return SaveFileAtomically(ClassCsv(files, locale), path, QStringLiteral("таблицу класса"));
}

}  // namespace lab::journal
