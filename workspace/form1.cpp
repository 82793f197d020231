#include "workspace/form1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include "model/flight_constants.h"
#include "model/flight_model.h"
#include "model/lab_layout.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "workspace/layout.h"

namespace lab {

TForm1::TForm1() {
  SetCaption(LabText(texts::WindowCaption));
  instruments_ = std::make_unique<FormInstruments>(*this);
  instruments_->OnStepped = [this] { SingleTicksStepped(); };
  SetClientSize(632, 446);
  PlaceFrameAt(QPoint(192, 107));  // moved only as far as a small screen needs
  setFont(LayoutFont(11, false));
  // The title screen covers the whole window, so the window's first frame
  // shows nothing else: it is built now, and the rest once that frame is
  // painted (see CreateWorkspace).
  CreateTitleScreen();
  Panel7->installEventFilter(this);
  // Ctrl+J asks for the lab journal on every screen of the window.
  auto* journalKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
  connect(journalKey, &QShortcut::activated, this, [this] {
    if (listener_) listener_->JournalRequested();
  });
}

TForm1::~TForm1() = default;

void TForm1::CreateWorkspace() {
  if (WorkspaceCreated()) return;
  // Children stack in the order they are created: the figures lie on the
  // window's surface below them all, then the ruler strip, the two control
  // groups, the vertical ruler, and the three screens, title on top.
  CreateFigures();
  CreateHorizontalRuler();
  CreateRunControls();
  CreateParameterPanel();
  CreateVerticalRuler();
  CreateProcedureScreen();
  CreateTheoryScreen();
  Panel7->raise();  // made first, the title screen still stacks on top
  ShowCreatedControls();
  CreateTimer();
  scene_ = std::make_unique<FormScene>(*Shape1, *Shape2, *Shape3, *Shape4, *Edit3, *Timer1);
  OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
  TApplication::Guard([this] { FormCreate(); });
  instruments_->Attach(*Timer1, flight_, *scene_);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The first paint of the title screen: the rest is built right after the
  // frame it belongs to has gone out, before any input that follows it.
  if (watched == Panel7 && event->type() == QEvent::Paint && !workspaceQueued_) {
    workspaceQueued_ = true;
    QMetaObject::invokeMethod(this, &TForm1::CreateWorkspace, Qt::QueuedConnection);
  }
  return TForm::eventFilter(watched, event);
}

// A figure of the window in its box as laid out (model/lab_layout.h).
static std::unique_ptr<TShape> NewFigure(TShapeType type, const FigureBox& box) {
  return std::make_unique<TShape>(type, box.left, box.top, box.width, box.height);
}

void TForm1::CreateFigures() {
  // Positions as laid out; FormCreate puts the ball on the cart at the left.
  Shape1 = AddFigure(NewFigure(TShapeType::stCircle, BallBox));
  Shape2 = AddFigure(NewFigure(TShapeType::stRectangle, CartBodyBox));
  Shape3 = AddFigure(NewFigure(TShapeType::stCircle, RearWheelBox));
  Shape4 = AddFigure(NewFigure(TShapeType::stCircle, FrontWheelBox));
}

void TForm1::CreateTimer() {
  Timer1 = new TTimer(this);
  Timer1->SetInterval(TickMs);
  Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TForm1::FormCreate() {
  ResetFlight(flight_, *scene_, ScrollBar1->Position(), Edit2->Text().toStdString(),
              /*clearReadout=*/false);
  DrawRulers();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (listener_ && !listener_->LabMayClose()) {
    event->ignore();
    return;
  }
  TForm::closeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // A key reaches the window only when the focused control did not take it.
  // The instruments' keys act on the workspace alone, and never while a field
  // has the focus: whatever a field does not take stays its own (a `.` is
  // its decimal separator).
  const bool fieldFocused = qobject_cast<QLineEdit*>(focusWidget()) != nullptr;
  if (WorkspaceCreated() && TopScreen() == nullptr && !fieldFocused &&
      instruments_->HandleKey(*event)) {
    event->accept();
    return;
  }
  TForm::keyPressEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) TApplication::ReadLocaleSettings();
  TForm::changeEvent(event);
}

}  // namespace lab
