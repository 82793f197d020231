#pragma once
// The lines a word-wrapping label of the window shows, as QLabel lays out
// its plain text: the text's line breaks as line separators, the words
// wrapped at the label's width. For the table the web page sets its texts
// from (texts/laid_out_lines.h) and the helper that prints it.

#include <QTextLayout>

#include <vector>

#include "toolkit/label.h"

namespace lab_test {

struct LaidOutLine {
  QString text;  // as shown: its trailing spaces kept, a paragraph's line break left out
  int width;     // of its words, up to its trailing spaces, pixels
};

inline std::vector<LaidOutLine> LaidOutLinesOf(const lab::TLabel& label) {
  QString text = label.Caption();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label.font(), &label);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  std::vector<LaidOutLine> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.width());
    QString shown = label.Caption().mid(line.textStart(), line.textLength());
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    lines.push_back({shown, qRound(line.naturalTextWidth())});
  }
  layout.endLayout();
  return lines;
}

// From one line's top to the next, in the label's font, pixels.
inline int LineHeightOf(const lab::TLabel& label) {
  QTextLayout layout(QStringLiteral("x"), label.font(), &label);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return qRound(line.height());
}

}  // namespace lab_test
