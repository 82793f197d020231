// Reads the real program's AT-SPI tree, as a screen reader does, from the
// accessibility bus of the current D-Bus session, and checks what a reader
// hears: the window is a frame, the theory's «OK» a push button with a press
// action, the two pictures graphics with their names, the procedure's steps
// the nine items of one list, and no name with the layout's runs of spaces.
// With the argument `journal`, the journal's window shown with the rows of
// atspi_tree_test.sh's recovery copy: a frame, its table's cells named by
// quantity and unit (a blank one too), the four charts charts with their
// titles and descriptions, the summary named. Run by atspi_tree_test.sh with
// the program already started; exits 1 with the tree printed when a check
// fails (a further argument prints it always).

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <vector>

namespace {

// An accessible object on the bus: its service and object path.
struct Ref {
  QString service;
  QDBusObjectPath path;
};
QDBusArgument& operator<<(QDBusArgument& arg, const Ref& ref) {
  arg.beginStructure();
  arg << ref.service << ref.path;
  arg.endStructure();
  return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, Ref& ref) {
  arg.beginStructure();
  arg >> ref.service >> ref.path;
  arg.endStructure();
  return arg;
}

// An action: its name, description and key binding.
struct Action {
  QString name, description, keys;
};
QDBusArgument& operator<<(QDBusArgument& arg, const Action& a) {
  arg.beginStructure();
  arg << a.name << a.description << a.keys;
  arg.endStructure();
  return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, Action& a) {
  arg.beginStructure();
  arg >> a.name >> a.description >> a.keys;
  arg.endStructure();
  return arg;
}

}  // namespace

Q_DECLARE_METATYPE(Ref)
Q_DECLARE_METATYPE(Action)

namespace {

const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

struct Node {
  Ref ref;
  int depth = 0;
  int parent = -1;
  QString role, name, description;
  QStringList actions;
  std::vector<int> children;
};

class Tree {
 public:
  explicit Tree(QDBusConnection bus) : bus_(bus) {}

  // A method call without introspection (QDBusInterface would introspect
  // every object and keep what it learns).
  QDBusMessage Call(const Ref& ref, const QString& interface, const QString& method,
                    const QVariantList& arguments = {}) const {
    QDBusMessage message =
        QDBusMessage::createMethodCall(ref.service, ref.path.path(), interface, method);
    message.setArguments(arguments);
    return bus_.call(message);
  }

  QString Name(const Ref& ref) const {
    return QDBusReply<QDBusVariant>(Call(ref, QStringLiteral("org.freedesktop.DBus.Properties"),
                                         QStringLiteral("Get"),
                                         {AccessibleInterface, QStringLiteral("Name")}))
        .value()
        .variant()
        .toString();
  }

  QList<Ref> Children(const Ref& ref) {
    QDBusReply<QList<Ref>> reply = Call(ref, AccessibleInterface, QStringLiteral("GetChildren"));
    return reply.isValid() ? reply.value() : QList<Ref>{};
  }

  void Walk(const Ref& ref, int depth, int parent) {
    Node node;
    node.ref = ref;
    node.depth = depth;
    node.parent = parent;
    node.role =
        QDBusReply<QString>(Call(ref, AccessibleInterface, QStringLiteral("GetRoleName"))).value();
    node.name = Name(ref);
    node.description =
        QDBusReply<QDBusVariant>(Call(ref, QStringLiteral("org.freedesktop.DBus.Properties"),
                                      QStringLiteral("Get"),
                                      {AccessibleInterface, QStringLiteral("Description")}))
            .value()
            .variant()
            .toString();
    const QStringList interfaces =
        QDBusReply<QStringList>(Call(ref, AccessibleInterface, QStringLiteral("GetInterfaces")))
            .value();
    if (interfaces.contains(QStringLiteral("org.a11y.atspi.Action"))) {
      const QDBusReply<QList<Action>> actions =
          Call(ref, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("GetActions"));
      for (const Action& a : actions.value()) node.actions << a.name;
    }
    const int index = static_cast<int>(nodes.size());
    nodes.push_back(node);
    if (parent >= 0) nodes[parent].children.push_back(index);
    if (depth > 12) return;
    for (const Ref& child : Children(ref)) Walk(child, depth + 1, index);
  }

  void Print() const {
    for (const Node& n : nodes)
      std::printf("%*s%s \"%s\"%s%s\n", 2 * n.depth, "", qPrintable(n.role), qPrintable(n.name),
                  n.actions.isEmpty() ? "" : " actions: ", qPrintable(n.actions.join(',')));
  }

  std::vector<Node> nodes;

 private:
  QDBusConnection bus_;
};

int failures = 0;
void Check(bool ok, const QString& what) {
  if (ok) return;
  ++failures;
  std::printf("atspi: %s\n", qPrintable(what));
}

const Node* Named(const Tree& tree, const QString& name) {
  for (const Node& n : tree.nodes)
    if (n.name == name) return &n;
  return nullptr;
}

}  // namespace

namespace {
int Run(QDBusConnection bus);
bool verbose = false;
bool journal = false;
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  journal = argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("journal");
  verbose = argc > (journal ? 2 : 1);  // a further argument: print the tree even when right
  qDBusRegisterMetaType<Ref>();
  qDBusRegisterMetaType<QList<Ref>>();
  qDBusRegisterMetaType<Action>();
  qDBusRegisterMetaType<QList<Action>>();

  const QDBusReply<QString> address =
      QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
          QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
          QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
  if (!address.isValid()) {
    std::printf("atspi: no accessibility bus: %s\n", qPrintable(address.error().message()));
    return 1;
  }
  const int failed = Run(QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y")));
  QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
  return failed;
}

namespace {

void CheckLab(const Tree& tree) {
  const QString caption = QStringLiteral("ДВИЖЕНИЕ ТЕЛА, БРОШЕННОГО ПОД УГЛОМ К ГОРИЗОНТУ");
  const Node* window = Named(tree, caption);
  Check(window && window->role == QStringLiteral("frame") && window->depth == 1,
        QStringLiteral("the window is no frame under the application"));

  const Node* ok = Named(tree, QStringLiteral("OK"));
  Check(ok && ok->role == QStringLiteral("push button"),
        QStringLiteral("the theory's «OK» is no push button"));
  Check(ok && ok->actions.contains(QStringLiteral("press"), Qt::CaseInsensitive),
        QStringLiteral("the theory's «OK» has no press action"));

  for (const char* picture : {"Старинная пушка", "Портрет Исаака Ньютона"}) {
    const Node* n = Named(tree, QString::fromUtf8(picture));
    Check(n && n->role == QStringLiteral("graphic"),  // Qt's name for ATSPI_ROLE_IMAGE
          QString::fromUtf8(picture) + QStringLiteral(" is no picture"));
  }

  const Node* list = nullptr;
  for (const Node& n : tree.nodes)
    if (n.role == QStringLiteral("list") && n.name == QStringLiteral("ХОД РАБОТЫ")) list = &n;
  Check(list != nullptr, QStringLiteral("no list «ХОД РАБОТЫ»"));
  if (list) {
    Check(list->children.size() == 9, QStringLiteral("the list has not nine items"));
    for (std::size_t i = 0; i < list->children.size(); ++i) {
      const Node& item = tree.nodes[list->children[i]];
      Check(item.role == QStringLiteral("list item") &&
                item.name.startsWith(QString::number(i + 1) + QStringLiteral(". ")),
            QStringLiteral("item %1 is %2 \"%3\"").arg(i + 1).arg(item.role, item.name));
    }
  }
}

// The journal as atspi_tree_test.sh shows it: its recovery copy's rows are
// 40 cm/s at 45° (L 19,5, H 4,7) and at 30° (L 16,5, no H).
void CheckJournal(const Tree& tree) {
  const Node* frame = nullptr;
  for (const Node& n : tree.nodes)
    if (n.role == QStringLiteral("frame") && n.name.startsWith(QStringLiteral("Журнал измерений")))
      frame = &n;
  Check(frame != nullptr && frame->depth == 1, QStringLiteral("the journal is no frame"));

  const Node* table = Named(tree, QStringLiteral("Таблица измерений"));
  Check(table && table->role == QStringLiteral("table"), QStringLiteral("no table of rows"));
  // Each cell as a screen reader asks for it, by row and column.
  struct CellCase {
    int row, column;
    const char* name;
  } cells[] = {{0, 0, "Vo = 40 см/с"}, {1, 1, "α = 30°"},    {0, 3, "Момент: падение"},
               {0, 4, "L = 19,5 см"},  {0, 5, "H = 4,7 см"}, {1, 5, "H не измерена"},
               {0, 7, "ΔL = +1,6 %"}};
  for (const CellCase& c : cells) {
    if (table == nullptr) break;
    const QDBusReply<Ref> cell = tree.Call(table->ref, QStringLiteral("org.a11y.atspi.Table"),
                                           QStringLiteral("GetAccessibleAt"), {c.row, c.column});
    const QString name = cell.isValid() ? tree.Name(cell.value()) : QString();
    Check(name == QString::fromUtf8(c.name),
          QStringLiteral("the cell at row %1, column %2 is \"%3\", not «%4»")
              .arg(c.row)
              .arg(c.column)
              .arg(name, QString::fromUtf8(c.name)));
  }

  int charts = 0;
  for (const Node& n : tree.nodes) {
    if (n.role != QStringLiteral("chart")) continue;
    ++charts;
    Check(n.name.startsWith(QStringLiteral("Зависимость ")),
          QStringLiteral("a chart named \"%1\"").arg(n.name));
    Check(n.description.contains(QStringLiteral("теория: наибольш")),
          QStringLiteral("the chart «%1» is described as \"%2\"").arg(n.name, n.description));
  }
  Check(charts == 4, QStringLiteral("%1 charts, not four").arg(charts));
  const Node* range = nullptr;
  for (const Node& n : tree.nodes)
    if (n.role == QStringLiteral("chart") &&
        n.name.startsWith(QStringLiteral("Зависимость дальности полёта L от угла")))
      range = &n;
  Check(range && range->description.startsWith(
                     QStringLiteral("2 точки: при 45° — 19,5 см; при 30° — 16,5 см")),
        QStringLiteral("L(α) does not list its points"));

  const Node* summary = Named(tree, QStringLiteral("Среднее отклонение от теории"));
  Check(summary != nullptr, QStringLiteral("the summary is not named"));
}

// The tree is complete once the last thing the window builds is on the bus:
// for the lab, the procedure's nine steps (made after its first frame); for
// the journal, its four charts (made when it is first shown).
bool Complete(const Tree& tree) {
  int charts = 0;
  for (const Node& n : tree.nodes) {
    if (!journal && n.role == QStringLiteral("list") && n.name == QStringLiteral("ХОД РАБОТЫ") &&
        n.children.size() == 9)
      return true;
    if (n.role == QStringLiteral("chart")) ++charts;
  }
  return journal && charts == 4;
}

// How long the program may take to put its tree on the bus before the
// check goes on with what is there: far beyond a busy machine's start-up,
// only so that a fault ends with the tree printed.
constexpr qint64 HangBoundMs = 180'000;

int Run(QDBusConnection bus) {
  // The program registers with the registry once its window is up; its
  // frame is then a child of its application object.
  const Ref registry{QStringLiteral("org.a11y.atspi.Registry"),
                     QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
  QList<Ref> apps;
  Tree tree(bus);
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    apps = tree.Children(registry);
    tree = Tree(bus);
    if (!apps.isEmpty()) tree.Walk(apps.front(), 0, -1);
    if (Complete(tree) || waited.elapsed() > HangBoundMs) break;
    QThread::msleep(100);
  }
  if (apps.isEmpty()) {
    std::printf("atspi: no application on the accessibility bus\n");
    return 1;
  }
  if (journal)
    CheckJournal(tree);
  else
    CheckLab(tree);

  for (const Node& n : tree.nodes)
    Check(!n.name.contains(QStringLiteral("  ")) && n.name == n.name.trimmed(),
          QStringLiteral("a name with the layout's spaces: \"%1\"").arg(n.name));

  if (failures > 0 || verbose) tree.Print();
  if (failures == 0)
    std::printf("atspi tree ok: %d objects\n", static_cast<int>(tree.nodes.size()));
  return failures == 0 ? 0 : 1;
}

}  // namespace
