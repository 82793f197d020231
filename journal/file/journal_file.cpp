#include "journal/file/journal_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>
#include <QStringList>

#include "journal/file/save_file.h"
#include "journal/model/value_limits.h"

namespace lab::journal {

namespace {

// The keys of version 1 (QJsonDocument writes them in alphabetical order);
// version 2 adds a row's moment, which a row may leave out (it then records
// what its values tell, as in version 1).
const QStringList JournalKeys = {"format", "version", "pupil", "class", "conclusions", "rows"};
const QStringList RowKeys = {"speed", "angle", "time_s", "range_cm", "height_cm"};
const QString MomentKey = QStringLiteral("moment");

// The moment's words in the file.
QString MomentName(StopMoment moment) {
  switch (moment) {
    case StopMoment::Landing: return QStringLiteral("landing");
    case StopMoment::Top: return QStringLiteral("top");
    case StopMoment::InFlight: return QStringLiteral("in_flight");
  }
  return {};
}

// The row keys with the quantity each holds.
constexpr Quantity RowQuantities[] = {Quantity::Speed, Quantity::Angle, Quantity::Time,
                                      Quantity::Range, Quantity::Height};

QString Quote(const QString& text) { return QStringLiteral("«%1»").arg(text); }

LoadResult Refused(const QString& fileName, const QString& why) {
  return {std::nullopt,
          QStringLiteral("Не удалось открыть журнал %1: %2.").arg(Quote(fileName), why)};
}

// Keys that must be there and nothing else; empty when they are.
QString KeysProblem(const QJsonObject& object, const QStringList& keys, const QString& where) {
  for (const QString& key : keys)
    if (!object.contains(key)) return QStringLiteral("%1нет поля %2").arg(where, Quote(key));
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!keys.contains(it.key()))
      return QStringLiteral("%1лишнее поле %2").arg(where, Quote(it.key().left(40)));
  return {};
}

QString RowPlace(qsizetype index) { return QStringLiteral("в строке %1 ").arg(index + 1); }

// Reads one row of a file of `version`, or says what is wrong with it.
std::optional<Measurement> ReadRow(const QJsonValue& value, qsizetype index, int version,
                                   QString& problem) {
  if (!value.isObject()) {
    problem = QStringLiteral("строка %1 — не объект JSON").arg(index + 1);
    return std::nullopt;
  }
  const QJsonObject object = value.toObject();
  const bool hasMoment = version >= 2 && object.contains(MomentKey);
  problem =
      KeysProblem(object, hasMoment ? RowKeys + QStringList{MomentKey} : RowKeys, RowPlace(index));
  if (!problem.isEmpty()) return std::nullopt;
  Measurement row;
  if (hasMoment) {
    const QJsonValue moment = object.value(MomentKey);
    for (const StopMoment m : {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight})
      if (moment.isString() && moment.toString() == MomentName(m)) row.moment = m;
    if (!row.moment) {
      problem = QStringLiteral(
                    "%1поле «moment» должно быть \"landing\", \"top\" или "
                    "\"in_flight\"")
                    .arg(RowPlace(index));
      return std::nullopt;
    }
  }
  for (qsizetype k = 0; k < RowKeys.size(); ++k) {
    const QJsonValue field = object.value(RowKeys[k]);
    const Quantity q = RowQuantities[k];
    if (field.isNull() && MayBeEmpty(q)) continue;
    if (!field.isDouble()) {
      problem = QStringLiteral("%1поле %2 должно быть числом%3")
                    .arg(RowPlace(index), Quote(RowKeys[k]),
                         MayBeEmpty(q) ? QStringLiteral(" или null") : QString());
      return std::nullopt;
    }
    const double number = field.toDouble();
    if (auto outOfRange = CheckValue(q, number)) {
      // "Скорость Vo должна быть ..." goes on "в строке 2 скорость Vo ...".
      const QString sentence = QString::fromStdString(*outOfRange);
      problem = RowPlace(index) + sentence.left(1).toLower() + sentence.mid(1);
      return std::nullopt;
    }
    SetValue(row, q, number);
  }
  return row;
}

QString TextField(const QJsonObject& object, const QString& key, std::string& out) {
  const QJsonValue value = object.value(key);
  if (!value.isString()) return QStringLiteral("поле %1 должно быть текстом").arg(Quote(key));
  out = value.toString().toStdString();
  return {};
}

}  // namespace

QString JournalFileFilter() {
  return QStringLiteral("Журнал лабораторной работы (*%1)").arg(QLatin1String(JournalSuffix));
}

LoadResult LoadJournal(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!info.exists()) return Refused(name, QStringLiteral("такого файла нет"));
  if (info.isDir()) return Refused(name, QStringLiteral("это папка, а не файл"));
  // A pipe or a device would block the read or never end.
  if (!info.isFile()) return Refused(name, QStringLiteral("это не обычный файл"));
  if (info.size() > MaxJournalFileBytes)
    return Refused(name, QStringLiteral("файл больше 4 МБ, журнал не бывает таким большим; файл не "
                                        "прочитан"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refused(name, QStringLiteral("файл не читается"));
  // Read one byte past the limit: a file that grew since it was measured (or
  // one without a size, like a pipe) is refused all the same.
  const QByteArray bytes = file.read(MaxJournalFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return Refused(name, QStringLiteral("файл не читается"));
  return ParseJournal(bytes, name);
}

LoadResult ParseJournal(const QByteArray& bytes, const QString& fileName) {
  if (bytes.size() > MaxJournalFileBytes)
    return Refused(fileName, QStringLiteral("файл больше 4 МБ, журнал не бывает таким большим; "
                                            "файл не прочитан"));
  if (bytes.trimmed().isEmpty()) return Refused(fileName, QStringLiteral("файл пуст"));
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString decoded = decoder.decode(bytes);
  if (decoder.hasError())
    return Refused(fileName,
                   QStringLiteral("в файле есть байты, которые не являются текстом UTF-8"));

  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError)
    return Refused(fileName, QStringLiteral("это не JSON или JSON с ошибкой (в строке файла %1)")
                                 .arg(bytes.left(parseError.offset).count('\n') + 1));
  if (!document.isObject())
    return Refused(fileName, QStringLiteral("в файле не объект JSON журнала"));
  const QJsonObject object = document.object();

  const QJsonValue format = object.value("format");
  if (!format.isString() || format.toString() != QLatin1String(JournalFormat))
    return Refused(fileName, QStringLiteral("это не файл журнала лабораторной работы (нет "
                                            "\"format\": \"%1\")")
                                 .arg(QLatin1String(JournalFormat)));
  const QJsonValue version = object.value("version");
  const double number = version.toDouble();
  if (!version.isDouble() || !(number == 1 || number == JournalVersion)) {
    const QString which = version.isDouble() ? QStringLiteral("версии %1").arg(number)
                                             : QStringLiteral("без номера версии");
    return Refused(fileName, QStringLiteral("файл журнала %1, а эта программа читает версии 1–%2")
                                 .arg(which)
                                 .arg(JournalVersion));
  }
  if (QString problem = KeysProblem(object, JournalKeys, {}); !problem.isEmpty())
    return Refused(fileName, problem);

  Journal journal;
  for (auto [key, out] : {std::pair<const char*, std::string*>{"pupil", &journal.pupil},
                          {"class", &journal.className},
                          {"conclusions", &journal.conclusions}})
    if (QString problem = TextField(object, key, *out); !problem.isEmpty())
      return Refused(fileName, problem);

  const QJsonValue rows = object.value("rows");
  if (!rows.isArray()) return Refused(fileName, QStringLiteral("поле «rows» должно быть списком"));
  const QJsonArray array = rows.toArray();
  journal.rows.reserve(array.size());
  for (qsizetype i = 0; i < array.size(); ++i) {
    QString problem;
    const std::optional<Measurement> row =
        ReadRow(array.at(i), i, static_cast<int>(number), problem);
    if (!row) return Refused(fileName, problem);
    journal.rows.push_back(*row);
  }
  return {std::move(journal), {}};
}

QByteArray JournalJson(const Journal& journal) {
  QJsonArray rows;
  for (const Measurement& row : journal.rows) {
    QJsonObject object;
    for (qsizetype k = 0; k < RowKeys.size(); ++k) {
      const std::optional<double> value = ValueOf(row, RowQuantities[k]);
      object.insert(RowKeys[k], value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
    }
    if (row.moment) object.insert(MomentKey, MomentName(*row.moment));
    rows.append(object);
  }
  QJsonObject object;
  object.insert("format", QLatin1String(JournalFormat));
  object.insert("version", JournalVersion);
  object.insert("pupil", QString::fromStdString(journal.pupil));
  object.insert("class", QString::fromStdString(journal.className));
  object.insert("conclusions", QString::fromStdString(journal.conclusions));
  object.insert("rows", rows);
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString SaveJournal(const Journal& journal, const QString& path) {
  return SaveFileAtomically(JournalJson(journal), path, QStringLiteral("журнал"));
}

}  // namespace lab::journal
