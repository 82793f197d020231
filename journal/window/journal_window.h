#pragma once
// The lab journal's window: the table of rows (each «стоп» of the lab offers
// one), the four graphs over the theory, the mean deviations, the pupil's
// name, class and conclusions, and the file: new, open, save, save as, CSV,
// print and PDF. Its title starts with «Журнал измерений».

#include <QByteArray>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "journal/file/recovery_copy.h"
#include "journal/model/journal.h"
#include "journal/window/journal_placement.h"
#include "journal/window/limited_text_edit.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class QTableView;
class QTimer;
class QToolBar;

namespace lab {
class LabInstruments;
}

namespace lab::journal {

class GraphPanel;
class JournalTableModel;
class RecoveryWriter;

class JournalWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit JournalWindow(QWidget* parent = nullptr);
  ~JournalWindow() override;

  // The lab window's instruments get a tool bar of their own here (once;
  // null leaves the window without it).
  void SetInstruments(LabInstruments* instruments);

  Journal CurrentJournal() const;
  // Shows a journal: one read from `path`, or a restored copy (no path,
  // unsaved).
  void SetJournal(const Journal& journal, const QString& path, bool modified);
  bool Modified() const { return modified_; }
  QString FilePath() const { return path_; }

  // A «стоп» of the lab: a new row with its Vo, α, t and moment (none: as
  // its values will tell), L and H left for the pupil; its L cell becomes
  // the current one. A stop outside the rows' limits adds no row, and the
  // status bar says why. Returns whether a row was added.
  bool OfferStop(double speed, double angle, double timeS,
                 std::optional<StopMoment> moment = std::nullopt);
  // Single ticks stepped after that stop: the row it added takes their time
  // and moment (L and H stay the pupil's), and the status bar says so; not
  // once the row is gone, or the pupil has changed its Vo, α, t or moment.
  // Returns whether the row followed.
  bool FollowStep(double speed, double angle, double timeS, StopMoment moment);

  // The file commands without their dialogs. Each failure shows its Russian
  // message in a box and leaves the journal as it was.
  bool OpenFile(const QString& path);
  bool SaveTo(const QString& path);
  bool ExportCsvTo(const QString& path);
  bool ExportPdfTo(const QString& path);
  // Saves to the journal's file, or asks for one.
  bool Save();
  bool SaveAs();

  // Unsaved changes ask «save / don't save / cancel»; true when the work may
  // go (nothing unsaved, saved now, or given up), false to go back to it.
  // Nothing is discarded here: the caller discards once the action that
  // replaces the journal has really happened (a file chosen and read, a new
  // journal made, the window or the program closed).
  bool MayDiscard();
  // The pupil answered «Не сохранять» and has changed nothing since.
  bool GivenUp() const { return givenUp_; }
  // Empties the journal and removes its recovery copy.
  void Discard();

  // For the program's last moments (a signal to end, the desktop session's
  // end): writes the recovery copy now, on this thread, with what was typed
  // in the last moments and the cell still being edited; a journal given up
  // has its copy removed instead. Returns "" or the failure.
  QString WriteRecoveryCopyNow();

  // Returns once the recovery copy of every change so far is written (or
  // removed); the copies are written in the background.
  void WaitForRecoveryCopy();
  // The copy a restored journal came from becomes this window's own; call
  // before SetJournal shows that journal.
  void TakeRecoveryCopy(RecoveryCopy copy);
  // This window's recovery copy, once it has one ("" before).
  QString RecoveryCopyPath();

  // The parts the pupil works with.
  QTableView* Table() const { return table_; }
  JournalTableModel* Model() const { return model_; }
  GraphPanel* Graphs() const { return graphs_; }
  QLabel* Summary() const { return summary_; }
  QLineEdit* PupilField() const { return pupil_; }
  QLineEdit* ClassField() const { return class_; }
  QPlainTextEdit* ConclusionsField() const { return conclusions_; }
  QAction* PrintAction() const { return print_; }

  // How the parts stand: see journal_placement.h. A resize takes the widest
  // arrangement that fits.
  void Arrange(JournalArrangement arrangement);
  JournalArrangement Arrangement() const { return arrangement_; }
  // The smallest client size of each arrangement, in the order of
  // JournalArrangements (measured once, by arranging the parts each way).
  std::array<QSize, 3> ArrangementMinimums();
  QSize NarrowMinimum();
  void OrderTabs();
  // The size the journal takes where it has room.
  static constexpr QSize PreferredSize{1180, 720};
  QAction* PdfAction() const { return pdf_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenu();
  void BuildEditMenu(QToolBar* tools);
  void BuildSortMenu();
  void ShowSort();
  QWidget* BuildTablePart();
  QWidget* BuildGraphPart();
  // After any change of the rows or texts: graphs, summary, title, copy.
  void Changed(bool rowsChanged);
  void WriteRecoveryNow();
  // The journal with the value typed into the cell being edited (if it is
  // one the cell takes), which the table takes only when the editor closes.
  Journal JournalWithTheCellBeingEdited() const;
  // The file was changed on disk (by another program) since the journal
  // was opened from it or saved to it.
  bool FileChangedOnDisk() const;
  void UpdateTitle();
  void UpdateSummary();
  void ShowError(const QString& message);
  void New();
  void Open();
  void ExportCsv();
  void ExportPdf();
  // The file an export goes to, asked with the journal's name suggested;
  // empty when the pupil cancels.
  QString AskExportPath(const QString& caption, const QString& suffix, const QString& filter);
  // An export's end: its error in a box (false), or `done` with the file's
  // name (%1) in the status bar.
  bool ReportExport(const QString& error, const QString& done, const QString& path);
  void Print();
  void DeleteSelectedRows();

  // The one-column arrangement is at least this high: a few rows of the
  // table, the rest scrolls.
  static constexpr int NarrowMinimumHeight = 240;

  JournalTableModel* model_ = nullptr;
  QWidget* tablePart_ = nullptr;
  QWidget* graphPart_ = nullptr;
  QSplitter* sideBySide_ = nullptr;
  QScrollArea* column_ = nullptr;
  QToolBar* fileBar_ = nullptr;
  JournalArrangement arrangement_ = JournalArrangement::Wide;
  std::array<QSize, 3> minimums_{};
  QTableView* table_ = nullptr;
  GraphPanel* graphs_ = nullptr;
  QLabel* summary_ = nullptr;
  QLineEdit* pupil_ = nullptr;
  QLineEdit* class_ = nullptr;
  LimitedTextEdit* conclusions_ = nullptr;
  QAction* print_ = nullptr;
  QAction* pdf_ = nullptr;
  QActionGroup* sortColumns_ = nullptr;
  QAction* sortAscending_ = nullptr;
  QAction* sortDescending_ = nullptr;
  QTimer* recoveryTimer_ = nullptr;  // a copy after typing pauses
  RecoveryWriter* recovery_ = nullptr;
  // The row the last stop added, while single ticks may still measure it,
  // with what it holds from the lab.
  QPersistentModelIndex stopRow_;
  Measurement stopValues_;
  QString path_;
  QByteArray fileDigest_;  // of path_'s bytes as read or written
  bool modified_ = false;
  bool givenUp_ = false;
  bool loading_ = false;  // SetJournal fills the fields: no change of the pupil's
};

}  // namespace lab::journal
