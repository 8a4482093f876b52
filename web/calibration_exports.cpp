// The calibration for the page: the real clock from what the scope shows
// for the bytes loaded (the case's calculated bytes, as on the command
// line), and the bytes to load instead.
#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

#include "byte_texts.h"
#include "calibration.h"
#include "export_texts.h"
#include "number_text.h"
#include "quantity_text.h"

using namespace tirvalo;
using tirvalo::web::Give;
using tirvalo::web::Hertz;
using tirvalo::web::Time;

namespace {

const char* CandidateText(Candidate c) {
    switch (c) {
        case Candidate::Loaded: return "Загруженные байты";
        case Candidate::Nearest: return "Ближайшие байты";
        case Candidate::Calculated: return "Рассчитанные байты";
    }
    return "";
}

}  // namespace

extern "C" {

// "name: value" lines, or "!" and the message. what: 0 a measured period,
// 1 a frequency, 2 a duration; measured: a quantity text ("1002мкс").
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
    const Calibration& c = std::get<Calibration>(result);
    const NumberStyle comma(",");
    std::string out = "Загружены байты: " + BytesAsHex(e.Result()->Calculated.Bytes) + "\n";
    out += "Настоящая тактовая частота: " + Hertz(c.RealClock, comma) + "\n";
    if (c.ClockError.Relative)
        out += "Отклонение частоты кварца: " + FormatRough(*c.ClockError.Relative * Extended(100), comma) + " %\n";
    if (const ErrorReport* refusal = c.Corrected.Error()) out += "Расчёт при ней: " + refusal->Message + "\n";
    const Candidate all[] = {Candidate::Loaded, Candidate::Nearest, Candidate::Calculated};
    for (Candidate k : all) {
        const CalibrationCandidate* candidate = c.CandidateFor(k);
        if (!candidate) continue;
        out += std::string(CandidateText(k)) + ": " + BytesAsHex(candidate->At.Bytes) + ", период " +
               Time(candidate->At.Achieved.Period, comma) + ", длительность " +
               Time(candidate->At.Achieved.Duration, comma) + "\n";
    }
    if (c.Advice) {
        out += std::string("Загрузить: ") + CandidateText(*c.Advice) + " " + BytesAsHex(c.Advised()->At.Bytes);
        if (*c.Advice == Candidate::Loaded) out += std::string(" (") + kLoadedAlreadyNearest + ")";
        out += "\n";
    }
    return Give(out);
}

}  // extern "C"
