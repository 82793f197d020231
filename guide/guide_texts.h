#pragma once
// The Russian texts of the guide screens. Paragraphs inside a text end with
// a line break; the rest is left to the label's word wrap.

#include <QString>

namespace lab::guide {

// Procedure screen: the heading, the text of step 1..9 and its explanation.
QString ProcedureHeading();
QString StepText(int step);
QString ExplanationText(int step);

// Title screen.
QString TitleText();
QString LabWorkText();
QString GoalText();
// The title screen's picture, as a screen reader names it.
QString TitlePictureName();

// Theory screen; the portrait's name is what a screen reader says for it.
QString PortraitName();
QString PortraitCaption();
QString TheoryText();

}  // namespace lab::guide
