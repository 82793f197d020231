// The Qt-free format against Qt itself, which wrote and read the journal's
// files before: numbers and texts as QJsonDocument wrote them, whole
// journals as the desktop built them with QJsonObject, the CSV's numbers as
// QString::number wrote them, and UTF-8 as QStringDecoder took it. Each
// form is compared on the values where its rules turn (the powers of two
// and ten, 2^53, the edges of the decimal and exponent forms, ties) and on
// a seeded sweep of every magnitude.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "journal/format/journal_writer.h"
#include "journal/format/json_writer.h"
#include "journal/format/number_forms.h"
#include "journal/format/utf8_text.h"

namespace lab::journal {
namespace {

// Doubles where the forms' rules turn, and a sweep of every magnitude.
std::vector<double> Values() {
  std::vector<double> values = {0.7,
                                19.5,
                                0.30000000000000004,
                                1.0 / 3,
                                5e-324,
                                1e-310,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                0.1,
                                0.25,
                                2.25,
                                -2.25,
                                0.75,
                                0.05,
                                0.15,
                                1e23,
                                1e22,
                                1e21,
                                123456789012e5,
                                123456789012e6,
                                1.5e21,
                                1.25e-4,
                                1e-4,
                                1e-5,
                                0.00012,
                                0.000123};
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
  }
  for (int e = -323; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY), 1.5 * p,
                                 123 * p, 12345678901234567 * p});
  }
  const double twoTo53 = 9007199254740992.0;
  for (int k = -3; k <= 3; ++k) values.insert(values.end(), {twoTo53 + 2 * k, twoTo53 + k});
  std::mt19937_64 random(20240521);
  for (int i = 0; i < 20000; ++i) {
    const double bits = std::bit_cast<double>(random());
    if (std::isfinite(bits)) values.push_back(bits);
    // Short decimals, the numbers pupils type: k·10^e.
    const double k = static_cast<double>(random() % 100000);
    values.push_back(k * std::pow(10.0, static_cast<int>(random() % 40) - 20));
  }
  std::vector<double> both;
  for (const double v : values) both.insert(both.end(), {v, -v});
  return both;
}

QByteArray QtNumber(double value) {
  return QJsonDocument(QJsonObject{{"a", value}}).toJson(QJsonDocument::Compact);
}

TEST(QtForms, NumbersAreWrittenAsQJsonDocumentWroteThem) {
  int differ = 0;
  for (const double v : Values()) {
    const std::string ours = "{\"a\":" + JsonNumberText(v) + "}";
    if (QtNumber(v).toStdString() == ours) continue;
    if (++differ <= 5)
      ADD_FAILURE() << std::hexfloat << v << ": Qt " << QtNumber(v).constData() << ", ours "
                    << ours;
  }
  EXPECT_EQ(differ, 0);
}

TEST(QtForms, CsvNumbersAreWrittenAsQStringNumberWroteThem) {
  int differ = 0;
  for (const double v : Values()) {
    const QString shortest = QString::number(v, 'f', QLocale::FloatingPointShortest);
    const QString oneDecimal = QString::number(v, 'f', 1);
    if (shortest.toStdString() == FixedShortestText(v) &&
        oneDecimal.toStdString() == FixedText(v, 1))
      continue;
    if (++differ <= 5)
      ADD_FAILURE() << std::hexfloat << v << ": Qt " << shortest.left(80).toStdString() << " "
                    << oneDecimal.left(80).toStdString() << ", ours "
                    << FixedShortestText(v).substr(0, 80) << " " << FixedText(v, 1).substr(0, 80);
  }
  EXPECT_EQ(differ, 0);
}

TEST(QtForms, SearchedDigitsAreTheLibrarysShortest) {
  int differ = 0;
  for (const double v : Values()) {
    if (v == 0) continue;
    const DecimalDigits library = ShortestDigits(v);
    const DecimalDigits searched = ShortestDigitsSearched(v);
    if (library.digits == searched.digits && library.point == searched.point &&
        library.negative == searched.negative)
      continue;
    if (++differ <= 5)
      ADD_FAILURE() << std::hexfloat << v << ": " << library.digits << "e" << library.point
                    << " against " << searched.digits << "e" << searched.point;
  }
  EXPECT_EQ(differ, 0);
}

// Every character of ASCII, the first and last of each UTF-8 length, the
// line and paragraph separators and the noncharacters.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (char32_t c = 0; c < 0x80; ++c) {
    std::string text = "a";
    AppendUtf8(text, c);
    texts.push_back(text + "b");
  }
  for (const char32_t c :
       {0x80, 0x7FF, 0x800, 0x2028, 0x2029, 0xFFFD, 0xFFFE, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF}) {
    std::string text;
    AppendUtf8(text, c);
    texts.push_back(text);
  }
  texts.push_back("Иванова «Мария» \"9Б\"\\\t\r\n\x01\x7F");
  return texts;
}

TEST(QtForms, TextsAreEscapedAsQJsonDocumentEscapedThem) {
  for (const std::string& text : Texts()) {
    SCOPED_TRACE(text);
    JsonWriter ours(JsonWriter::Layout::Compact);
    ours.BeginObject();
    ours.Key(text);
    ours.Text(text);
    ours.EndObject();
    const QString qt = QString::fromStdString(text);
    EXPECT_EQ(ours.Take(),
              QJsonDocument(QJsonObject{{qt, qt}}).toJson(QJsonDocument::Compact).toStdString());
  }
}

// The journal's file as the desktop wrote it with Qt: a QJsonObject of the
// rows and texts, indented.
QByteArray QtJournalFile(const Journal& journal) {
  QJsonArray rows;
  const char* const momentNames[] = {"in_flight", "top", "landing"};
  for (const Measurement& row : journal.rows) {
    const auto value = [](std::optional<double> v) {
      return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
    };
    QJsonObject object{{"speed", row.speed},
                       {"angle", row.angle},
                       {"time_s", row.timeS},
                       {"range_cm", value(row.rangeCm)},
                       {"height_cm", value(row.heightCm)}};
    if (row.moment) object.insert("moment", momentNames[static_cast<int>(*row.moment)]);
    rows.append(object);
  }
  return QJsonDocument(QJsonObject{{"format", "projectile-lab-journal"},
                                   {"version", 2},
                                   {"pupil", QString::fromStdString(journal.pupil)},
                                   {"class", QString::fromStdString(journal.className)},
                                   {"conclusions", QString::fromStdString(journal.conclusions)},
                                   {"rows", rows}})
      .toJson(QJsonDocument::Indented);
}

TEST(QtForms, JournalsAreWrittenAsTheDesktopWroteThemWithQt) {
  std::mt19937_64 random(7);
  const std::vector<double> values = Values();
  const std::vector<std::string> texts = Texts();
  const auto pick = [&](const auto& from) { return from[random() % from.size()]; };
  for (int n = 0; n < 200; ++n) {
    Journal journal;
    journal.pupil = pick(texts);
    journal.className = n % 2 == 0 ? std::string() : pick(texts) + pick(texts);
    journal.conclusions = pick(texts) + "\n" + pick(texts);
    for (std::size_t rows = random() % 6; rows > 0; --rows) {
      Measurement row{pick(values), pick(values), pick(values), pick(values), pick(values)};
      if (random() % 3 == 0) row.rangeCm.reset();
      if (random() % 3 == 0) row.heightCm.reset();
      if (const auto m = random() % 4; m < 3) row.moment = static_cast<StopMoment>(m);
      journal.rows.push_back(row);
    }
    const std::string ours = JournalFileBytes(journal);
    ASSERT_EQ(ours, QtJournalFile(journal).toStdString()) << "journal " << n;
  }
}

// Whether Qt's decoder finds bytes that are not UTF-8.
bool QtTakesAsUtf8(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), bytes.size()));
  return !decoder.hasError();
}

TEST(QtForms, Utf8IsCheckedAsQStringDecoderChecksIt) {
  std::vector<std::string> cases;
  for (int a = 0; a < 256; ++a) {
    cases.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) cases.push_back({static_cast<char>(a), static_cast<char>(b)});
  }
  // Three and four bytes after every lead byte that starts a longer
  // sequence, each continuation byte at its edges.
  const int edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  for (int lead = 0xC0; lead < 0x100; ++lead)
    for (const int b : edges)
      for (const int c : edges) {
        const std::string three{static_cast<char>(lead), static_cast<char>(b),
                                static_cast<char>(c)};
        cases.push_back(three);
        for (const int d : edges) cases.push_back(three + static_cast<char>(d));
      }
  int differ = 0;
  for (const std::string& bytes : cases) {
    // Alone, and in the middle of a text, where nothing is cut short.
    for (const std::string& text : {bytes, "x" + bytes + "y"}) {
      if (IsUtf8(text) == QtTakesAsUtf8(text)) continue;
      if (++differ <= 5) {
        std::string shown;
        for (const unsigned char c : text) shown += std::to_string(c) + " ";
        ADD_FAILURE() << shown << ": Qt " << QtTakesAsUtf8(text);
      }
    }
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace lab::journal
