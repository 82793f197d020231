#include "toolkit/application.h"

#include <exception>

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>

#include "model/number_text.h"
#include "toolkit/colors.h"
#include "toolkit/lab_style.h"
#include "toolkit/scroll_bar.h"

namespace lab {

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
