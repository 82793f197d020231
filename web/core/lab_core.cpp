// The web page's model: the desktop's flight model (model/) over a plain
// scene, exported to the page under C names. Each export is the model part
// of one of the window's handlers, in the handler's order, so the page does
// what the window does step for step. An export that meets a text that is
// not a number returns 0 and keeps the message for lab_error(); whatever it
// changed before that point stays changed, as in the window (the page then
// shows the scene as it stands). The texts the page shows come from
// texts/lab_texts.h, the desktop's own.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab_contract/lab_instruments.h"
#include "lab_contract/stopped_flight.h"
#include "model/flight_marks.h"
#include "model/flight_model.h"
#include "model/flight_state.h"
#include "model/number_text.h"
#include "model/plain_scene.h"
#include "texts/lab_texts.h"
#include "texts/laid_out_lines.h"

namespace {

lab::FlightState flight;
lab::PlainScene scene;
// The top and the landing of the flight since the last throw, tick by tick,
// for the crosses of the path.
lab::FlightMarks marks;
std::int64_t ticksSinceThrow = 0;
std::string lastError;
std::string returned;  // the text of the last export that returns one

// Runs one handler's model steps; 0 with the message kept if they throw.
template <class Steps>
int Guarded(Steps steps) {
  try {
    steps();
    return 1;
  } catch (const std::exception& error) {
    lastError = error.what();
    return 0;
  }
}

// A text as a JSON string: quotes, backslashes and control characters
// escaped, UTF-8 as it is.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[(c >> 4) & 0xF];
      out += hex[c & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A number as JSON: the shortest text that reads back as the same double.
std::string JsonNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A stopped flight as the page hands it to the journal: the contract's
// struct field for field (the binding stops compiling when a field comes or
// goes; the page's test holds the names to lab_contract/stopped_flight.h).
std::string Json(const lab::StoppedFlight& stopped) {
  const auto& [speed, angle, timeS, moment] = stopped;
  const char* momentName = moment == lab::StopMoment::Landing ? "Landing"
                           : moment == lab::StopMoment::Top   ? "Top"
                                                              : "InFlight";
  return "{\"speed\":" + JsonNumber(speed) + ",\"angle\":" + JsonNumber(angle) +
         ",\"timeS\":" + JsonNumber(timeS) + ",\"moment\":\"" + momentName + "\"}";
}

const char* Returned(std::string text) {
  returned = std::move(text);
  return returned.c_str();
}

lab::FlightFigure& Figure(int index) {
  switch (index) {
    case 0: return scene.Ball();
    case 1: return scene.CartBody();
    case 2: return scene.RearWheel();
    default: return scene.FrontWheel();
  }
}

}  // namespace

extern "C" {

// The decimal separator of the browser's locale, both ways.
EMSCRIPTEN_KEEPALIVE void lab_set_separator(const char* separator) {
  lab::SetDecimalSeparator(separator);
}

EMSCRIPTEN_KEEPALIVE const char* lab_error() { return lastError.c_str(); }

// FormCreate: the reset with the readout left as laid out.
EMSCRIPTEN_KEEPALIVE int lab_form_create(int speedPosition, const char* angleText) {
  return Guarded([&] { lab::ResetFlight(flight, scene, speedPosition, angleText, false); });
}

// «начало»: the reset, readout to "0".
EMSCRIPTEN_KEEPALIVE int lab_reset(int speedPosition, const char* angleText) {
  return Guarded([&] { lab::ResetFlight(flight, scene, speedPosition, angleText, true); });
}

// One tick of the timer.
EMSCRIPTEN_KEEPALIVE void lab_step() { lab::StepFlight(flight, scene); }

// The speed slider's relaunch: its position and the angle field's text.
EMSCRIPTEN_KEEPALIVE int lab_speed_slider_launch(int speedPosition, const char* angleText) {
  return Guarded([&] { lab::SetLaunch(flight, speedPosition, angleText); });
}

// The angle slider's relaunch: the speed field's text, then the angle's.
EMSCRIPTEN_KEEPALIVE int lab_angle_slider_launch(const char* speedText, const char* angleText) {
  return Guarded([&] {
    const lab::Extended speed = lab::ParseReal(speedText);
    lab::SetLaunch(flight, speed, angleText);
  });
}

// The texts the sliders write into their fields.
EMSCRIPTEN_KEEPALIVE const char* lab_format_real(int value) {
  return Returned(lab::FormatReal(value));
}
EMSCRIPTEN_KEEPALIVE const char* lab_format_int(int value) {
  return Returned(lab::FormatInt(value));
}

// The scene: figure 0 the ball, 1 the cart's body, 2 and 3 its rear and
// front wheels; field 0 left, 1 top, 2 width, 3 height.
EMSCRIPTEN_KEEPALIVE int lab_figure(int figure, int field) {
  const lab::FlightFigure& f = Figure(figure);
  switch (field) {
    case 0: return f.Left();
    case 1: return f.Top();
    case 2: return f.Width();
    default: return f.Height();
  }
}

EMSCRIPTEN_KEEPALIVE const char* lab_readout() { return scene.readout.c_str(); }

EMSCRIPTEN_KEEPALIVE int lab_timer_interval() { return scene.TimerInterval(); }

EMSCRIPTEN_KEEPALIVE int lab_landing_clamp_acts() {
  return lab::LandingClampActs(flight, scene) ? 1 : 0;
}

// The model's record, field by field in the order of FlightState, for the
// page's state and its tests.
EMSCRIPTEN_KEEPALIVE double lab_flight(int field) {
  const double values[] = {flight.ElapsedMs, flight.Gravity, flight.TimeStep,
                           flight.VelX,      flight.VelY,    flight.PosX,
                           flight.PosY,      flight.Speed,   flight.AngleRad};
  return field >= 0 && field < 9 ? values[field] : 0.0;
}

// «стоп» and the single ticks after it: the flight as the lab's listener
// gets it (StoppedFlightOf with the moment the path's marks read, as the
// desktop window makes it), as JSON.
EMSCRIPTEN_KEEPALIVE const char* lab_stopped_flight() {
  return Returned(Json(
      lab::StoppedFlightOf(flight, lab::StopMomentOf(marks.MomentAt(ticksSinceThrow, flight)))));
}

// The instruments' speeds of time (LabInstruments::Slowdowns), as JSON.
EMSCRIPTEN_KEEPALIVE const char* lab_slowdowns() {
  std::string json = "[";
  for (const int slowdown : lab::LabInstruments::Slowdowns)
    json += (json.size() > 1 ? "," : "") + std::to_string(slowdown);
  return Returned(json + "]");
}

// The path's marks (model/flight_marks.h): a new throw forgets them; after
// each tick the model reads the ball's figure. lab_marks_after_tick returns
// 1 when the top has just become known, 2 for the landing, 3 for both.
EMSCRIPTEN_KEEPALIVE void lab_marks_new_throw() {
  marks = lab::FlightMarks();
  ticksSinceThrow = 0;
}
EMSCRIPTEN_KEEPALIVE int lab_marks_after_tick() {
  if (marks.Landing()) return 0;
  const bool peakKnown = marks.Peak().has_value();
  marks.AfterTick(++ticksSinceThrow, flight, scene);
  return (!peakKnown && marks.Peak() ? 1 : 0) | (marks.Landing() ? 2 : 0);
}
// A mark's figure box: mark 0 the top, 1 the landing; field 0 left, 1 top;
// -1000000 while the mark is not known.
EMSCRIPTEN_KEEPALIVE int lab_mark(int mark, int field) {
  const std::optional<lab::FigureMark>& m = mark == 0 ? marks.Peak() : marks.Landing();
  if (!m) return -1000000;
  return field == 0 ? m->left : m->top;
}

// The shared texts by index: their names and their UTF-8 texts.
EMSCRIPTEN_KEEPALIVE int lab_text_count() {
  return static_cast<int>(lab::texts::AllTexts().size());
}
EMSCRIPTEN_KEEPALIVE const char* lab_text_name(int index) {
  return Returned(std::string(lab::texts::AllTexts()[static_cast<size_t>(index)].name));
}
EMSCRIPTEN_KEEPALIVE const char* lab_text(int index) {
  return Returned(std::string(lab::texts::AllTexts()[static_cast<size_t>(index)].text));
}

// The wrapped texts as the window lays them out (texts/laid_out_lines.h),
// as JSON: [{"name", "pixelSize", "lineHeight", "lines": [...], "widths":
// [...]}, ...], each line as the window shows it, a paragraph's line break
// kept at its end, and the width of its words; a text whose table row no
// longer fits it has no lines.
EMSCRIPTEN_KEEPALIVE const char* lab_laid_out_texts() {
  std::string json = "[";
  for (const lab::texts::LaidOutText& laidOut : lab::texts::LaidOutTexts()) {
    if (json.size() > 1) json += ",";
    json += "{\"name\":" + JsonString(laidOut.name) +
            ",\"pixelSize\":" + std::to_string(laidOut.pixelSize) +
            ",\"lineHeight\":" + std::to_string(laidOut.lineHeight) + ",\"lines\":[";
    const std::vector<std::string> lines = lab::texts::LaidOutLines(laidOut);
    for (size_t i = 0; i < lines.size(); ++i) json += (i ? "," : "") + JsonString(lines[i]);
    json += "],\"widths\":[";
    for (size_t i = 0; i < lines.size(); ++i)
      json += (i ? "," : "") + std::to_string(laidOut.lines[i].width);
    json += "]}";
  }
  return Returned(json + "]");
}

}  // extern "C"
