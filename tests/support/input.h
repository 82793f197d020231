#pragma once
// Real input for GUI tests: typing any text (Cyrillic too) into a field, and
// clicking the parts of a slider.

#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace lab_test {

// Clears the field as a pupil would (select all, delete) and types `text`
// key by key. QTest::keyClicks cannot send non-ASCII text, so each character
// goes as a key event carrying it as its text.
inline void TypeInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::KeyAction::Press, field, Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Release, field, Qt::Key_unknown, QString(c),
                        Qt::NoModifier);
  }
}

// The rectangle of one part of a slider, as its style lays it out.
inline QRect SliderPart(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

inline void ClickSliderPart(QScrollBar* bar, QStyle::SubControl part) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, SliderPart(bar, part).center());
}

}  // namespace lab_test
