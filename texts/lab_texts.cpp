/*
 * Gathers the screen texts into one static table of name and text pairs, which AllTexts hands out
 * as a view. All entries but the theory screen's are views of constants from the header. That one
 * is joined at run time from Theory and the theory note, so a function-local static keeps its
 * string alive for the table to point into.
 */
#include "texts/lab_texts.h"

#include "model/theory_note.h"

namespace lab::texts {

namespace {

// Every occurrence of `from` in `text` replaced by `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a formula whose replacement is identical to it
  // is passed once instead of being found forever. `from` must not be empty, as it would match at
  // every step and the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

const std::string& StoredTheoryScreenText() {
  static const std::string text = TheoryScreenText();
  // Built on the first call, which comes while Table is being initialised; the entry stores only a
  // view, so a temporary string here would leave it dangling.
  return text;
}

// The steps and their explanations are "Step1".."Step9" and
// "Explanation1".."Explanation9".
const auto Table = std::to_array<NamedText>({
    {"WindowCaption", WindowCaption},
    {"ProgramName", ProgramName},
    {"ResetCaption", ResetCaption},
    {"StartCaption", StartCaption},
    {"StopCaption", StopCaption},
    {"TimeLabel", TimeLabel},
    {"SecondsLabel", SecondsLabel},
    {"ReadoutName", ReadoutName},
    {"ProcedureCaption", ProcedureCaption},
    {"ExitCaption", ExitCaption},
    {"SpeedLabel", SpeedLabel},
    {"SpeedName", SpeedName},
    {"AngleLabel", AngleLabel},
    {"AngleName", AngleName},
    {"HeightRulerName", HeightRulerName},
    {"HeightRulerKeys", HeightRulerKeys},
    {"ProcedureHeading", ProcedureHeading},
    {"ProcedureClose", ProcedureClose},
    {"Title", Title},
    {"LabWork", LabWork},
    {"Goal", Goal},
    {"TitlePictureName", TitlePictureName},
    {"DescriptionCaption", DescriptionCaption},
    {"ExperimentCaption", ExperimentCaption},
    {"TheoryClose", TheoryClose},
    {"PortraitName", PortraitName},
    {"PortraitCaption", PortraitCaption},
    {"Theory", StoredTheoryScreenText()},
    {"SlowdownHalf", SlowdownHalf},
    {"SlowdownQuarter", SlowdownQuarter},
    {"SlowdownTenth", SlowdownTenth},
    {"Step1", Steps[0]},
    {"Step2", Steps[1]},
    {"Step3", Steps[2]},
    {"Step4", Steps[3]},
    {"Step5", Steps[4]},
    {"Step6", Steps[5]},
    {"Step7", Steps[6]},
    {"Step8", Steps[7]},
    {"Step9", Steps[8]},
    {"Explanation1", Explanations[0]},
    {"Explanation2", Explanations[1]},
    {"Explanation3", Explanations[2]},
    {"Explanation4", Explanations[3]},
    {"Explanation5", Explanations[4]},
    {"Explanation6", Explanations[5]},
    {"Explanation7", Explanations[6]},
    {"Explanation8", Explanations[7]},
    {"Explanation9", Explanations[8]},
});

}  // namespace

std::string TheoryScreenText() {
  std::string note = TheoryNote();
  for (const char* formula : TheoryFormulas) {
    // "40 см/с" becomes "40", no-break space, "см/", word joiner, "с": neither the space nor the
    // slash then offers a line break.
    const std::string whole = Replaced(Replaced(formula, " ", "\u00A0"), "/с", "/\u2060с");
    // The formula must stand in the note byte for byte, otherwise nothing is replaced and its line
    // can still break.
    note = Replaced(note, formula, whole);
  }
  // Theory ends with a line break, so the note opens a new paragraph.
  return std::string(Theory) + note;
}

std::span<const NamedText> AllTexts() { return Table; }

}  // namespace lab::texts
