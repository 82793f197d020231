// What a screen reader gets: every control's text as its accessible name,
// on the workspace and on the three screens.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <vector>

#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;

QString NameOf(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}
QAccessible::Role RoleOf(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->role() : QAccessible::NoRole;
}

class AccessibilityTest : public ::testing::Test {
 protected:
  LabWindow w{/*passTitleScreens=*/false};
};

TEST_F(AccessibilityTest, ButtonsAndLabelsAreReadAsTheyAreShown) {
  // Every button and every label that shows a text, on every screen.
  int buttons = 0, labels = 0;
  for (auto* button : w->findChildren<lab::TButton*>()) {
    SCOPED_TRACE(button->Caption().toStdString());
    EXPECT_EQ(NameOf(button), button->Caption());
    EXPECT_EQ(RoleOf(button), QAccessible::Button);
    ++buttons;
  }
  for (auto* label : w->findChildren<lab::TLabel*>()) {
    if (label->Caption().trimmed().isEmpty()) continue;
    SCOPED_TRACE(label->Caption().toStdString());
    EXPECT_EQ(NameOf(label).trimmed(), label->Caption().trimmed());
    ++labels;
  }
  EXPECT_EQ(buttons, 8);  // Button1..Button8
  EXPECT_GE(labels, 30);
}

TEST_F(AccessibilityTest, FieldsSlidersAndTheTheoryScreensOkHaveNames) {
  // A field or slider is named after the label beside it (with its unit);
  // the theory screen's «OK» is a panel that is read by its caption.
  struct Case {
    QWidget* control;
    const char* name;
    QAccessible::Role role;
  } cases[] = {
      {w->Edit1, "Vo, см/с", QAccessible::EditableText},
      {w->ScrollBar1, "Vo, см/с", QAccessible::ScrollBar},
      {w->Edit2, "Alfa, градусы", QAccessible::EditableText},
      {w->ScrollBar2, "Alfa, градусы", QAccessible::ScrollBar},
      {w->Edit3, "t, c", QAccessible::EditableText},
      {w->Panel8, "OK", QAccessible::NoRole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameOf(c.control), QString::fromUtf8(c.name));
    if (c.role != QAccessible::NoRole) {
      EXPECT_EQ(RoleOf(c.control), c.role);
    }
  }
}

TEST_F(AccessibilityTest, EveryControlTheKeyboardReachesHasAName) {
  for (QWidget* widget : w->findChildren<QWidget*>()) {
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    EXPECT_FALSE(NameOf(widget).trimmed().isEmpty())
        << widget->metaObject()->className() << " at " << widget->x() << "," << widget->y();
  }
}

}  // namespace
