// The crystal ranking the page shows: the shipped list or the user's own,
// for the case's period and duration.
#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

#include <vector>

#include "clock_list.h"
#include "crystal_search.h"
#include "crystal_text.h"
#include "export_texts.h"
#include "number_text.h"
#include "text_table.h"

using namespace tirvalo;
using tirvalo::web::Give;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tv_shipped_clocks() { return Give(std::string(ShippedClockListText())); }

// The command line's count of exact clocks, then the ranking's table one
// row a line, cells apart by tabs: the titles, a row for each ranked clock,
// three cells (—, the clock, the refusal) for each refused one. "!" and
// the message where the list or the case's texts are wrong.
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
    std::string out = output::ExactCountLine(search);
    const auto row = [&out](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
        out += "\n";
    };
    std::vector<std::string> titles;
    for (const output::TextTable::Column& c : output::CrystalColumns()) titles.push_back(c.title);
    row(titles);
    int rank = 0;
    for (const RankedClock& r : search.Ranked) row(output::RankedClockCells(++rank, r, comma));
    for (const RefusedClock& r : search.Refused) row(output::RefusedClockCells(r, comma));
    return Give(out);
}

}  // extern "C"
