// The clock's tolerance band for the page: what ±p ppm does to the case's
// pulse, with the bytes loaded for the nominal clock.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "export_texts.h"
#include "number_text.h"
#include "quantity_text.h"
#include "text_table.h"
#include "tolerance.h"
#include "tolerance_text.h"

using namespace tirvalo;
using tirvalo::web::Give;

extern "C" {

// The band's table, one row a line, cells apart by tabs: the titles, the
// lower and the upper bound; then the rest of the command line's report,
// one "name: value" line each. Or "!" and the message.
EMSCRIPTEN_KEEPALIVE const char* tv_tolerance(const char* clock, const char* period, const char* duration, int erase,
                                              int write, const char* ppm) {
    const Evaluation e = EvaluateTexts({clock, period, duration, erase != 0, write != 0});
    if (const ErrorReport* error = e.Error()) return Give("!" + error->Message);
    const auto p = ReadNumberEitherSeparator(ppm);
    if (const ErrorReport* error = std::get_if<ErrorReport>(&p)) return Give("!" + error->Message);
    const double P = std::get<double>(p);
    const auto band = ToleranceFor(e.Input, P);
    if (const ErrorReport* error = std::get_if<ErrorReport>(&band)) return Give("!" + error->Message);
    const ToleranceBand& b = std::get<ToleranceBand>(band);
    const NumberStyle comma(",");
    const auto row = [](const std::vector<std::string>& cells) {
        std::string line;
        for (const std::string& c : cells) line += (line.empty() ? "" : "\t") + c;
        return line + "\n";
    };
    std::vector<std::string> titles;
    for (const output::TextTable::Column& c : output::ToleranceColumns()) titles.push_back(c.title);
    const std::vector<std::string> low = output::ToleranceBoundCells("нижняя", b.Low, comma);
    const std::vector<std::string> high = output::ToleranceBoundCells("верхняя", b.High, comma);
    // The report without its table, which the page draws as a table.
    std::string text = output::ToleranceText(b, e.Input.F, P, comma);
    std::string table;
    output::TextTable t(table, output::ToleranceColumns());
    t.Header();
    t.Row(low);
    t.Row(high);
    const size_t at = text.find(table);
    if (at != std::string::npos) text.erase(at, table.size());
    return Give(row(titles) + row(low) + row(high) + text);
}

}  // extern "C"
