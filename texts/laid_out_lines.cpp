/*
 * Holds the measured line breaks of the wrapped texts and cuts the current texts by them.
 * LaidOutLines looks its text up by name in AllTexts, then walks it by code points, while the cuts
 * are made at byte offsets. Lengths that no longer fit the text give an empty result, not wrongly
 * broken lines.
 */
#include "texts/laid_out_lines.h"

#include "texts/lab_texts.h"

namespace lab::texts {

namespace {

// The length in bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // The high bits of the lead byte give the length: "с" starts with 0xD1 and takes 2 bytes, "—"
  // with 0xE2 and takes 3. A continuation byte must not be passed, as it would fall through to 4.
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

std::string_view TextNamed(std::string_view name) {
  for (const NamedText& text : AllTexts())
    if (text.name == name) return text.text;
  // An unknown name gives an empty text, on which LaidOutLines fails at its first character.
  return {};
}

}  // namespace

const std::vector<LaidOutText>& LaidOutTexts() {
  // {name, pixel size, line height, {{characters, width}, ...}}
  static const std::vector<LaidOutText> table = {
      {"Title", 18, 21, {{26, 312}, {39, 302}, {11, 144}}},
      {"Goal", 13, 16, {{50, 215}, {35, 297}, {26, 194}, {35, 286}, {14, 121}}},
      {"PortraitCaption",
       13,
       16,
       {{24, 193},
        {26, 214},
        {25, 204},
        {18, 153},
        {26, 213},
        {24, 199},
        {25, 201},
        {11, 90},
        {24, 207}}},
      {"Theory", 13, 16, {{36, 298}, {39, 324}, {34, 288}, {40, 336}, {40, 336}, {39, 319},
                          {39, 317}, {37, 300}, {35, 297}, {40, 327}, {41, 335}, {35, 301},
                          {39, 331}, {40, 330}, {37, 308}, {42, 315}, {40, 301}, {41, 301},
                          {19, 150}, {40, 316}, {35, 284}, {35, 282}, {15, 109}}},
      {"Explanation1", 13, 16, {{45, 362}, {49, 395}, {47, 368}}},
      {"Explanation2", 13, 16, {{48, 395}, {52, 434}, {46, 383}, {52, 438}, {52, 432}, {46, 364}}},
      {"Explanation3", 13, 16, {{51, 423}, {36, 305}, {48, 405}, {46, 379}, {44, 372}, {44, 347}}},
      {"Explanation4", 13, 16, {{44, 361}, {50, 423}, {44, 344}}},
      {"Explanation5", 13, 16, {{41, 342}, {51, 417}, {49, 405}, {40, 325}, {21, 175}}},
      {"Explanation6", 13, 16, {{41, 342}, {54, 438}, {52, 436}, {51, 416}, {7, 57}}},
      {"Explanation7", 13, 16, {{41, 342}, {49, 415}, {53, 440}, {50, 417}, {21, 175}}},
      {"Explanation8", 13, 16, {{51, 417}, {48, 389}, {47, 396}, {53, 435}, {32, 268}}},
      {"Explanation9", 13, 16, {{45, 376}, {47, 405}, {46, 380}, {41, 350}, {22, 191}}},
  };
  return table;
}

std::vector<std::string> LaidOutLines(const LaidOutText& laidOut) {
  const std::string_view text = TextNamed(laidOut.name);
  std::vector<std::string> lines;
  size_t at = 0;
  // For Title the lengths 26, 39 and 11 add up to its 76 characters; the first line holds 20
  // Cyrillic letters and 6 ASCII characters, so `at` moves on by 46 bytes.
  for (const LaidOutLine& line : laidOut.lines) {
    const size_t start = at;
    for (int i = 0; i < line.length; ++i) {
      // A line may neither run past the end nor cross a paragraph's end.
      if (at >= text.size() || text[at] == '\n') return {};
      at += SequenceLength(static_cast<unsigned char>(text[at]));
    }
    // The line break is not counted in the length: the second line of Explanation3 is listed as 36
    // characters and takes the break after "точке." as well.
    if (at < text.size() && text[at] == '\n') ++at;
    lines.emplace_back(text.substr(start, at - start));
  }
  // Text left over after the last listed line also means that the table is out of date.
  if (at != text.size() || at > text.size()) return {};
  return lines;
}

const LaidOutText* LaidOutTextNamed(std::string_view name) {
  for (const LaidOutText& laidOut : LaidOutTexts())
    if (laidOut.name == name) return &laidOut;
  return nullptr;
}

}  // namespace lab::texts
