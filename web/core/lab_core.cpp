// The web page's model: the desktop's flight model (model/) over a plain
// scene, exported to the page under C names. Each export is the model part
// of one of the window's handlers, in the handler's order, so the page does
// what the window does step for step. An export that meets a text that is
// not a number returns 0 and keeps the message for lab_error(); whatever it
// changed before that point stays changed, as in the window (the page then
// shows the scene as it stands). The texts the page shows come from
// texts/lab_texts.h, the desktop's own.

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

#include "model/flight_model.h"
#include "model/flight_state.h"
#include "model/number_text.h"
#include "model/plain_scene.h"
#include "texts/lab_texts.h"

namespace {

lab::FlightState flight;
lab::PlainScene scene;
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

// The launch of the flight in the pupil's units: 0 speed (cm/s), 1 angle
// (degrees), as a stopped flight reports it.
EMSCRIPTEN_KEEPALIVE double lab_launch_value(int field) {
  return field == 0 ? flight.SpeedCmS : flight.AngleDeg;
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

}  // extern "C"
