#include "texts/journal_texts.h"

namespace lab::texts {

namespace {

// The text with its first letter in lower case, for a sentence that goes on
// after a colon. The journal's sentences start with a Latin or a Russian
// letter; any other first character stays as it is.
std::string WithLowerFirst(std::string_view text) {
  std::string out(text);
  if (out.empty()) return out;
  const auto first = static_cast<unsigned char>(out[0]);
  if (first >= 'A' && first <= 'Z') {
    out[0] = static_cast<char>(first - 'A' + 'a');
  } else if (first == 0xD0 && out.size() > 1) {
    // А..Я are U+0410..U+042F (D0 90..D0 AF); а..п follow at D0 B0..D0 BF,
    // р..я at D1 80..D1 8F; Ё (D0 81) is ё (D1 91).
    const auto second = static_cast<unsigned char>(out[1]);
    if (second >= 0x90 && second <= 0x9F) {
      out[1] = static_cast<char>(second + 0x20);
    } else if (second >= 0xA0 && second <= 0xAF) {
      out[0] = static_cast<char>(0xD1);
      out[1] = static_cast<char>(second - 0x20);
    } else if (second == 0x81) {
      out[0] = static_cast<char>(0xD1);
      out[1] = static_cast<char>(0x91);
    }
  }
  return out;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts) out += part;
  return out;
}

}  // namespace

std::string SummarySentence(std::string_view parts) {
  return Joined({SummaryName, ": ", parts, "."});
}

std::string SummaryPart(std::string_view name, std::string_view mean, std::string_view magnitude,
                        std::string_view rows) {
  return Joined({name, " = ", mean, " % (по модулю ", magnitude, " %, строк: ", rows, ")"});
}

std::string SummaryNothing(std::string_view name) { return Joined({name, " — нет измерений"}); }

std::string StopRefused(std::string_view limit) {
  return Joined({"Остановка не записана в журнал: ", WithLowerFirst(limit), "."});
}

std::string StopRefusedFull(std::string_view rows) {
  return Joined({"Остановка не записана в журнал: в нём уже ", rows,
                 " строк, больше не помещается; сохраните журнал и создайте новый."});
}

std::string NewRowSentence(std::string_view number, std::string_view speed, std::string_view angle,
                           std::string_view time, std::string_view moment) {
  return Joined({"Новая строка ", number, ": Vo = ", speed, " см/с, α = ", angle, "°, t = ", time,
                 " с", moment.empty() ? "" : ", ", moment,
                 ". Введите L и H, измеренные по линейкам."});
}

std::string StepRowSentence(std::string_view number, std::string_view time,
                            std::string_view moment) {
  return Joined({"Строка ", number, ": t = ", time, " с, ", moment,
                 " — по тактам после «стоп». L и H не изменились."});
}

}  // namespace lab::texts
