#pragma once
// What a screen reader gets from our controls, through Qt's accessibility
// interfaces: the window is a window, a panel or label that runs a handler
// when pressed is a push button with a press action, labels grouped as a
// list are its items, a picture is a graphic, and every name reads as words,
// without the runs of spaces the layout uses to place its texts.

#include <QString>
#include <span>

namespace lab {

class TLabel;

// Installs the interfaces for our controls; call once, after the
// QApplication is made and before the first window is.
void InstallAccessibleInterfaces();

// A text as a screen reader should hear it: runs of spaces, no-break spaces
// and line breaks become one space, word joiners go, and the ends are
// trimmed.
QString AccessibleName(const QString& text);

// Presents the labels, all children of one parent, as one list named
// `name`: it stands among the parent's children where the first label
// stands, and its items are the labels in the order given. Nothing on the
// screen changes.
void GroupAsList(const QString& name, std::span<TLabel* const> items);

}  // namespace lab
