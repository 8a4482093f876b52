// The crystal ranking the page shows: the shipped list or the user's own,
// for the case's period and duration.
#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

#include "byte_texts.h"
#include "clock_list.h"
#include "crystal_search.h"
#include "export_texts.h"
#include "number_text.h"

using namespace tirvalo;
using tirvalo::web::Give;
using tirvalo::web::Hertz;
using tirvalo::web::Time;

namespace {

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tv_shipped_clocks() { return Give(std::string(ShippedClockListText())); }

// The ranking, one clock a line, cells apart by tabs: place (empty for a
// refused clock), the clock as listed, the bytes to load (and the
// calculation's where they differ), their achieved period and duration,
// score (the larger relative deviation) or the refusal, "exact" or empty.
// "!" and the message where the list or the case's texts are wrong.
EMSCRIPTEN_KEEPALIVE const char* tv_crystals(const char* list, const char* period, const char* duration, int erase,
                                             int write) {
    const std::string text = list;
    std::vector<ClockEntry> clocks;
    if (text.empty()) {
        clocks = ShippedClockList();
    } else {
        auto parsed = ParseClockList(text);
        if (const ClockListError* e = std::get_if<ClockListError>(&parsed)) return Give("!" + e->Report.Message);
        clocks = std::move(std::get<std::vector<ClockEntry>>(parsed));
    }
    // The case's own reading of its texts, with a clock that cannot fail.
    const Evaluation wanted = EvaluateTexts({"1МГц", period, duration, false, false});
    if (std::isnan(wanted.Input.T) || std::isnan(wanted.Input.D)) return Give("!" + wanted.Error()->Message);
    const CrystalSearch search = SearchCrystals(wanted.Input.T, wanted.Input.D, erase != 0, write != 0, clocks);
    const NumberStyle comma(",");
    std::string out;
    int place = 0;
    for (const RankedClock& r : search.Ranked) {
        // The bytes to load are the nearest; the calculation's beside them
        // where they differ.
        const CaseResult& c = *r.Case.Result();
        const std::string calculated = c.NearestSame ? "" : " (рассчитаны " + BytesAsHex(c.Calculated.Bytes) + ")";
        out += std::to_string(++place) + "\t" + r.Clock.Text + "\t" + BytesAsHex(c.Nearest.Bytes) + calculated + "\t" +
               Time(c.Nearest.Achieved.Period, comma) + "\t" + Time(c.Nearest.Achieved.Duration, comma) + "\t" +
               FormatRough(Extended(r.Score), comma) + "\t" + (r.Exact ? "точно" : "") + "\n";
    }
    for (const RefusedClock& r : search.Refused)
        out += "\t" + r.Clock.Text + "\t\t\t\t" + OneLine(r.Case.Error()->Message) + "\t\n";
    return Give(out);
}

}  // extern "C"
