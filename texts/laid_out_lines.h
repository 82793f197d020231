#pragma once
// How the lab window lays out the texts it wraps in boxes of a fixed size:
// the title, the goal, the portrait's caption, the theory and the nine
// explanations. For each, the font's pixel size the box settles on, the
// height of a line, the length of each line as the window's label breaks
// it, and how wide each line's words are. The web page sets every line as
// listed instead of letting the browser wrap the words: with other glyph
// advances its word wrap would break elsewhere (a title line with nothing
// but spaces, say). It also stretches or narrows each line to the window's
// width, since the window's hinted font sets glyphs a little wider or
// narrower than a browser does.
//
// The window's own layout is the source; tests/guide/laid_out_lines_test.cpp
// holds the window to this table and prints a row anew when a text or its
// box changes. No Qt here.

#include <string>
#include <string_view>
#include <vector>

namespace lab::texts {

struct LaidOutLine {
  int length;  // characters (code points) as shown, trailing spaces included
  int width;   // of its words, from the line's start to its trailing spaces, pixels
};

struct LaidOutText {
  std::string_view name;           // the text's name in AllTexts()
  int pixelSize;                   // the font's size in the box, pixels
  int lineHeight;                  // from one line's top to the next, pixels
  std::vector<LaidOutLine> lines;  // in order
};

const std::vector<LaidOutText>& LaidOutTexts();

// The text's lines as laid out: each as the window shows it, its trailing
// spaces kept, and the line break that ends a paragraph kept at its end, so
// that the lines together are the whole text. Empty when the lengths do not
// take up the text exactly (the text changed since the table was made).
std::vector<std::string> LaidOutLines(const LaidOutText& laidOut);

// The laid-out text of that name, or none.
const LaidOutText* LaidOutTextNamed(std::string_view name);

}  // namespace lab::texts
