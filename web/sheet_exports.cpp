// The settings sheet for the page: the window's sheet's texts as JSON.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "conversions.h"
#include "export_texts.h"
#include "json_writer.h"
#include "quantity_text.h"
#include "sheet_text.h"
#include "tolerance.h"

using namespace tirvalo;
using tirvalo::web::Give;

namespace {

void Lines(output::JsonWriter& w, const char* name, const std::vector<std::string>& lines) {
    w.Key(name);
    w.BeginArray();
    for (const std::string& line : lines) w.String(line);
    w.EndArray();
}

void Rows(output::JsonWriter& w, const char* name, const std::vector<std::vector<std::string>>& rows) {
    w.Key(name);
    w.BeginArray();
    for (const std::vector<std::string>& row : rows) {
        w.BeginArray();
        for (const std::string& cell : row) w.String(cell);
        w.EndArray();
    }
    w.EndArray();
}

}  // namespace

extern "C" {

// The sheet of the case as one JSON object, or empty where the case has no
// bytes. ppm, where it is a number the band can be found for, adds the
// band's lines; anything else leaves the sheet without them, as the window
// has none until a band is found.
EMSCRIPTEN_KEEPALIVE const char* tv_sheet(const char* clock, const char* period, const char* duration, int erase,
                                          int write, const char* ppm) {
    const Evaluation e = EvaluateTexts({clock, period, duration, erase != 0, write != 0});
    const CaseResult* r = e.Result();
    if (!r) return Give("");
    const NumberStyle comma(",");
    std::vector<std::string> tolerance;
    const auto p = ReadNumberEitherSeparator(ppm);
    if (const double* P = std::get_if<double>(&p)) {
        const auto band = ToleranceFor(e.Input, *P);
        if (const ToleranceBand* b = std::get_if<ToleranceBand>(&band))
            tolerance = output::ToleranceLines(*b, *P, comma);
    }
    const output::SheetText s = output::SheetTextFor(e.Input, *r, tolerance, "", comma);
    std::string json;
    output::JsonWriter w(json);
    w.BeginObject();
    Lines(w, "inputs", s.inputs);
    w.Key("bytesHex");
    w.String(s.bytesHex);
    Rows(w, "bytes", s.bytes);
    Lines(w, "bitFields", s.bitFields);
    Rows(w, "timing", s.timing);
    Lines(w, "calculated", s.calculated);
    Lines(w, "tolerance", s.tolerance);
    Lines(w, "warnings", s.warnings);
    w.Key("periodText");
    w.String(s.periodText);
    w.Key("durationText");
    w.String(s.durationText);
    w.EndObject();
    return Give(std::move(json));
}

}  // extern "C"
