/*
 * Gives the guide screens their texts as QString, converted from UTF-8 anew on each call.
 */
#include "guide/guide_texts.h"

#include "texts/lab_texts.h"

namespace lab::guide {

namespace {

QString Text(std::string_view text) {
  // The length is passed because a string_view need not end in a null.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString ProcedureHeading() { return Text(texts::ProcedureHeading); }

// Steps count from 1, so step 1 reads index 0; step 0 wraps to the largest size_t, which at()
// rejects by throwing, as it does a step past the end.
QString StepText(int step) { return Text(texts::Steps.at(static_cast<std::size_t>(step - 1))); }

QString ExplanationText(int step) {
  return Text(texts::Explanations.at(static_cast<std::size_t>(step - 1)));
}

QString TitleText() { return Text(texts::Title); }

QString LabWorkText() { return Text(texts::LabWork); }

QString GoalText() { return Text(texts::Goal); }

QString TitlePictureName() { return Text(texts::TitlePictureName); }

QString PortraitName() { return Text(texts::PortraitName); }

QString PortraitCaption() { return Text(texts::PortraitCaption); }

QString TheoryText() { return Text(texts::TheoryScreenText()); }

}  // namespace lab::guide
