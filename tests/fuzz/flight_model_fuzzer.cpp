// The flight model driven the way the window drives it, from arbitrary
// speeds, angle texts and runs of ticks: resets ("начало"), speed-slider and
// angle-slider changes (the latter with a typed speed text), and ticks, and
// long flights fast-forwarded to their late ticks. After every step:
//  - every figure position is within +-FigureCoordLimit;
//  - the ball's figure never sinks below the top of the cart, and it shows
//    the model's position rounded half to even;
//  - the cart is under the ball and the front wheel 39 pixels right of the
//    rear one (a reset stopped by a bad angle leaves the cart where it was
//    until the next tick);
//  - the clock is 20 ms per tick since the reset and the readout shows it
//    exactly;
//  - a bad text stops an operation with the conversion error and with
//    exactly the partial effects the program shows.
// The sanitizers of the fuzz build catch undefined behaviour on the way.
//
// Input: a flags byte (bit 0: comma separator), then up to 32 operations,
// each an opcode byte followed by its operands (see Lab::Run).
//
// A tick costs a few microseconds here (its readout is an extended-precision
// formatting, and the model is instrumented), so an input runs at most
// TickBudget ticks one by one: enough for every flight from the sliders to
// land (by tick 49) and for slider changes and resets in flight. The late
// ticks of a long flight (the clock at hours or years, PosY beyond the int
// range, the figures at their bound) come from the fast-forward instead,
// which writes the state that many ticks of the same motion leave and then
// runs the next tick for real. tests/reliability/soak_test.cpp runs 2^22
// ticks one by one.

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "model/conversion_error.h"
#include "model/flight_constants.h"
#include "model/flight_model.h"
#include "model/number_text.h"
#include "model/plain_scene.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using lab::Extended;

constexpr long TickBudget = 512;
// A fast-forward goes up to 2^40 ticks (some 700 years), 32 of them up to
// 2^45: the readout then has 14 significant digits, within the 15 it shows.
constexpr int MaxFastForwardPower = 40;

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }
  uint16_t U16() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
  }
  int32_t I32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
  double Double() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(Byte()) << (8 * i);
    double out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
  // A length byte (up to 63) and that many bytes.
  std::string Text() {
    std::string out;
    for (int n = Byte() % 64; n > 0 && !Empty(); --n) out += static_cast<char>(Byte());
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

std::string Show(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

bool Same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// A model coordinate as the figure must show it, computed apart from the
// model's own code: nearest integer with halves to even (the default
// rounding mode), bounded; NaN at the upper bound.
long long ExpectedCoord(double v) {
  const long double limit = lab::FigureCoordLimit;
  if (std::isnan(v)) return lab::FigureCoordLimit;
  long double r = std::nearbyint(static_cast<long double>(v));
  if (r > limit) r = limit;
  if (r < -limit) r = -limit;
  return static_cast<long long>(r);
}

// The readout after `ticks` ticks of 20 ms, in whole-number arithmetic.
std::string ExpectedReadout(long long ticks, const std::string& sep) {
  const long long ms = 20 * ticks;
  std::string text = std::to_string(ms / 1000);
  std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += sep + fraction;
  return text;
}

class Lab {
 public:
  explicit Lab(const std::string& sep) : sep_(sep) {
    lab::SetDecimalSeparator(sep_);
    // As the window's creation: reset from the slider's 40 and the field's 45.
    lab::ResetFlight(s_, scene_, 40, "45", /*clearReadout=*/false);
    ticks_ = 0;
    CheckFigures("creation");
  }

  void Run(Input& in) {
    for (int op = 0; !in.Empty() && op < 32; ++op) {
      const uint8_t code = in.Byte();
      // Operands are read in the order they stand in the input (never as
      // arguments of one call, whose order of evaluation is unspecified).
      switch ((code & 0x7f) % 5) {
        case 0: {
          const Extended speed = SpeedValue(in);
          const std::string angle = in.Text();
          Reset(speed, angle, (code & 0x80) != 0);
          break;
        }
        case 1: {
          const int position = 5 + in.Byte() % 36;
          const std::string angle = in.Text();
          SpeedSliderChange(position, angle);
          break;
        }
        case 2: {
          const std::string speedText = in.Text();
          const int32_t position = in.I32();
          AngleSliderChange(speedText, position);
          break;
        }
        case 3: Ticks(std::min<long>(in.U16() % 257, TickBudget - ticksRun_)); break;
        case 4: FastForward(1LL << (in.Byte() % (MaxFastForwardPower + 1))); break;
      }
    }
  }

 private:
  // The speed a reset is given: a slider position (as the window does), any
  // double, or the value of a typed text.
  Extended SpeedValue(Input& in) {
    switch (in.Byte() % 3) {
      case 0: return 5 + in.Byte() % 36;
      case 1: return in.Double();
      default: {
        const std::string text = in.Text();
        try {
          return lab::ParseReal(text);
        } catch (const lab::EConvertError&) {
          return 40;
        }
      }
    }
  }

  static bool Parses(std::string_view text) {
    try {
      (void)lab::ParseReal(text);
      return true;
    } catch (const lab::EConvertError&) {
      return false;
    }
  }

  void Reset(Extended speed, const std::string& angle, bool clear) {
    const lab::FlightState before = s_;
    const int cartLeft = scene_.cartBody.Left(), rearLeft = scene_.rearWheel.Left(),
              frontLeft = scene_.frontWheel.Left();
    const std::string readoutBefore = scene_.readout;
    const bool ok = Guarded([&] { lab::ResetFlight(s_, scene_, speed, angle, clear); }, angle);
    ticks_ = 0;
    const std::string where = "reset, angle text of " + std::to_string(angle.size()) + " bytes";
    FUZZ_CHECK(ok == Parses(angle), where);
    FUZZ_CHECK(s_.PosX == 0 && s_.PosY == RestTop() && s_.ElapsedMs == 0, where);
    FUZZ_CHECK(s_.Gravity == 1 && s_.TimeStep == 1, where);
    FUZZ_CHECK(scene_.ball.Left() == 0 && scene_.ball.Top() == RestTop(), where);
    FUZZ_CHECK(scene_.readout == (clear ? std::string("0") : readoutBefore), where);
    FUZZ_CHECK(Same(s_.Speed, static_cast<double>(speed * lab::SpeedScale)), where);
    if (ok) {
      cartMayLag_ = false;
      CheckFigures(where);
    } else {
      // Stopped at the angle: launch and cart as they were.
      FUZZ_CHECK(Same(s_.AngleRad, before.AngleRad) && Same(s_.VelX, before.VelX) &&
                     Same(s_.VelY, before.VelY),
                 where);
      FUZZ_CHECK(scene_.cartBody.Left() == cartLeft && scene_.rearWheel.Left() == rearLeft &&
                     scene_.frontWheel.Left() == frontLeft,
                 where);
      cartMayLag_ = cartMayLag_ || cartLeft != 0;
      CheckFigures(where);
    }
  }

  // Speed slider: SetLaunch(position, angle field).
  void SpeedSliderChange(int position, const std::string& angle) {
    Launch(position, angle, "speed slider " + std::to_string(position));
  }

  // Angle slider: the angle field gets the position's digits, then the speed
  // field's text is read (and may stop the handler), then SetLaunch.
  void AngleSliderChange(const std::string& speedText, int32_t position) {
    const lab::FlightState before = s_;
    Extended speed = 0;
    if (!Guarded([&] { speed = lab::ParseReal(speedText); }, speedText)) {
      FUZZ_CHECK(std::memcmp(&before, &s_, sizeof s_) == 0, "angle slider, bad speed text");
      return;
    }
    Launch(speed, lab::FormatInt(position), "angle slider " + std::to_string(position));
  }

  void Launch(Extended speed, const std::string& angle, const std::string& where) {
    const lab::FlightState before = s_;
    const lab::PlainScene figures = scene_;
    const bool ok = Guarded([&] { lab::SetLaunch(s_, speed, angle); }, angle);
    FUZZ_CHECK(ok == Parses(angle), where);
    FUZZ_CHECK(Same(s_.Speed, static_cast<double>(speed * lab::SpeedScale)), where);
    if (!ok)
      FUZZ_CHECK(Same(s_.AngleRad, before.AngleRad) && Same(s_.VelX, before.VelX) &&
                     Same(s_.VelY, before.VelY),
                 where);
    // A launch moves nothing: position, clock and figures stay.
    FUZZ_CHECK(Same(s_.PosX, before.PosX) && Same(s_.PosY, before.PosY) &&
                   Same(s_.ElapsedMs, before.ElapsedMs) && Same(s_.Gravity, before.Gravity),
               where);
    FUZZ_CHECK(
        scene_.ball.Left() == figures.ball.Left() && scene_.ball.Top() == figures.ball.Top() &&
            scene_.cartBody.Left() == figures.cartBody.Left() && scene_.readout == figures.readout,
        where);
  }

  void Ticks(long n) {
    for (long i = 0; i < n; ++i) Tick();
  }

  void Tick() {
    lab::StepFlight(s_, scene_);
    ++ticks_;
    ++ticksRun_;
    cartMayLag_ = false;
    CheckFigures("tick");
    FUZZ_CHECK(s_.ElapsedMs == 20.0 * static_cast<double>(ticks_),
               "tick " + std::to_string(ticks_) + " clock " + Show(s_.ElapsedMs));
    FUZZ_CHECK(scene_.readout == ExpectedReadout(ticks_, sep_),
               "tick " + std::to_string(ticks_) + " readout " + scene_.readout);
  }

  // n ticks of flight: the first n - 1 written into the state in closed form
  // (with Gravity = TimeStep = 1, n ticks add n VelX to PosX, n VelY +
  // n(n - 1)/2 to PosY and n to VelY), the last one run and checked. The
  // state differs from n single steps only in the rounding of the sums.
  void FastForward(long long n) {
    const long double skipped = static_cast<long double>(n - 1);
    s_.ElapsedMs = static_cast<double>(s_.ElapsedMs + 20.0L * skipped);
    s_.PosX = static_cast<double>(s_.PosX + skipped * s_.VelX);
    s_.PosY = static_cast<double>(s_.PosY + skipped * s_.VelY + skipped * (skipped - 1) / 2);
    s_.VelY = static_cast<double>(s_.VelY + skipped);
    ticks_ += n - 1;
    Tick();
  }

  template <class F>
  static bool Guarded(F&& operation, const std::string& text) {
    try {
      operation();
      return true;
    } catch (const lab::EConvertError& error) {
      FUZZ_CHECK(std::string(error.what()) == lab::ConversionErrorMessage(text).c_str(),
                 "error names its text");
      return false;
    }
  }

  int RestTop() const { return 370 - 17; }

  // `where` names the step; the description is built only for a report.
  void CheckFigures(std::string_view where) {
    const auto& b = scene_.ball;
    const auto& c = scene_.cartBody;
    const auto& r = scene_.rearWheel;
    const auto& f = scene_.frontWheel;
    const auto at = [&] {
      return std::string(where) + " (tick " + std::to_string(ticks_) + ") PosX " + Show(s_.PosX) +
             " PosY " + Show(s_.PosY) + " ball " + std::to_string(b.Left()) + "," +
             std::to_string(b.Top()) + " cart " + std::to_string(c.Left()) + " wheels " +
             std::to_string(r.Left()) + "," + std::to_string(f.Left());
    };
    constexpr int Limit = lab::FigureCoordLimit;
    for (const lab::PlainFigure* fig : {&b, &c, &r, &f}) {
      FUZZ_CHECK(fig->Left() >= -Limit && fig->Left() <= Limit + 39, at());
      FUZZ_CHECK(fig->Top() >= -Limit && fig->Top() <= Limit, at());
    }
    FUZZ_CHECK(b.Width() == 17 && b.Height() == 17 && c.Width() == 49 && c.Height() == 6, at());
    FUZZ_CHECK(c.Top() == 370 && r.Top() == 375 && f.Top() == 375, at());
    FUZZ_CHECK(b.Top() + b.Height() <= c.Top(), at());  // never below the top of the cart
    FUZZ_CHECK(b.Left() == ExpectedCoord(s_.PosX), at());
    FUZZ_CHECK(b.Top() == std::min<long long>(ExpectedCoord(s_.PosY), RestTop()), at());
    FUZZ_CHECK(f.Left() == r.Left() + 39, at());
    FUZZ_CHECK(c.Left() == r.Left(), at());
    if (!cartMayLag_) FUZZ_CHECK(c.Left() == b.Left(), at());
  }

  std::string sep_;
  lab::FlightState s_;
  lab::PlainScene scene_;
  long long ticks_ = 0;  // since the last reset
  long ticksRun_ = 0;    // by StepFlight, in this input
  bool cartMayLag_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_CHECK(std::fegetround() == FE_TONEAREST, "rounding mode");
  Input in(data, size);
  const std::string sep = (in.Byte() & 1) ? "," : ".";
  Lab lab(sep);
  lab.Run(in);
  lab::SetDecimalSeparator(".");
  return 0;
}
