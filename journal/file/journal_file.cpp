#include "journal/file/journal_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringList>
#include <limits>

#include "journal/file/json_reader.h"
#include "journal/file/save_file.h"
#include "journal/model/journal_limits.h"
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

// The texts' keys, in JournalTexts' order.
const char* const TextKeys[] = {"pupil", "class", "conclusions"};

QString Quote(const QString& text) { return QStringLiteral("«%1»").arg(text); }

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

LoadResult Refused(const QString& fileName, const QString& why) {
  return {std::nullopt,
          QStringLiteral("Не удалось открыть журнал %1: %2.").arg(Quote(fileName), why),
          {}};
}

// Keys that must be there, each once, and nothing else; empty when they are.
// Linear in the members: an unknown key ends the look at once, and a known
// one seen twice is the first repeat.
QString KeysProblem(const JsonValue& object, const QStringList& keys, const QString& where) {
  std::vector<bool> seen(static_cast<std::size_t>(keys.size()), false);
  for (const JsonMember& member : object.members) {
    const qsizetype k = keys.indexOf(member.key);
    if (k < 0) return QStringLiteral("%1лишнее поле %2").arg(where, Quote(member.key.left(40)));
    if (seen[static_cast<std::size_t>(k)])
      return QStringLiteral("%1поле %2 повторяется").arg(where, Quote(member.key));
    seen[static_cast<std::size_t>(k)] = true;
  }
  for (qsizetype k = 0; k < keys.size(); ++k)
    if (!seen[static_cast<std::size_t>(k)])
      return QStringLiteral("%1нет поля %2").arg(where, Quote(keys[k]));
  return {};
}

QString RowPlace(qsizetype index) { return QStringLiteral("в строке %1 ").arg(index + 1); }

// "Скорость Vo должна быть ..." goes on "в строке 2 скорость Vo ...".
QString InRow(qsizetype index, const std::string& sentence) {
  const QString text = Utf8(sentence);
  return RowPlace(index) + text.left(1).toLower() + text.mid(1);
}

// A number of a row that no double holds: one beyond the largest double is
// out of every quantity's limits, which the quantity's own sentence says;
// one closer to 0 than any double cannot be read as the file writes it.
QString OutOfRange(const JsonValue& field, Quantity q, const QString& key, qsizetype index) {
  if (field.huge) {
    const double infinity = std::numeric_limits<double>::infinity();
    const bool negative = field.text.startsWith(QLatin1Char('-'));
    return InRow(index, CheckValue(q, negative ? -infinity : infinity).value_or(""));
  }
  return QStringLiteral("%1в поле %2 число %3 ближе к нулю, чем программа может прочесть")
      .arg(RowPlace(index), Quote(key), field.text.left(40));
}

// Reads one row of a file of `version`, or says what is wrong with it.
std::optional<Measurement> ReadRow(const JsonValue& value, qsizetype index, int version,
                                   QString& problem) {
  if (value.kind != JsonValue::Kind::Object) {
    problem = QStringLiteral("строка %1 — не объект JSON").arg(index + 1);
    return std::nullopt;
  }
  const JsonValue* moment = version >= 2 ? value.Find(MomentKey) : nullptr;
  problem = KeysProblem(value, moment != nullptr ? RowKeys + QStringList{MomentKey} : RowKeys,
                        RowPlace(index));
  if (!problem.isEmpty()) return std::nullopt;
  Measurement row;
  if (moment != nullptr) {
    for (const StopMoment m : {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight})
      if (moment->IsText() && moment->text == MomentName(m)) row.moment = m;
    if (!row.moment) {
      problem = QStringLiteral(
                    "%1поле «moment» должно быть \"landing\", \"top\" или "
                    "\"in_flight\"")
                    .arg(RowPlace(index));
      return std::nullopt;
    }
  }
  for (qsizetype k = 0; k < RowKeys.size(); ++k) {
    const JsonValue& field = *value.Find(RowKeys[k]);
    const Quantity q = RowQuantities[k];
    if (field.kind == JsonValue::Kind::Null && MayBeEmpty(q)) continue;
    if (!field.IsNumber()) {
      problem = QStringLiteral("%1поле %2 должно быть числом%3")
                    .arg(RowPlace(index), Quote(RowKeys[k]),
                         MayBeEmpty(q) ? QStringLiteral(" или null") : QString());
      return std::nullopt;
    }
    if (field.outOfRange) {
      problem = OutOfRange(field, q, RowKeys[k], index);
      return std::nullopt;
    }
    if (auto outOfRange = CheckValue(q, field.number)) {
      problem = InRow(index, *outOfRange);
      return std::nullopt;
    }
    SetValue(row, q, field.number);
  }
  return row;
}

// A text of the pupil's within its limit, or what is wrong with it.
QString ReadText(const JsonValue& object, JournalText which, Journal& journal) {
  const QString key = QLatin1String(TextKeys[static_cast<int>(which)]);
  const JsonValue& value = *object.Find(key);
  if (!value.IsText()) return QStringLiteral("поле %1 должно быть текстом").arg(Quote(key));
  const auto length = static_cast<std::size_t>(value.text.size());
  if (length > MaxLengthOf(which))
    return QStringLiteral("в поле %1 %2").arg(Quote(key), Utf8(TextTooLong(which, length)));
  TextOf(journal, which) = value.text.toStdString();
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
  LoadResult result = ParseJournal(bytes, name);
  if (result.journal) result.digest = Digest(bytes);
  return result;
}

QByteArray FileDigest(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.read(MaxJournalFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return {};
  return Digest(bytes);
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

  const JsonReadResult read = ReadJson(bytes);
  if (!read.value) return Refused(fileName, read.problem);
  const JsonValue& object = *read.value;
  if (object.kind != JsonValue::Kind::Object)
    return Refused(fileName, QStringLiteral("в файле не объект JSON журнала"));

  const JsonValue* format = object.Find(u"format");
  if (format == nullptr || !format->IsText() || format->text != QLatin1String(JournalFormat))
    return Refused(fileName, QStringLiteral("это не файл журнала лабораторной работы (нет "
                                            "\"format\": \"%1\")")
                                 .arg(QLatin1String(JournalFormat)));
  const JsonValue* version = object.Find(u"version");
  if (version == nullptr || !version->IsNumber() || version->outOfRange ||
      !(version->number == 1 || version->number == JournalVersion)) {
    const QString which = version != nullptr && version->IsNumber()
                              ? QStringLiteral("версии %1").arg(version->text.left(40))
                              : QStringLiteral("без номера версии");
    return Refused(fileName, QStringLiteral("файл журнала %1, а эта программа читает версии 1–%2")
                                 .arg(which)
                                 .arg(JournalVersion));
  }
  const int versionNumber = static_cast<int>(version->number);
  if (QString problem = KeysProblem(object, JournalKeys, {}); !problem.isEmpty())
    return Refused(fileName, problem);

  Journal journal;
  for (JournalText which : JournalTexts)
    if (QString problem = ReadText(object, which, journal); !problem.isEmpty())
      return Refused(fileName, problem);

  const JsonValue& rows = *object.Find(u"rows");
  if (rows.kind != JsonValue::Kind::List)
    return Refused(fileName, QStringLiteral("поле «rows» должно быть списком"));
  if (rows.items.size() > MaxRows) return Refused(fileName, Utf8(TooManyRows(rows.items.size())));
  journal.rows.reserve(rows.items.size());
  for (std::size_t i = 0; i < rows.items.size(); ++i) {
    QString problem;
    const std::optional<Measurement> row =
        ReadRow(rows.items[i], static_cast<qsizetype>(i), versionNumber, problem);
    if (!row) return Refused(fileName, problem);
    journal.rows.push_back(*row);
  }
  return {std::move(journal), {}, {}};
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

QString SaveJournal(const Journal& journal, const QString& path, QByteArray* digest) {
  // What the reader would refuse is never written.
  if (const std::optional<std::string> problem = CheckJournalLimits(journal))
    return QStringLiteral(
               "Не удалось сохранить журнал «%1»: %2. Прежний файл, если он был, "
               "не изменён.")
        .arg(QFileInfo(path).fileName(), Utf8(*problem));
  const QByteArray bytes = JournalJson(journal);
  QString error = SaveFileAtomically(bytes, path, QStringLiteral("журнал"));
  if (error.isEmpty() && digest != nullptr) *digest = Digest(bytes);
  return error;
}

}  // namespace lab::journal
