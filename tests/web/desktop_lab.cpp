// The desktop lab window as the web page's tests compare the page with it,
// offscreen:
//   desktop-lab grab OUT.ppm ANGLE TICKS RULER PATH
//       the workspace after typing ANGLE into the angle field, «начало»,
//       TICKS single ticks, a press on the bare field at x = RULER (none if
//       RULER is -1) and the path shown if PATH is 1; the window's grab at
//       scale 1 written as a binary PPM
//   desktop-lab layout
//       every control's place in window pixels and its text, as JSON lines
//   desktop-lab lines
//       every text the window wraps in a fixed box, as its label lays it
//       out: the label, the text's name, the font's pixel size, the height
//       of a line, the lines (trailing spaces kept, a paragraph's line
//       break left out) and their widths up to their trailing spaces, as
//       JSON lines
//   desktop-lab control OUT.ppm CONTROL STATE CAPTION [AT]
//       the window's grab, on the control's screen, with one control
//       (Button2, ScrollBar1, GroupBox1, ...) in a STATE: rest, focus
//       (reached by the keyboard), pressed (the mouse held down on it; on a
//       slider, on its thumb), arrow (a slider's right arrow held down) or
//       disabled; CAPTION 0 blanks the control's text, so that the pixels
//       of its text can be told from the rest; a slider stands at AT
//   desktop-lab field OUT.ppm HOW TEXT...
//       the angle field at rest showing each TEXT, one under another in one
//       PPM (the field's 15 × 21 pixels each): HOW is "set" (written as the
//       slider writes it) or "typed" (typed into the field, which the focus
//       then leaves for «начало»)

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "tests/support/laid_out_label.h"
#include "toolkit/application.h"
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

int Lines(lab_test::LabWindow& w) {
  struct Box {
    std::string id, name;
    lab::TLabel* label;
  };
  std::vector<Box> boxes = {
      {"Label28", "Title", w->Label28},
      {"Label30", "Goal", w->Label30},
      {"Label26", "PortraitCaption", w->Label26},
      {"Label27", "Theory", w->Label27},
  };
  const auto explanations = w->Explanations();
  for (size_t i = 0; i < explanations.size(); ++i)
    boxes.push_back({"explanation" + std::to_string(i + 1), "Explanation" + std::to_string(i + 1),
                     explanations[i]});
  for (const Box& box : boxes) {
    QJsonArray lines, widths;
    for (const lab_test::LaidOutLine& line : lab_test::LaidOutLinesOf(*box.label)) {
      lines.append(line.text);
      widths.append(line.width);
    }
    QJsonObject o{{"id", QString::fromStdString(box.id)},
                  {"name", QString::fromStdString(box.name)},
                  {"pixelSize", box.label->font().pixelSize()},
                  {"lineHeight", lab_test::LineHeightOf(*box.label)},
                  {"lines", lines},
                  {"widths", widths}};
    std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
  }
  return 0;
}

// The controls a control grab can put in a state, and the screen each is on.
enum class On { Title, Theory, Workspace, Procedure };
struct Control {
  QWidget* widget;
  On screen;
};

Control ControlNamed(const lab_test::LabWindow& w, const std::string& id) {
  const std::map<std::string, Control> controls = {
      {"Button2", {w->Button2, On::Workspace}},
      {"Button1", {w->Button1, On::Workspace}},
      {"Button4", {w->Button4, On::Workspace}},
      {"Button5", {w->Button5, On::Workspace}},
      {"Edit3", {w->Edit3, On::Workspace}},
      {"Edit1", {w->Edit1, On::Workspace}},
      {"Edit2", {w->Edit2, On::Workspace}},
      {"ScrollBar1", {w->ScrollBar1, On::Workspace}},
      {"ScrollBar2", {w->ScrollBar2, On::Workspace}},
      {"Panel2", {w->Panel2, On::Workspace}},
      {"GroupBox1", {w->GroupBox1, On::Workspace}},
      {"GroupBox2", {w->GroupBox2, On::Workspace}},
      {"Button6", {w->Button6, On::Procedure}},
      {"step1", {w->Steps()[0], On::Procedure}},
      {"Panel8", {w->Panel8, On::Theory}},
      {"Button7", {w->Button7, On::Title}},
      {"Button8", {w->Button8, On::Title}},
  };
  const auto found = controls.find(id);
  return found == controls.end() ? Control{nullptr, On::Workspace} : found->second;
}

void BlankText(QWidget* widget) {
  if (auto* button = dynamic_cast<lab::TButton*>(widget)) button->SetCaption(QString());
  if (auto* panel = dynamic_cast<lab::TPanel*>(widget)) panel->SetCaption(QString());
  if (auto* edit = dynamic_cast<lab::TEdit*>(widget)) edit->SetText(QString());
  if (auto* label = dynamic_cast<lab::TLabel*>(widget)) label->setText(QString());
}

int GrabControl(char** args) {
  const std::string id = args[1], state = args[2];
  lab_test::LabWindow w(false);
  const Control control = ControlNamed(w, id);
  if (control.widget == nullptr) {
    std::fprintf(stderr, "desktop-lab: no control %s\n", id.c_str());
    return 2;
  }
  if (control.screen != On::Title) QTest::mouseClick(w->Button7, Qt::LeftButton);
  if (control.screen == On::Workspace || control.screen == On::Procedure)
    QTest::mouseClick(w->Panel8, Qt::LeftButton);
  if (control.screen == On::Procedure) QTest::mouseClick(w->Button4, Qt::LeftButton);
  if (std::string(args[3]) == "0") BlankText(control.widget);
  QWidget* widget = control.widget;
  if (auto* bar = dynamic_cast<lab::TScrollBar*>(widget); bar && args[4] != nullptr)
    bar->SetPosition(std::stoi(args[4]));
  // Nothing else shows focus: the focus starts on a control that draws no
  // mark until the keyboard is used (the window opens on its screen's
  // first control, marked only after a key).
  if (state == "focus") {
    widget->setFocus(Qt::TabFocusReason);
    w->setAttribute(Qt::WA_KeyboardFocusChange);  // as after the Tab key
  } else if (state == "pressed" || state == "arrow") {
    QPoint at = widget->rect().center();
    if (auto* bar = dynamic_cast<QScrollBar*>(widget))
      at = lab_test::SliderPart(
               bar, state == "arrow" ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSlider)
               .center();
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
  } else if (state == "disabled") {
    widget->setEnabled(false);
  } else if (state != "rest") {
    std::fprintf(stderr, "desktop-lab: no state %s\n", state.c_str());
    return 2;
  }
  const bool written = WritePpm(w->grab().toImage(), args[0]);
  if (state == "pressed" || state == "arrow") QTest::mouseRelease(widget, Qt::LeftButton);
  return written ? 0 : 1;
}

int GrabField(int count, char** args) {
  lab_test::LabWindow w;
  const bool typed = std::string(args[1]) == "typed";
  lab::TEdit* field = w->Edit2;
  QImage strip(field->width(), field->height() * (count - 2), QImage::Format_RGB32);
  for (int i = 2; i < count; ++i) {
    const QString text = QString::fromUtf8(args[i]);
    if (typed) {
      lab_test::TypeInto(field, text);
      w->Button2->setFocus(Qt::MouseFocusReason);
    } else {
      field->SetText(text);
    }
    const QImage shown = field->grab().toImage();
    QPainter painter(&strip);
    painter.drawImage(0, field->height() * (i - 2), shown);
  }
  return WritePpm(strip, args[0]) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's own start-up: its style, palette and name (the error
  // box's caption), so that every control looks as in the program.
  QApplication app(argc, argv);
  QApplication::setApplicationName("projectile-lab");
  lab::TApplication::Initialize(app);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "grab" && argc == 7) {
    lab_test::LabWindow w;
    return Grab(w, argv + 2);
  }
  if (mode == "lines") {
    lab_test::LabWindow w(false);
    return Lines(w);
  }
  if (mode == "control" && (argc == 6 || argc == 7)) return GrabControl(argv + 2);
  if (mode == "field" && argc >= 5) return GrabField(argc - 2, argv + 2);
  if (mode == "layout") {
    lab_test::LabWindow w(false);
    return Layout(w);
  }
  std::fprintf(
      stderr,
      "usage: desktop-lab grab OUT.ppm ANGLE TICKS RULER PATH | layout | lines |\n"
      "       control OUT.ppm CONTROL STATE CAPTION [AT] | field OUT.ppm set|typed TEXT...\n");
  return 2;
}
