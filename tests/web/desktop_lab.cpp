// The desktop lab window as the web page's tests compare the page with it,
// offscreen:
//   desktop-lab grab OUT.ppm ANGLE TICKS RULER PATH
//       the workspace after typing ANGLE into the angle field, «начало»,
//       TICKS single ticks, a press on the bare field at x = RULER (none if
//       RULER is -1) and the path shown if PATH is 1; the window's grab at
//       scale 1 written as a binary PPM
//   desktop-lab layout
//       every control's place in window pixels and its text, as JSON lines

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cstdio>
#include <string>

#include "tests/support/lab_window.h"
#include "toolkit/image.h"

namespace {

bool WritePpm(const QImage& image, const char* path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    std::fwrite(rgb.constScanLine(y), 3, static_cast<size_t>(rgb.width()), file);
  return std::fclose(file) == 0;
}

int Grab(lab_test::LabWindow& w, char** args) {
  w->Edit2->SetText(QString::fromUtf8(args[1]));
  QTest::mouseClick(w->Button2, Qt::LeftButton);
  w->Instruments().StepTicks(std::stoi(args[2]));
  if (const int ruler = std::stoi(args[3]); ruler >= 0)
    w->FormMouseDown(lab::TMouseButton::mbLeft, {}, ruler, 300);
  w->Instruments().SetTraceShown(std::string(args[4]) == "1");
  w->Edit2->clearFocus();
  w->Button2->clearFocus();
  return WritePpm(w->grab().toImage(), args[0]) ? 0 : 1;
}

void Place(const char* id, QWidget* control, const QString& text) {
  const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
  QJsonObject o{{"id", id},
                {"left", at.x()},
                {"top", at.y()},
                {"width", control->width()},
                {"height", control->height()},
                {"text", text}};
  std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
}

int Layout(lab_test::LabWindow& w) {
  Place("Button2", w->Button2, w->Button2->Caption());
  Place("Button1", w->Button1, w->Button1->Caption());
  Place("Button3", w->Button3, w->Button3->Caption());
  Place("Label5", w->Label5, w->Label5->Caption());
  Place("Edit3", w->Edit3, w->Edit3->Text());
  Place("Label4", w->Label4, w->Label4->Caption());
  Place("Button4", w->Button4, w->Button4->Caption());
  Place("Button5", w->Button5, w->Button5->Caption());
  Place("Label1", w->Label1, w->Label1->Caption());
  Place("Edit1", w->Edit1, w->Edit1->Text());
  Place("ScrollBar1", w->ScrollBar1, w->ScrollBar1->accessibleName());
  Place("Label2", w->Label2, w->Label2->Caption());
  Place("Edit2", w->Edit2, w->Edit2->Text());
  Place("ScrollBar2", w->ScrollBar2, w->ScrollBar2->accessibleName());
  Place("Panel2", w->Panel2, w->Panel2->accessibleName());
  Place("GroupBox1", w->GroupBox1, QString());
  Place("GroupBox2", w->GroupBox2, QString());
  Place("Panel1", w->Panel1, QString());
  Place("Label7", w->Label7, w->Label7->Caption());
  const auto steps = w->Steps();
  const auto explanations = w->Explanations();
  for (int i = 0; i < 9; ++i) {
    Place(("step" + std::to_string(i + 1)).c_str(), steps[static_cast<size_t>(i)],
          steps[static_cast<size_t>(i)]->Caption());
    Place(("explanation" + std::to_string(i + 1)).c_str(), explanations[static_cast<size_t>(i)],
          explanations[static_cast<size_t>(i)]->Caption());
  }
  Place("Button6", w->Button6, w->Button6->Caption());
  Place("Image3", w->Image3, w->Image3->accessibleName());
  Place("Label26", w->Label26, w->Label26->Caption());
  Place("Label27", w->Label27, w->Label27->Caption());
  Place("Panel8", w->Panel8, w->Panel8->Caption());
  Place("Label28", w->Label28, w->Label28->Caption());
  Place("Label29", w->Label29, w->Label29->Caption());
  Place("Label30", w->Label30, w->Label30->Caption());
  Place("Image4", w->Image4, w->Image4->accessibleName());
  Place("Button7", w->Button7, w->Button7->Caption());
  Place("Button8", w->Button8, w->Button8->Caption());
  Place("window", w.get(), w->Caption());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "grab" && argc == 7) {
    lab_test::LabWindow w;
    return Grab(w, argv + 2);
  }
  if (mode == "layout") {
    lab_test::LabWindow w(false);
    return Layout(w);
  }
  std::fprintf(stderr, "usage: desktop-lab grab OUT.ppm ANGLE TICKS RULER PATH | layout\n");
  return 2;
}
