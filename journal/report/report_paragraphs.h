#pragma once
// Running text of the report, wrapped to the page's width line by line, so
// that a long text goes on over the next page.

#include <QFont>
#include <QString>

#include "journal/report/page_flow.h"

namespace lab::journal {

// Each line of the text ('\n' starts a paragraph) as a block of the flow.
// A word wider than the page is broken anywhere.
void FlowParagraphs(PageFlow& flow, const QString& text, const QFont& font,
                    Qt::Alignment alignment = Qt::AlignLeft);

// Empty ruled lines to write on by hand.
void FlowRuledLines(PageFlow& flow, int count, const QFont& font);

}  // namespace lab::journal
