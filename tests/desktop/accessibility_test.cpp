// What a screen reader gets, read through Qt's accessibility interfaces (the
// same ones the AT-SPI bridge serves): each control's role and name on the
// workspace and on the three screens, the procedure's steps as one list, the
// press actions, and a tree a reader can walk up and down.
//
// atspi_tree_test.sh reads the same from the real window over AT-SPI, where
// a D-Bus session with the accessibility bus and Xvfb are at hand.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSet>
#include <ostream>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/lab_window.h"
#include "toolkit/image.h"

namespace {

using lab_test::LabWindow;

QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}
QString NameOf(QObject* object) {
  QAccessibleInterface* face = Face(object);
  return face ? face->text(QAccessible::Name) : QString();
}
QAccessible::Role RoleOf(QObject* object) {
  QAccessibleInterface* face = Face(object);
  return face ? face->role() : QAccessible::NoRole;
}
std::string Utf8(const QString& s) { return s.toStdString(); }

// Runs the control's press action, as a screen reader's "activate" does.
void Press(QObject* object) {
  QAccessibleActionInterface* actions = Face(object)->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
}

class AccessibilityTest : public ::testing::Test {
 protected:
  LabWindow w{/*passTitleScreens=*/false};
};

TEST_F(AccessibilityTest, ButtonsAndLabelsAreReadAsTheyAreShown) {
  // Every button and every label that shows a text, on every screen, is read
  // by its text, with the layout's runs of spaces read as one (and without
  // the word joiners that hold a formula together).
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
    EXPECT_EQ(NameOf(label), label->Caption().remove(QChar(0x2060)).simplified());
    ++labels;
  }
  EXPECT_EQ(buttons, 8);  // Button1..Button8
  EXPECT_GE(labels, 30);
}

// A control of the window, found once the window is made.
using Find = QObject* (*)(lab::TForm1&);
template <auto Control>
QObject* Member(lab::TForm1& form) {
  return form.*Control;
}
QObject* TheWindow(lab::TForm1& form) { return &form; }

struct RoleCase {
  const char* what;
  Find object;
  QAccessible::Role role;
  const char* name;
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.what; }

// A field or slider is named after the label beside it (with its unit).
const RoleCase RoleCases[] = {
    {"window", TheWindow, QAccessible::Window, "ДВИЖЕНИЕ ТЕЛА, БРОШЕННОГО ПОД УГЛОМ К ГОРИЗОНТУ"},
    {"title", Member<&lab::TForm1::Label28>, QAccessible::StaticText,
     "ИЗУЧЕНИЕ ДВИЖЕНИЯ ТЕЛА, БРОШЕННОГО ПОД УГЛОМ К ГОРИЗОНТУ"},
    {"goal", Member<&lab::TForm1::Label30>, QAccessible::StaticText,
     "Цель работы Изучение движения тела, брошенного под углом к горизонту, определение "
     "времени, дальности и высоты полёта."},
    {"cannon", Member<&lab::TForm1::Image4>, QAccessible::Graphic, "Старинная пушка"},
    {"portrait", Member<&lab::TForm1::Image3>, QAccessible::Graphic, "Портрет Исаака Ньютона"},
    {"theory's OK", Member<&lab::TForm1::Panel8>, QAccessible::Button, "OK"},
    {"heading", Member<&lab::TForm1::Label7>, QAccessible::StaticText, "ХОД РАБОТЫ"},
    {"step 1", Member<&lab::TForm1::Label8>, QAccessible::ListItem,
     "1. Установить начальные значения скорости и угла бросания."},
    {"step 8", Member<&lab::TForm1::Label12>, QAccessible::ListItem,
     "8. Изучить зависимость максимальной дальности от скорости."},
    {"step 1's explanation", Member<&lab::TForm1::Label17>, QAccessible::StaticText,
     "Эти значения устанавливаются при помощи ползунков. Рекомендуется установить начальную "
     "скорость 40 см/с, а угол бросания 45 градусов."},
    {"procedure's ОК", Member<&lab::TForm1::Button6>, QAccessible::Button, "ОК"},
    {"speed field", Member<&lab::TForm1::Edit1>, QAccessible::EditableText, "Vo, см/с"},
    {"speed slider", Member<&lab::TForm1::ScrollBar1>, QAccessible::ScrollBar, "Vo, см/с"},
    {"angle field", Member<&lab::TForm1::Edit2>, QAccessible::EditableText, "Угол α, градусы"},
    {"angle slider", Member<&lab::TForm1::ScrollBar2>, QAccessible::ScrollBar, "Угол α, градусы"},
    {"time readout", Member<&lab::TForm1::Edit3>, QAccessible::EditableText, "Время t, с"},
    {"launch", Member<&lab::TForm1::Button1>, QAccessible::Button, "пуск"},
};

class EachControl : public AccessibilityTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(EachControl, HasItsRoleAndName) {
  QObject* object = GetParam().object(*w);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(RoleOf(object), GetParam().role);
  EXPECT_EQ(Utf8(NameOf(object)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Controls, EachControl, ::testing::ValuesIn(RoleCases),
                         [](const auto& info) {
                           return lab_test::DescriptionName(info.param.what);
                         });

TEST_F(AccessibilityTest, TheStepsAreTheItemsOfOneListOnTheProcedureScreen) {
  const std::array<lab::TLabel*, 9> steps = w->Steps();
  QAccessibleInterface* list = Face(steps[0])->parent();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(Utf8(list->text(QAccessible::Name)), "ХОД РАБОТЫ");
  ASSERT_EQ(list->childCount(), 9);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(list->child(i)->object(), steps[i]);  // in step order, not creation order
    EXPECT_EQ(Face(steps[i])->parent(), list);
    EXPECT_EQ(list->indexOfChild(Face(steps[i])), i);
  }
  // The list stands on the procedure screen in the steps' place, between the
  // heading and the explanations; the steps are not the screen's own.
  QAccessibleInterface* screen = Face(w->Panel3);
  ASSERT_EQ(list->parent(), screen);
  const int at = screen->indexOfChild(list);
  ASSERT_GE(at, 0);
  EXPECT_EQ(screen->child(at), list);
  EXPECT_LT(screen->indexOfChild(Face(w->Label7)), at);
  EXPECT_GT(screen->indexOfChild(Face(w->Label17)), at);
  for (lab::TLabel* step : steps) EXPECT_EQ(screen->indexOfChild(Face(step)), -1);

  // Hidden with its screen; shown and in the steps' box once it is open.
  EXPECT_TRUE(list->state().invisible);
  QTest::mouseClick(w->Button4, Qt::LeftButton);  // «ход работы»
  ASSERT_TRUE(w->Panel3->isVisible());
  EXPECT_FALSE(list->state().invisible);
  const QRect first = Face(steps[0])->rect(), last = Face(steps[8])->rect();
  EXPECT_EQ(list->rect().top(), first.top());
  EXPECT_EQ(list->rect().bottom(), last.bottom());
  EXPECT_TRUE(list->rect().contains(Face(steps[6])->rect()));
}

TEST_F(AccessibilityTest, PressActionsDoWhatAClickDoes) {
  // A step's press shows its explanation, but only on the open screen.
  const std::array<lab::TLabel*, 9> steps = w->Steps();
  const std::array<lab::TLabel*, 9> explanations = w->Explanations();
  Press(steps[6]);
  EXPECT_TRUE(explanations[0]->Visible()) << "pressed behind the title screen";
  EXPECT_FALSE(explanations[6]->Visible());

  // The theory's «OK» leaves the theory screen, as its click does.
  QTest::mouseClick(w->Button7, Qt::LeftButton);  // «описание работы»
  ASSERT_TRUE(w->Panel6->isVisible());
  Press(w->Panel8);
  EXPECT_FALSE(w->Panel6->isVisible());

  QTest::mouseClick(w->Button4, Qt::LeftButton);  // «ход работы»
  Press(steps[6]);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(explanations[i]->Visible(), i == 6) << "step " << i + 1;
  Press(steps[8]);
  EXPECT_TRUE(explanations[8]->Visible());
  EXPECT_FALSE(explanations[6]->Visible());

  // A plain text has nothing to press.
  QAccessibleActionInterface* heading = Face(w->Label7)->actionInterface();
  EXPECT_FALSE(heading &&
               heading->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// The tree a screen reader walks: from the window down, each child knows its
// parent and its place, every control of the window is met once, and no name
// carries the layout's spacing.
TEST_F(AccessibilityTest, TheTreeIsWholeAndConsistentAndNamesReadAsWords) {
  QSet<QObject*> met;
  std::vector<QAccessibleInterface*> todo{Face(w.get())};
  while (!todo.empty()) {
    QAccessibleInterface* node = todo.back();
    todo.pop_back();
    ASSERT_FALSE(met.contains(node->object())) << "met twice";
    met.insert(node->object());
    const QString name = node->text(QAccessible::Name);
    EXPECT_EQ(name, name.trimmed()) << Utf8(name);
    EXPECT_FALSE(name.contains(QStringLiteral("  "))) << Utf8(name);
    EXPECT_FALSE(name.contains(QChar(0x00A0)) || name.contains(QChar(0x2060)) ||
                 name.contains('\n'))
        << Utf8(name);
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(child->parent(), node) << Utf8(child->text(QAccessible::Name));
      EXPECT_EQ(node->indexOfChild(child), i);
      todo.push_back(child);
    }
  }
  for (QWidget* widget : w->findChildren<QWidget*>()) {
    if (widget->isWindow()) continue;
    EXPECT_TRUE(met.contains(widget))
        << widget->metaObject()->className() << " at " << widget->x() << "," << widget->y();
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
