// Qt's own texts that a pupil can see, under the system language this test
// program is built for (LAB_TEST_LOCALE, set before the application starts):
// Russian ones from Qt's translations on a Russian system, Qt's built-in
// English on any other; the program's own texts the same on both.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "tests/support/input.h"
#include "tests/support/lab_window.h"

#ifndef LAB_TEST_LOCALE
#error "LAB_TEST_LOCALE names the system locale of the test"
#endif

namespace {

// The system's language comes from the environment, read when the
// application starts: set it before main().
const bool LocaleSet = [] {
  qputenv("LC_ALL", LAB_TEST_LOCALE);
  qunsetenv("LANGUAGE");
  return true;
}();

const bool RussianDesktop = QByteArray(LAB_TEST_LOCALE).startsWith("ru");

using lab_test::LabWindow;

struct Box {
  QString caption, text, button;
};

// Runs `raise`, which must bring up the error box, and answers the box with
// its OK button, noting what it showed.
template <class Raise>
Box AnswerErrorBox(Raise raise) {
  Box seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen = {box->windowTitle(), box->text(), ok ? ok->text() : QString()};
    if (ok)
      ok->click();
    else
      box->reject();
  });
  poll.start();
  raise();
  return seen;
}

// The items of a field's context menu as the right button opens it (a press
// through the window, as the window system delivers it), without their
// shortcuts, one line.
std::string ContextMenuOf(QWidget* field) {
  QTest::mouseClick(field->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    field->mapTo(field->window(), field->rect().center()));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return "no menu";
  QStringList items;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) items << action->text().section('\t', 0, 0);
  menu->close();
  return items.join(" | ").toStdString();
}

class QtTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LocaleSet); }
  LabWindow w;
};

TEST_F(QtTextsTest, TheErrorBoxsButtonIsQtsOwnAndTheRestIsTheProgramsOwn) {
  lab_test::TypeInto(w->Edit2, "");
  const Box box = AnswerErrorBox([&] { QTest::mouseClick(w->Button2, Qt::LeftButton); });
  // What Qt's Russian translation gives for the button (Latin "OK" in the
  // translations of Qt 6.4), or Qt's own "OK".
  QString expected = QStringLiteral("OK");
  if (RussianDesktop) {
    QTranslator russian;
    ASSERT_TRUE(russian.load(QStringLiteral("qtbase_ru"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    expected = russian.translate("QPlatformTheme", "OK");
    EXPECT_TRUE(expected == QStringLiteral("OK") || expected == QStringLiteral("ОК"))
        << expected.toStdString();
  }
  EXPECT_EQ(box.button, expected);
  EXPECT_EQ(box.caption, QStringLiteral("projectile-lab"));
  EXPECT_EQ(box.text, QStringLiteral("'' is not a valid floating point value."));
}

// «OK» reads the same in Qt's Russian and in its English, so it cannot show
// that the translation is loaded. A box's other standard buttons take their
// texts the same way as the error box's OK, and «Cancel» differs.
TEST_F(QtTextsTest, QtsOwnButtonTextsComeFromItsTranslationOnARussianSystem) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("projectile-lab"), QStringLiteral("x"),
                  QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(),
            RussianDesktop ? QString::fromUtf8("Отмена") : QStringLiteral("Cancel"));
  EXPECT_EQ(box.button(QMessageBox::Close)->text(),
            RussianDesktop ? QString::fromUtf8("Закрыть") : QStringLiteral("Close"));
}

TEST_F(QtTextsTest, AFieldsContextMenuSpeaksTheSystemsLanguage) {
  const std::string russian =
      "&Отменить действие | &Повторить действие | &Вырезать | &Копировать | В&ставить | "
      "Удалить | Выделить всё";
  const std::string english = "&Undo | &Redo | Cu&t | &Copy | &Paste | Delete | Select All";
  for (lab::TEdit* field : {w->Edit1, w->Edit2, w->Edit3}) {
    SCOPED_TRACE(field->Text().toStdString());
    EXPECT_EQ(ContextMenuOf(field), RussianDesktop ? russian : english);
  }
}

}  // namespace
