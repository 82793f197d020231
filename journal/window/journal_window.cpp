#include "journal/window/journal_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "journal/model/journal_column.h"
#include "journal/model/journal_limits.h"
#include "journal/model/journal_sentences.h"
#include "journal/model/speed_choice.h"
#include "journal/model/value_limits.h"
#include "journal/model/value_text.h"
#include "journal/report/report.h"
#include "journal/window/chart_view.h"
#include "journal/window/graph_panel.h"
#include "journal/window/instruments_bar.h"
#include "journal/window/journal_table_model.h"
#include "journal/window/limited_text_edit.h"
#include "journal/window/recovery_writer.h"
#include "journal/window/value_delegate.h"
#include "texts/journal_texts.h"

namespace lab::journal {

namespace {

const QString CaptionText = QString::fromUtf8(texts::JournalCaption);

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString WithSuffix(QString path, const QString& suffix) {
  if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  return path;
}

}  // namespace

JournalWindow::JournalWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("JournalWindow"));
  model_ = new JournalTableModel(this);
  recovery_ = new RecoveryWriter(this);
  connect(recovery_, &RecoveryWriter::Failed, this,
          [this](const QString& message) { statusBar()->showMessage(message); });
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  recoveryTimer_->setInterval(400);
  connect(recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecoveryNow(); });

  tablePart_ = BuildTablePart();
  graphPart_ = BuildGraphPart();
  // Side by side: the table's part keeps its width, the graphs take the rest.
  sideBySide_ = new QSplitter(Qt::Horizontal);
  sideBySide_->setChildrenCollapsible(false);
  // One column: both parts under each other, scrolled.
  column_ = new QScrollArea;
  column_->setWidgetResizable(true);
  column_->setFrameShape(QFrame::NoFrame);
  column_->setFocusPolicy(Qt::NoFocus);  // it scrolls to the part that has the focus
  column_->setWidget(new QWidget);
  new QVBoxLayout(column_->widget());
  auto* pages = new QStackedWidget(this);
  pages->addWidget(sideBySide_);
  pages->addWidget(column_);
  setCentralWidget(pages);
  BuildMenu();
  statusBar();
  Arrange(JournalArrangement::Wide);
  // The window may become as small as its one-column arrangement allows; a
  // resize takes the widest arrangement that fits (resizeEvent).
  layout()->setSizeConstraint(QLayout::SetNoConstraint);

  connect(model_, &JournalTableModel::RowsChanged, this, [this] { Changed(true); });
  resize(PreferredSize);
  setMinimumSize(NarrowMinimum());
  loading_ = true;  // the empty journal's graphs and summary, not a change
  Changed(true);
  loading_ = false;
  UpdateTitle();
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::Arrange(JournalArrangement arrangement) {
  if (arrangement == arrangement_ && tablePart_->parent() != this) return;
  arrangement_ = arrangement;
  graphs_->SetTabbed(arrangement != JournalArrangement::Wide);
  auto* pages = static_cast<QStackedWidget*>(centralWidget());
  if (arrangement == JournalArrangement::Narrow) {
    auto* box = static_cast<QVBoxLayout*>(column_->widget()->layout());
    box->addWidget(tablePart_);
    box->addWidget(graphPart_, 1);
    pages->setCurrentWidget(column_);
  } else {
    sideBySide_->addWidget(tablePart_);
    sideBySide_->addWidget(graphPart_);
    sideBySide_->setStretchFactor(0, 0);
    sideBySide_->setStretchFactor(1, 1);
    pages->setCurrentWidget(sideBySide_);
  }
  // The file commands' tool bar needs the width of the widest arrangement;
  // a narrower window has them in its menu (and its keys) only.
  fileBar_->setVisible(arrangement == JournalArrangement::Wide);
  OrderTabs();
}

void JournalWindow::OrderTabs() {
  // Top to bottom, left to right, whatever the arrangement moved: the
  // slowdown list, name, class, table, summary, conclusions, the speed list,
  // then the graphs (their tabs first, where they are in tabs).
  std::vector<QWidget*> chain;
  if (auto* bar = findChild<InstrumentsBar*>()) chain.push_back(bar->SpeedChoice());
  for (QWidget* part : std::initializer_list<QWidget*>{pupil_, class_, table_, summary_,
                                                       conclusions_, graphs_->SpeedChoice()})
    chain.push_back(part);
  // The tab widget hands its focus to its tab bar: both before the graphs.
  if (graphs_->Tabbed()) {
    chain.push_back(graphs_->Tabs());
    chain.push_back(graphs_->Tabs()->tabBar());
  }
  for (GraphKind kind : GraphKinds) chain.push_back(graphs_->View(kind));
  for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

QSize JournalWindow::NarrowMinimum() {
  // The column scrolls: as narrow as the table's part, as low as a few of
  // its rows, with the menu bar, the tool bars and the status bar.
  const int chromeHeight =
      layout()->minimumSize().height() - centralWidget()->minimumSizeHint().height();
  int width =
      tablePart_->minimumSizeHint().width() + column_->verticalScrollBar()->sizeHint().width();
  for (const QWidget* bar : findChildren<QToolBar*>())
    if (!bar->isHidden()) width = std::max(width, bar->minimumSizeHint().width());
  width = std::max(width, menuBar()->minimumSizeHint().width());
  return QSize(width, NarrowMinimumHeight + std::max(0, chromeHeight));
}

std::array<QSize, 3> JournalWindow::ArrangementMinimums() {
  if (minimums_[0].isEmpty()) {
    const JournalArrangement shown = arrangement_;
    for (JournalArrangement arrangement : JournalArrangements) {
      Arrange(arrangement);
      // The parts' layouts take the move in from the inside out (each tells
      // the one around it that its size changed).
      for (QWidget* part :
           {static_cast<QWidget*>(graphs_), graphPart_, tablePart_, column_->widget()})
        part->layout()->activate();
      // A splitter has no layout of its own to say so.
      sideBySide_->updateGeometry();
      centralWidget()->layout()->activate();
      layout()->invalidate();
      layout()->activate();
      minimums_[static_cast<size_t>(arrangement)] =
          arrangement == JournalArrangement::Narrow ? NarrowMinimum() : layout()->minimumSize();
    }
    Arrange(shown);
    setMinimumSize(minimums_[static_cast<size_t>(JournalArrangement::Narrow)]);
  }
  return minimums_;
}

void JournalWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Arrange(ArrangementFor(event->size(), ArrangementMinimums()));
}

void JournalWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  QToolBar* tools = addToolBar(QStringLiteral("Файл"));
  fileBar_ = tools;
  tools->setMovable(false);
  auto add = [&](const char* text, const QKeySequence& key, void (JournalWindow::*slot)(),
                 bool onToolBar) {
    QAction* action = file->addAction(QString::fromUtf8(text));
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, slot);
    if (onToolBar) tools->addAction(action);
    return action;
  };
  add("&Создать", QKeySequence::New, &JournalWindow::New, true);
  add("&Открыть…", QKeySequence::Open, &JournalWindow::Open, true);
  QAction* save = file->addAction(QStringLiteral("&Сохранить"));
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, [this] { Save(); });
  tools->addAction(save);
  QAction* saveAs = file->addAction(QStringLiteral("Сохранить &как…"));
  saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(saveAs, &QAction::triggered, this, [this] { SaveAs(); });
  file->addSeparator();
  tools->addSeparator();
  add("&Экспорт CSV…", QKeySequence(), &JournalWindow::ExportCsv, true);
  print_ = add("&Печать…", QKeySequence::Print, &JournalWindow::Print, true);
  pdf_ = add("Сохранить &PDF…", QKeySequence(), &JournalWindow::ExportPdf, true);
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("&Закрыть журнал"));
  close->setShortcut(QKeySequence::Close);
  connect(close, &QAction::triggered, this, &QWidget::close);

  BuildEditMenu(tools);
  BuildSortMenu();
  // F10 opens the menus on every keyboard layout (their letters are
  // Cyrillic: Alt+Ф needs a Russian layout); the arrows go on from there.
  auto* menus = new QAction(this);
  menus->setShortcut(Qt::Key_F10);
  addAction(menus);
  connect(menus, &QAction::triggered, this,
          [this, file] { menuBar()->setActiveAction(file->menuAction()); });
}

void JournalWindow::BuildEditMenu(QToolBar* tools) {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
  QAction* undo = model_->History()->createUndoAction(this, QStringLiteral("&Отменить"));
  undo->setShortcuts(QKeySequence::Undo);
  QAction* redo = model_->History()->createRedoAction(this, QStringLiteral("&Повторить"));
  redo->setShortcuts(QKeySequence::Redo);  // Ctrl+Shift+Z and Ctrl+Y
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  QAction* remove = edit->addAction(QStringLiteral("&Удалить строки"));
  remove->setShortcut(QKeySequence::Delete);
  remove->setShortcutContext(Qt::WidgetShortcut);
  table_->addAction(remove);
  connect(remove, &QAction::triggered, this, &JournalWindow::DeleteSelectedRows);
  tools->addAction(remove);
  QAction* all = edit->addAction(QStringLiteral("&Выделить все строки"));
  all->setShortcut(QKeySequence::SelectAll);
  all->setShortcutContext(Qt::WidgetShortcut);
  table_->addAction(all);
  connect(all, &QAction::triggered, table_, &QTableView::selectAll);
}

void JournalWindow::BuildSortMenu() {
  // A column to sort by and a direction, as the headings' clicks give them,
  // for the keyboard; numbered, so that a digit picks one on any layout.
  QMenu* menu = menuBar()->addMenu(QStringLiteral("С&ортировка"));
  sortColumns_ = new QActionGroup(this);
  sortColumns_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int column = 0; column < JournalColumnCount; ++column) {
    QAction* action =
        menu->addAction(QStringLiteral("&%1 %2")
                            .arg(column + 1)
                            .arg(Text(ColumnTitle(static_cast<JournalColumn>(column)))));
    action->setCheckable(true);
    action->setData(column);
    sortColumns_->addAction(action);
    connect(action, &QAction::triggered, this, [this, column] {
      model_->sort(column, sortDescending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
      ShowSort();  // a column clicked again stays checked
    });
  }
  menu->addSeparator();
  auto* directions = new QActionGroup(this);
  sortAscending_ = menu->addAction(QStringLiteral("По &возрастанию"));
  sortDescending_ = menu->addAction(QStringLiteral("По &убыванию"));
  for (QAction* direction : {sortAscending_, sortDescending_}) {
    direction->setCheckable(true);
    directions->addAction(direction);
    connect(direction, &QAction::triggered, this, [this] {
      if (model_->SortColumn() >= 0)
        model_->sort(model_->SortColumn(),
                     sortDescending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
      ShowSort();
    });
  }
  sortAscending_->setChecked(true);
  connect(model_, &JournalTableModel::SortShown, this, &JournalWindow::ShowSort);
}

void JournalWindow::ShowSort() {
  // The heading's arrow and the menu's checks follow the order the rows
  // are in; setting the arrow must not sort again.
  const int column = model_->SortColumn();
  {
    const QSignalBlocker quiet(table_->horizontalHeader());
    table_->horizontalHeader()->setSortIndicator(column, model_->SortDirection());
  }
  table_->horizontalHeader()->viewport()->update();
  for (QAction* action : sortColumns_->actions()) action->setChecked(action->data() == column);
  if (column >= 0)
    (model_->SortDirection() == Qt::DescendingOrder ? sortDescending_ : sortAscending_)
        ->setChecked(true);
}

void JournalWindow::SetInstruments(LabInstruments* instruments) {
  if (instruments == nullptr || findChild<InstrumentsBar*>() != nullptr) return;
  addToolBarBreak();
  auto* bar = new InstrumentsBar(*instruments, this);
  bar->setMovable(false);
  addToolBar(bar);
  bar->FillMenu(menuBar()->addMenu(QStringLiteral("&Инструменты")));
  // A row more above the parts: every arrangement is measured again.
  minimums_ = {};
  setMinimumSize(NarrowMinimum());
  OrderTabs();
}

QWidget* JournalWindow::BuildTablePart() {
  auto* part = new QWidget(this);
  auto* layout = new QVBoxLayout(part);

  auto* who = new QFormLayout;
  pupil_ = new QLineEdit(part);
  class_ = new QLineEdit(part);
  pupil_->setMaxLength(static_cast<int>(MaxLengthOf(JournalText::Pupil)));
  class_->setMaxLength(static_cast<int>(MaxLengthOf(JournalText::Class)));
  who->addRow(QStringLiteral("Ф&амилия, имя:"), pupil_);
  who->addRow(QStringLiteral("&Класс:"), class_);
  layout->addLayout(who);

  table_ = new QTableView(part);
  table_->setModel(model_);
  auto* delegate = new ValueDelegate(table_);
  table_->setItemDelegate(delegate);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setAccessibleName(QStringLiteral("Таблица измерений"));
  // Tab goes on to the next part of the window; the arrows move between
  // cells, as in a spreadsheet's dialogs.
  table_->setTabKeyNavigation(false);
  // No order until the pupil clicks a heading: the rows stay as measured.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  // Each column as wide as its heading with the sort arrow beside it, or a
  // value such as "−100,25", so the whole table shows without scrolling
  // sideways; no measuring of the rows as they come.
  QHeaderView* header = table_->horizontalHeader();
  const QFontMetrics headerMetrics(header->font());
  const int valueWidth = table_->fontMetrics().horizontalAdvance(QStringLiteral("−100,25")) + 12;
  const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
  int tableWidth = 0;
  // The moment's longest word, with room for the picker's arrow.
  const int momentWidth =
      table_->fontMetrics().horizontalAdvance(Text(MomentText(StopMoment::Top))) + 36;
  for (int column = 0; column < JournalColumnCount; ++column) {
    const bool moment = IsMomentColumn(static_cast<JournalColumn>(column));
    const int width = std::max(
        moment ? momentWidth : valueWidth,
        headerMetrics.horizontalAdvance(model_->headerData(column, Qt::Horizontal).toString()) +
            3 * headerMargin + arrow + 2);
    header->resizeSection(column, width);
    tableWidth += width;
  }
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(true);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->verticalHeader()->setMinimumWidth(table_->fontMetrics().horizontalAdvance("000") + 8);
  table_->setMinimumWidth(tableWidth + table_->verticalHeader()->minimumWidth() +
                          table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
  layout->addWidget(table_, 1);
  connect(delegate, &ValueDelegate::ValueRefused, this, [this](const QString& message) {
    // After the editor has closed (see ValueDelegate). Modal to the
    // journal alone: the lab's flight and keys go on while it is up.
    QTimer::singleShot(0, this, [this, message] {
      auto* box =
          new QMessageBox(QMessageBox::Warning, CaptionText, message, QMessageBox::Ok, this);
      box->setTextFormat(Qt::PlainText);
      box->setAttribute(Qt::WA_DeleteOnClose);
      box->open();  // window modal
    });
  });

  summary_ = new QLabel(part);
  summary_->setWordWrap(true);
  // A stop of Tab, so that the keyboard reaches it (and a screen reader
  // reads it there), selectable and copied as any text.
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  summary_->setFocusPolicy(Qt::StrongFocus);
  summary_->setAccessibleName(QString::fromUtf8(texts::SummaryName));
  layout->addWidget(summary_);

  auto* conclusionsLabel = new QLabel(QStringLiteral("&Выводы:"), part);
  conclusions_ = new LimitedTextEdit(static_cast<int>(MaxLengthOf(JournalText::Conclusions)), part);
  connect(conclusions_, &LimitedTextEdit::LimitReached, this, [this] {
    statusBar()->showMessage(
        QStringLiteral("Выводы не длиннее %1 знаков: остальное не поместилось.")
            .arg(Text(GroupedCount(MaxLengthOf(JournalText::Conclusions)))));
  });
  conclusions_->setTabChangesFocus(true);
  conclusions_->setMaximumHeight(130);
  conclusionsLabel->setBuddy(conclusions_);
  layout->addWidget(conclusionsLabel);
  layout->addWidget(conclusions_);

  for (QLineEdit* field : {pupil_, class_})
    connect(field, &QLineEdit::textEdited, this, [this] { Changed(false); });
  connect(conclusions_, &QPlainTextEdit::textChanged, this, [this] {
    if (!loading_) Changed(false);
  });
  return part;
}

QWidget* JournalWindow::BuildGraphPart() {
  auto* part = new QWidget(this);
  auto* layout = new QVBoxLayout(part);
  graphs_ = new GraphPanel(Text(GraphsNoteText()), part);
  layout->addWidget(graphs_, 1);
  return part;
}

Journal JournalWindow::CurrentJournal() const {
  Journal journal;
  journal.pupil = pupil_->text().toStdString();
  journal.className = class_->text().toStdString();
  journal.conclusions = conclusions_->toPlainText().toStdString();
  journal.rows = model_->Rows();
  return journal;
}

void JournalWindow::SetJournal(const Journal& journal, const QString& path, bool modified) {
  loading_ = true;
  pupil_->setText(Text(journal.pupil));
  class_->setText(Text(journal.className));
  conclusions_->setPlainText(Text(journal.conclusions));
  model_->SetRows(journal.rows);  // redraws through Changed, no order shown
  loading_ = false;
  path_ = path;
  modified_ = modified;
  UpdateTitle();
  if (modified_) WriteRecoveryNow();
}

bool JournalWindow::OfferStop(double speed, double angle, double timeS,
                              std::optional<StopMoment> moment) {
  stopRow_ = QPersistentModelIndex();
  Measurement row;
  row.speed = speed;
  row.angle = angle;
  row.timeS = timeS;
  row.moment = moment;
  if (const std::optional<std::string> refusal = StopRefusal(row, model_->Rows().size())) {
    statusBar()->showMessage(Text(*refusal));
    return false;
  }
  model_->AppendRow(row);
  stopRow_ = model_->index(model_->rowCount() - 1, 0);
  stopValues_ = row;
  const QModelIndex range =
      model_->index(model_->rowCount() - 1, static_cast<int>(JournalColumn::Range));
  table_->setCurrentIndex(range);
  table_->scrollTo(range);
  // The pupil who turns to the journal types the range straight away. The
  // lab window keeps the keyboard until then.
  table_->setFocus();
  statusBar()->showMessage(Text(NewRowText(static_cast<size_t>(model_->rowCount()), row)));
  return true;
}

bool JournalWindow::FollowStep(double speed, double angle, double timeS, StopMoment moment) {
  if (!stopRow_.isValid()) return false;
  const int at = stopRow_.row();
  const Measurement& now = model_->Rows()[static_cast<size_t>(at)];
  // The pupil's own changes win: a row whose launch, time or moment was
  // changed by hand is the pupil's from then on.
  const bool untouched = now.speed == stopValues_.speed && now.angle == stopValues_.angle &&
                         now.timeS == stopValues_.timeS && now.moment == stopValues_.moment;
  if (!untouched || !SameValue(speed, now.speed) || !SameValue(angle, now.angle) ||
      CheckValue(Quantity::Time, timeS)) {
    stopRow_ = QPersistentModelIndex();
    return false;
  }
  model_->SetTimeAndMoment(at, timeS, moment);
  stopValues_.timeS = timeS;
  stopValues_.moment = moment;
  statusBar()->showMessage(Text(StepRowText(static_cast<size_t>(at) + 1, timeS, moment)));
  return true;
}

void JournalWindow::Changed(bool rowsChanged) {
  if (rowsChanged) {
    graphs_->Show(CurrentJournal());
    UpdateSummary();
  }
  if (loading_) return;
  modified_ = true;
  givenUp_ = false;  // the work goes on
  UpdateTitle();
  // A row is written down at once; typing is copied when it pauses.
  if (rowsChanged) {
    recoveryTimer_->stop();
    WriteRecoveryNow();
  } else {
    recoveryTimer_->start();
  }
}

void JournalWindow::WriteRecoveryNow() {
  recoveryTimer_->stop();
  if (!modified_) return;
  // Any of the pupil's work has a copy: the texts alone too.
  const Journal journal = CurrentJournal();
  if (journal.Empty())
    recovery_->Remove();
  else
    recovery_->Write(journal);
}

void JournalWindow::WaitForRecoveryCopy() {
  if (recoveryTimer_->isActive()) WriteRecoveryNow();
  recovery_->Wait();
}

Journal JournalWindow::JournalWithTheCellBeingEdited() const {
  Journal journal = CurrentJournal();
  const QModelIndex cell = table_->currentIndex();
  if (!cell.isValid() || IsDeviationColumn(static_cast<JournalColumn>(cell.column())))
    return journal;
  // The delegate's editor is the viewport's one line field, shown while the
  // cell is edited.
  for (const QLineEdit* editor : table_->viewport()->findChildren<QLineEdit*>()) {
    if (!editor->isVisible()) continue;
    const Quantity q = ColumnQuantity(static_cast<JournalColumn>(cell.column()));
    const ValueInput input = ReadValueText(q, editor->text().toStdString());
    if (input.accepted) SetValue(journal.rows.at(static_cast<size_t>(cell.row())), q, input.value);
    break;
  }
  return journal;
}

QString JournalWindow::WriteRecoveryCopyNow() {
  recoveryTimer_->stop();
  if (!modified_) return {};
  const Journal journal = JournalWithTheCellBeingEdited();
  if (givenUp_ || journal.Empty()) {
    recovery_->Remove();
    recovery_->Wait();
    return {};
  }
  return recovery_->WriteNow(journal);
}

void JournalWindow::TakeRecoveryCopy(RecoveryCopy copy) { recovery_->TakeOver(std::move(copy)); }

QString JournalWindow::RecoveryCopyPath() {
  WaitForRecoveryCopy();
  return recovery_->Path();
}

void JournalWindow::UpdateTitle() {
  QString title = CaptionText;
  if (!path_.isEmpty()) title += QStringLiteral(" — ") + QFileInfo(path_).fileName();
  setWindowTitle(title + QStringLiteral("[*]"));
  setWindowModified(modified_);
}

void JournalWindow::UpdateSummary() { summary_->setText(Text(SummaryText(CurrentJournal()))); }

void JournalWindow::ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, CaptionText, message, QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool JournalWindow::MayDiscard() {
  if (!modified_ || CurrentJournal().Empty()) return true;
  QMessageBox box(QMessageBox::Warning, CaptionText,
                  QStringLiteral("В журнале есть несохранённые изменения. Сохранить их?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save: return Save();
    case QMessageBox::Discard: givenUp_ = true; return true;
    default: return false;
  }
}

void JournalWindow::Discard() {
  recovery_->Remove();
  SetJournal(Journal{}, QString(), false);
  givenUp_ = false;
}

void JournalWindow::closeEvent(QCloseEvent* event) {
  if (!MayDiscard()) {
    event->ignore();
    return;
  }
  if (givenUp_) Discard();
  event->accept();
}

void JournalWindow::New() {
  if (MayDiscard()) Discard();
}

void JournalWindow::Open() {
  if (!MayDiscard()) return;
  // The journal on screen goes only once another one is read in its place.
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Открыть журнал"), QFileInfo(path_).absolutePath(), JournalFileFilter());
  if (!path.isEmpty()) OpenFile(path);
}

bool JournalWindow::OpenFile(const QString& path) {
  const LoadResult result = LoadJournal(path);
  if (!result.journal) {
    ShowError(result.error);
    return false;
  }
  recovery_->Remove();
  SetJournal(*result.journal, path, false);
  fileDigest_ = result.digest;
  givenUp_ = false;
  statusBar()->showMessage(QStringLiteral("Журнал открыт: %1").arg(QFileInfo(path).fileName()));
  return true;
}

bool JournalWindow::FileChangedOnDisk() const {
  // A file gone holds nothing another program wrote: it is written anew.
  if (!QFileInfo::exists(path_)) return false;
  return FileDigest(path_) != fileDigest_;
}

bool JournalWindow::Save() {
  if (path_.isEmpty()) return SaveAs();
  if (FileChangedOnDisk()) {
    QMessageBox box(QMessageBox::Warning, CaptionText,
                    QStringLiteral("Файл «%1» изменился после того, как журнал был открыт или "
                                   "сохранён: его изменила другая программа. Записать журнал "
                                   "поверх него? Изменения в файле пропадут.")
                        .arg(QFileInfo(path_).fileName()),
                    QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Записать поверх"));
    box.button(QMessageBox::SaveAll)->setText(QStringLiteral("Сохранить как…"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::SaveAll);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Save: break;
      case QMessageBox::SaveAll: return SaveAs();
      default: return false;
    }
  }
  return SaveTo(path_);
}

bool JournalWindow::SaveAs() {
  const QString path =
      WithSuffix(QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить журнал"), path_,
                                              JournalFileFilter()),
                 QString::fromLatin1(JournalSuffix));
  return !path.isEmpty() && SaveTo(path);
}

bool JournalWindow::SaveTo(const QString& path) {
  QByteArray digest;
  const QString error = SaveJournal(CurrentJournal(), path, &digest);
  if (!error.isEmpty()) {
    ShowError(error);
    return false;
  }
  path_ = path;
  fileDigest_ = digest;
  modified_ = false;
  recoveryTimer_->stop();
  recovery_->Remove();
  UpdateTitle();
  statusBar()->showMessage(QStringLiteral("Журнал сохранён: %1").arg(QFileInfo(path).fileName()));
  return true;
}

QString JournalWindow::AskExportPath(const QString& caption, const QString& suffix,
                                     const QString& filter) {
  // The journal's own file name, with the export's suffix in place of its own.
  QString suggested = path_;
  if (suggested.endsWith(QLatin1String(JournalSuffix)))
    suggested.chop(static_cast<int>(qstrlen(JournalSuffix)));
  return WithSuffix(
      QFileDialog::getSaveFileName(this, caption,
                                   suggested.isEmpty() ? QString() : suggested + suffix, filter),
      suffix);
}

bool JournalWindow::ReportExport(const QString& error, const QString& done, const QString& path) {
  if (!error.isEmpty()) {
    ShowError(error);
    return false;
  }
  statusBar()->showMessage(done.arg(QFileInfo(path).fileName()));
  return true;
}

void JournalWindow::ExportCsv() {
  const QString path = AskExportPath(QStringLiteral("Экспорт таблицы в CSV"),
                                     QStringLiteral(".csv"), QStringLiteral("Таблица CSV (*.csv)"));
  if (!path.isEmpty()) ExportCsvTo(path);
}

bool JournalWindow::ExportCsvTo(const QString& path) {
  return ReportExport(lab::journal::ExportCsv(CurrentJournal(), QLocale(), path),
                      QStringLiteral("Таблица сохранена: %1"), path);
}

void JournalWindow::ExportPdf() {
  const QString path =
      AskExportPath(QStringLiteral("Сохранить отчёт в PDF"), QStringLiteral(".pdf"),
                    QStringLiteral("Документ PDF (*.pdf)"));
  if (!path.isEmpty()) ExportPdfTo(path);
}

bool JournalWindow::ExportPdfTo(const QString& path) {
  return ReportExport(lab::journal::ExportPdf(CurrentJournal(), QLocale(), path),
                      QStringLiteral("Отчёт сохранён: %1"), path);
}

void JournalWindow::Print() {
  const QString error = PrintReport(CurrentJournal(), QLocale(), this);
  if (!error.isEmpty()) ShowError(error);
}

void JournalWindow::DeleteSelectedRows() {
  // The selection's ranges, not its cells: Ctrl+A on 10 000 rows is one
  // range of 80 000 cells.
  std::vector<int> rows;
  for (const QItemSelectionRange& range : table_->selectionModel()->selection())
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  if (rows.empty() && table_->currentIndex().isValid())
    rows.push_back(table_->currentIndex().row());
  model_->RemoveRowsAt(std::move(rows));
}

}  // namespace lab::journal
