// The clock's tolerance band for the page: what ±p ppm does to the case's
// pulse, with the bytes loaded for the nominal clock.
#include <emscripten/emscripten.h>

#include <string>

#include "byte_texts.h"
#include "export_texts.h"
#include "number_text.h"
#include "quantity_text.h"
#include "tolerance.h"

using namespace tirvalo;
using tirvalo::web::Give;
using tirvalo::web::Hertz;
using tirvalo::web::Time;

namespace {

void Band(const BandOfBytes& b, const std::string& title, const NumberStyle& style, std::string& out) {
    out += title + ": " + BytesAsHex(b.Bytes) + "\n";
    out += "Тактовая частота: " + Hertz(b.Low.Clock, style) + " … " + Hertz(b.High.Clock, style) + "\n";
    out += "Период: " + Time(b.High.At.Achieved.Period, style) + " … " + Time(b.Low.At.Achieved.Period, style) + "\n";
    out += "Длительность: " + Time(b.High.At.Achieved.Duration, style) + " … " +
           Time(b.Low.At.Achieved.Duration, style) + "\n";
}

}  // namespace

extern "C" {

// "name: value" lines of the band, or "!" and the message.
EMSCRIPTEN_KEEPALIVE const char* tv_tolerance(const char* clock, const char* period, const char* duration, int erase,
                                              int write, const char* ppm) {
    const Evaluation e = EvaluateTexts({clock, period, duration, erase != 0, write != 0});
    if (const ErrorReport* error = e.Error()) return Give("!" + error->Message);
    const auto p = ReadNumberEitherSeparator(ppm);
    if (const ErrorReport* error = std::get_if<ErrorReport>(&p)) return Give("!" + error->Message);
    const auto band = ToleranceFor(e.Input, std::get<double>(p));
    if (const ErrorReport* error = std::get_if<ErrorReport>(&band)) return Give("!" + error->Message);
    const ToleranceBand& b = std::get<ToleranceBand>(band);
    const NumberStyle comma(",");
    std::string out;
    Band(b, "Загружаемые байты", comma, out);
    if (b.Calculated) Band(*b.Calculated, "Рассчитанные байты", comma, out);
    return Give(out);
}

}  // extern "C"
