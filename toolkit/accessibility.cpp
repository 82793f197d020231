#include "toolkit/accessibility.h"

#include <functional>

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"

namespace lab {

namespace {

// The object a list of labels hangs on: a child of the labels' parent that
// is not a widget, so that it neither paints nor takes events.
class LabelList : public QObject {
 public:
  LabelList(QWidget* parent, const QString& name, std::span<TLabel* const> items)
      : QObject(parent), name_(name) {
    for (TLabel* item : items) items_.append(item);
  }

  const QString& Name() const { return name_; }
  // The items still there, in their order.
  QList<TLabel*> Items() const {
    QList<TLabel*> items;
    for (const QPointer<TLabel>& item : items_)
      if (item) items.append(item.data());
    return items;
  }
  bool Holds(const QObject* object) const {
    for (const QPointer<TLabel>& item : items_)
      if (item.data() == object) return true;
    return false;
  }

  // The list that `widget` is an item of, if any.
  static LabelList* Of(const QWidget* widget) {
    const QObject* parent = widget->parent();
    if (parent == nullptr) return nullptr;
    for (QObject* sibling : parent->children()) {
      auto* list = dynamic_cast<LabelList*>(sibling);
      if (list && list->Holds(widget)) return list;
    }
    return nullptr;
  }

 private:
  QString name_;
  QList<QPointer<TLabel>> items_;
};

// The children a screen reader sees under a widget: its child widgets in
// their order (not windows of their own), with the items of a list replaced
// by the list, where its first item stands.
QList<QObject*> AccessibleChildren(const QWidget* widget) {
  QList<QObject*> children;
  for (QObject* object : widget->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow()) continue;
    if (LabelList* list = LabelList::Of(child)) {
      if (!children.contains(list)) children.append(list);
    } else {
      children.append(child);
    }
  }
  return children;
}

// A control of ours: its children as above, and a list for its parent when
// it is one of the list's items.
class ControlAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(AccessibleChildren(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QObject*> children = AccessibleChildren(widget());
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(AccessibleChildren(widget()).indexOf(child->object()));
  }
  QAccessibleInterface* parent() const override {
    if (LabelList* list = LabelList::Of(widget()))
      return QAccessible::queryAccessibleInterface(list);
    return QAccessibleWidget::parent();
  }
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    return t == QAccessible::Name ? AccessibleName(text) : text;
  }

 protected:
  // The press action, first among the widget's own, for a control that runs
  // `handler` when pressed.
  QStringList ActionNames(const std::function<void()>& handler) const {
    QStringList names = QAccessibleWidget::actionNames();
    if (handler) names.prepend(pressAction());
    return names;
  }
  void DoAction(const QString& name, const std::function<void()>& handler) {
    if (name != pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    if (handler && widget()->isEnabled() && widget()->isVisible()) TApplication::Guard(handler);
  }
};

class FormAccessible : public ControlAccessible {
 public:
  explicit FormAccessible(TForm* form) : ControlAccessible(form, QAccessible::Window) {}
};

// A panel: a push button when it runs a handler on a click, else a plain
// container.
class PanelAccessible : public ControlAccessible {
 public:
  explicit PanelAccessible(TPanel* panel) : ControlAccessible(panel) {}

  QAccessible::Role role() const override {
    return Panel().OnClick ? QAccessible::Button : QAccessible::Client;
  }
  QStringList actionNames() const override { return ActionNames(Panel().OnClick); }
  void doAction(const QString& name) override { DoAction(name, Panel().OnClick); }

 private:
  TPanel& Panel() const { return *static_cast<TPanel*>(widget()); }
};

// A label: a list item in a list; else a push button when a click runs a
// handler and the keyboard reaches it; else a static text. Its name is its
// text, unless it has a name of its own.
class LabelAccessible : public ControlAccessible {
 public:
  explicit LabelAccessible(TLabel* label) : ControlAccessible(label) {}

  QAccessible::Role role() const override {
    if (LabelList::Of(widget())) return QAccessible::ListItem;
    if (Label().OnClick && widget()->focusPolicy() != Qt::NoFocus) return QAccessible::Button;
    return QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return AccessibleName(Label().text());
    return ControlAccessible::text(t);
  }
  QStringList actionNames() const override { return ActionNames(Label().OnClick); }
  void doAction(const QString& name) override { DoAction(name, Label().OnClick); }

 private:
  TLabel& Label() const { return *static_cast<TLabel*>(widget()); }
};

// A picture, named by its accessible name.
class ImageAccessible : public ControlAccessible, public QAccessibleImageInterface {
 public:
  explicit ImageAccessible(TImage* image) : ControlAccessible(image, QAccessible::Graphic) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
    return ControlAccessible::interface_cast(t);
  }
  QString imageDescription() const override { return text(QAccessible::Name); }
  QSize imageSize() const override { return widget()->size(); }
  QPoint imagePosition() const override { return rect().topLeft(); }
};

// The list itself: no widget of its own, its place is its items' box.
class ListAccessible : public QAccessibleObject {
 public:
  explicit ListAccessible(LabelList* list) : QAccessibleObject(list) {}

  QAccessible::Role role() const override { return QAccessible::List; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? AccessibleName(List().Name()) : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    for (TLabel* item : List().Items())
      if (item->isVisible()) state.invisible = false;
    return state;
  }
  QRect rect() const override {
    QRect box;
    for (TLabel* item : List().Items())
      if (item->isVisible()) box |= QRect(item->mapToGlobal(QPoint(0, 0)), item->size());
    return box;
  }
  QWindow* window() const override {
    QAccessibleInterface* up = parent();
    return up ? up->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(List().parent());
  }
  int childCount() const override { return static_cast<int>(List().Items().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<TLabel*> items = List().Items();
    if (index < 0 || index >= items.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(items[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(List().Items().indexOf(dynamic_cast<TLabel*>(child->object())));
  }

 private:
  LabelList& List() const { return *static_cast<LabelList*>(object()); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* list = dynamic_cast<LabelList*>(object)) return new ListAccessible(list);
  if (auto* form = dynamic_cast<TForm*>(object)) return new FormAccessible(form);
  if (auto* panel = dynamic_cast<TPanel*>(object)) return new PanelAccessible(panel);
  if (auto* label = dynamic_cast<TLabel*>(object)) return new LabelAccessible(label);
  if (auto* image = dynamic_cast<TImage*>(object)) return new ImageAccessible(image);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  // Factories installed later are asked first: ours comes before Qt's own.
  QAccessible::removeFactory(Factory);
  QAccessible::installFactory(Factory);
}

QString AccessibleName(const QString& text) {
  QString name = text;
  name.remove(QChar(0x2060));  // word joiner
  return name.simplified();
}

void GroupAsList(const QString& name, std::span<TLabel* const> items) {
  if (items.empty()) return;
  new LabelList(items.front()->parentWidget(), name, items);
}

}  // namespace lab
