#pragma once
// The application object: start-up of Qt with the program's fixed look, the
// guard every event handler runs under, and the default error box.

#include <functional>
#include <string>

#include <QString>

class QApplication;

namespace lab {

class TApplication {
 public:
  // Fixed style and palette, the decimal separator from the user's locale,
  // Qt's own texts in Russian on a Russian system, and the focus mark shown
  // once the keyboard is used.
  static void Initialize(QApplication& app);

  // Qt's own texts that a pupil can see (the error box's button, a field's
  // context menu) come from Qt's translations (qtbase_ru, package
  // qt6-translations-l10n) when the user's language is Russian; the
  // program's own texts are Russian anyway and never go through them. On any
  // other language Qt's texts stay as built in, so that one window never mixes
  // three languages. Returns whether a translation was installed.
  static bool LoadQtTranslations(QApplication& app);

  // Runs an event handler. A conversion error (or any other exception) ends
  // the handler where it arose and is shown in the error box; the program
  // carries on. Nothing ever escapes into Qt's event loop.
  static void Guard(const std::function<void()>& handler);

  // The default error box: the message with a full stop appended unless it
  // ends in one, the application's name as caption, an error icon and one OK.
  // Modal; the timers keep running behind it.
  static void ShowException(const std::string& message);

  // The error box's text for a message.
  static QString ErrorBoxText(const std::string& message);

  // Re-reads the decimal separator from the locale (at start and whenever the
  // system announces a change of its settings).
  static void ReadLocaleSettings();
};

}  // namespace lab
