// The theory's note, the one wording the theory screen, the journal and the
// report share: every formula once, the letters defined after them, and the
// scale's figures the model's own (g from 1 px per tick² at 30 px to a
// centimetre and 20 ms to a tick).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/flight_constants.h"
#include "model/lab_layout.h"
#include "model/theory_note.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TheoryNote, GivesEachFormulaOnceThenWhatItsLettersAre) {
  const std::string note = lab::TheoryNote();
  for (const char* formula :
       {"t = 2v₀ sin α / g", "L = v₀² sin 2α / g", "H = v₀² sin² α / (2g)", "g = 83⅓ см/с²"})
    EXPECT_EQ(Count(note, formula), 1u) << formula;
  const size_t lastFormula = note.find("H = ");
  for (const char* letter :
       {"v₀ — начальная скорость", "α — угол бросания", "g — ускорение свободного падения"})
    EXPECT_GT(note.find(letter), lastFormula) << letter;
  for (const char* formula : lab::TheoryFormulas) EXPECT_EQ(Count(note, formula), 1u) << formula;
}

TEST(TheoryNote, TheScaleIsTheModels) {
  // (1/30 cm) / (0.02 s)² = 2500/30 = 83⅓ cm/s², the g the note gives.
  const double cmPerPixel = 1.0 / lab::RulerUnitPx;
  const double tickS = lab::TickMs / 1000.0;
  EXPECT_NEAR(lab::ResetGravity * cmPerPixel / (tickS * tickS), 250.0 / 3, 1e-9);
  std::string scale = lab::ScaleNote();
  for (size_t at; (at = scale.find("\u00A0")) != std::string::npos;) scale.replace(at, 2, " ");
  EXPECT_NE(scale.find("1 см (30 пикселей)"), std::string::npos) << scale;
  EXPECT_NE(scale.find("один такт — 20 мс"), std::string::npos) << scale;
  EXPECT_NE(scale.find("1 пиксель/такт²"), std::string::npos) << scale;
}

}  // namespace
