// The calibration for the page: the real clock from what the scope shows
// for the bytes loaded (the case's calculated bytes, as on the command
// line), and the bytes to load instead.
#include <emscripten/emscripten.h>

#include <string>

#include "calibration.h"
#include "calibration_text.h"
#include "export_texts.h"
#include "number_text.h"
#include "quantity_text.h"

using namespace tirvalo;
using tirvalo::web::Give;

extern "C" {

// The command line's report (after its title line), or "!" and the
// message. what: 0 a measured period, 1 a frequency, 2 a duration;
// measured: a quantity text ("1002мкс").
EMSCRIPTEN_KEEPALIVE const char* tv_calibrate(const char* clock, const char* period, const char* duration, int erase,
                                              int write, int what, const char* measured) {
    const Evaluation e = EvaluateTexts({clock, period, duration, erase != 0, write != 0});
    if (const ErrorReport* error = e.Error()) return Give("!" + error->Message);
    const auto m = ReadQuantity(measured);
    if (const ErrorReport* error = std::get_if<ErrorReport>(&m)) return Give("!" + error->Message);
    const QuantityValue& q = std::get<QuantityValue>(m);
    const UnitKind kind = what == 1 ? UnitKind::Frequency : UnitKind::Time;
    if (q.Of.Kind != kind) return Give("!" + WrongUnitKindOf(measured, kind).Message);
    CalibrationInput in;
    in.Loaded = e.Result()->Calculated.Count;
    in.NominalClock = e.Input.F;
    in.T = e.Input.T;
    in.D = e.Input.D;
    in.Erase = erase != 0;
    in.Write = write != 0;
    in.What = what == 1 ? Measured::Frequency : what == 2 ? Measured::Duration : Measured::Period;
    try {
        in.Value = ToBase(q.Value, q.Of);
    } catch (const std::exception& error) {
        return Give(std::string("!") + error.what());
    }
    const auto result = Calibrate(in);
    if (const ErrorReport* error = std::get_if<ErrorReport>(&result)) return Give("!" + error->Message);
    return Give(output::CalibrationText(std::get<Calibration>(result), e.Result()->Calculated.Bytes, NumberStyle(",")));
}

}  // extern "C"
