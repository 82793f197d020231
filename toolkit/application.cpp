#include "toolkit/application.h"

#include <exception>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QTranslator>
#include <QWidget>

#include "model/number_text.h"
#include "toolkit/accessibility.h"
#include "toolkit/colors.h"
#include "toolkit/lab_style.h"
#include "toolkit/scroll_bar.h"

namespace lab {

namespace {

// A window shows the focus mark of its focused control once the pupil works
// in it with the keyboard, as the desktop does: mouse work alone leaves the
// look untouched. Qt notes a move by Tab itself; any other key counts too,
// so that Space on the control that has the focus from the start shows
// first which control that is.
class KeyboardCues : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = window->focusWidget()) focus->update();
      }
    }
    return false;
  }
};

}  // namespace

void TApplication::Initialize(QApplication& app) {
  app.setStyle(new LabStyle);
  QPalette palette;
  palette.setColor(QPalette::Window, clBtnFace);
  palette.setColor(QPalette::Button, clBtnFace);
  palette.setColor(QPalette::Base, clWindow);
  palette.setColor(QPalette::AlternateBase, clBtnFace);
  palette.setColor(QPalette::WindowText, clWindowText);
  palette.setColor(QPalette::ButtonText, clWindowText);
  palette.setColor(QPalette::Text, clWindowText);
  palette.setColor(QPalette::Light, clBtnHighlight);
  palette.setColor(QPalette::Midlight, clBtnFace.lighter(110));
  palette.setColor(QPalette::Mid, clBtnShadow.lighter(130));
  palette.setColor(QPalette::Dark, clBtnShadow);
  palette.setColor(QPalette::Shadow, clBlack);
  palette.setColor(QPalette::Highlight, clNavy);
  palette.setColor(QPalette::HighlightedText, clWhite);
  palette.setColor(QPalette::ToolTipBase, clCream);
  palette.setColor(QPalette::ToolTipText, clWindowText);
  app.setPalette(palette);
  ReadLocaleSettings();
  LoadQtTranslations(app);
  app.installEventFilter(new KeyboardCues(&app));
  InstallAccessibleInterfaces();
}

bool TApplication::LoadQtTranslations(QApplication& app) {
  // The user's first language for texts (LANGUAGE, then LC_ALL,
  // LC_MESSAGES, LANG).
  const QStringList languages = QLocale::system().uiLanguages();
  if (languages.isEmpty() || QLocale(languages.first()).language() != QLocale::Russian)
    return false;
  // A child of the application, which deletes it; one that cannot be used
  // goes at once.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

void TApplication::ReadLocaleSettings() {
  SetDecimalSeparator(QLocale().decimalPoint().toStdString());
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException("Unknown error");
  }
}

QString TApplication::ErrorBoxText(const std::string& message) {
  QString text = QString::fromStdString(message);
  if (!text.endsWith('.')) text += '.';
  return text;
}

void TApplication::ShowException(const std::string& message) {
  // A slider whose thumb is being dragged holds the mouse; let go of it first,
  // or the drag would go on (and fail again) behind the box.
  TScrollBar::CancelCapture();
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(message),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace lab
