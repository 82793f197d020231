#pragma once
// The fonts of the printed report: one family with Cyrillic and Greek letters,
// sizes in points (so the same on paper at any printer's resolution).

#include <QFont>

namespace lab::journal {

enum class FontRole { Title, Subtitle, Heading, Body, Table, TableHeader, Small, Footer };

QFont ReportFont(FontRole role);

}  // namespace lab::journal
