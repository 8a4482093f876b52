// tirvalo-cli tolerance: what a clock within ±p ppm of its nominal value
// does to the pulse of the nominal clock's bytes.
#include <iostream>
#include <memory>

#include "byte_texts.h"
#include "case_texts.h"
#include "messages.h"
#include "plan_args.h"
#include "row_sink.h"
#include "subcommand.h"
#include "tolerance.h"
#include "tolerance_text.h"

namespace tirvalo::cli {
namespace {

// CLI11 fills this in AddToleranceCommand. The ppm stays as typed, so the inputs echo can repeat
// it word for word; ReadPpm reads it in Run.
struct ToleranceArgs : CaseOptions {
    std::vector<std::string> quantities;  // CLOCK PERIOD DURATION
    std::string ppm;
};

// Writes one end of the band as a named object: the clock at that end, what the bytes achieve
// there, the deviations from the wanted period and duration, and that end's warnings.
void JsonBound(JsonWriter& w, const char* name, const ToleranceBound& b) {
    w.Key(name);
    w.BeginObject();
    w.Key("clock");
    w.Number(b.Clock);
    w.Key("period");
    w.Number(b.At.Achieved.Period);
    w.Key("frequency");
    w.Number(b.At.Achieved.Frequency);
    w.Key("duration");
    w.Number(b.At.Achieved.Duration);
    w.Key("period_deviation");
    w.Number(b.At.Exact.Period.Value);
    w.Key("duration_deviation");
    w.Number(b.At.Exact.Duration.Value);
    WriteWarningsMember(w, b.At.Warnings);
    w.EndObject();
}

// Bad quantities, a bad ppm or a refused band throw InputError before anything is written.
// Otherwise the whole output is built in the sink's buffer, and Flush writes it at once.
int Run(const ToleranceArgs& a, std::ostream& out, const NumberStyle& style) {
    const GivenCase g = EvaluateGiven(a.quantities, a.erase, a.write, "CLOCK PERIOD DURATION");
    const double ppm = ReadPpm(a.ppm);
    const auto band = ToleranceFor(g.Case.Input, ppm);
    // ToleranceFor gives either the band or an ErrorReport. The report is rethrown as InputError.
    if (const auto* e = std::get_if<ErrorReport>(&band)) throw InputError(*e);
    const ToleranceBand& b = std::get<ToleranceBand>(band);
    Inputs inputs("tolerance", a.erase, a.write);
    inputs.Add("clock", g.Clock);
    inputs.Add("period", g.Period);
    inputs.Add("duration", g.Duration);
    // The ppm is echoed as its text, not as the number ReadPpm made of it.
    inputs.Add("ppm", a.ppm);

    RowSink sink(out);
    std::string& buffer = sink.Buffer();
    if (a.json) {
        JsonWriter w(buffer);
        w.BeginObject();
        WriteBytesMember(w, b.Bytes);
        JsonBound(w, "low", b.Low);
        JsonBound(w, "high", b.High);
        // The band of the calculation's bytes, where they differ from the
        // nearest ones (the bytes to load).
        if (b.Calculated) {
            w.Key("calculated");
            w.BeginObject();
            WriteBytesMember(w, b.Calculated->Bytes);
            JsonBound(w, "low", b.Calculated->Low);
            JsonBound(w, "high", b.Calculated->High);
            w.EndObject();
        }
        WriteInputs(w, inputs);
        w.EndObject();
        // The JSON output ends with a newline.
        buffer += '\n';
    } else {
        buffer += inputs.Line(true) + "\n";
        buffer += output::ToleranceText(b, g.Case.Input.F, ppm, style);
    }
    // A failed write is reported by main.
    const bool warned = !b.Low.At.Warnings.empty() || !b.High.At.Warnings.empty();
    // StrictCode gets 0 or 1 from the write, together with the strict flag and whether warnings
    // arose.
    return StrictCode(sink.Flush() ? 0 : 1, a.strict, warned);
}

}  // namespace

Subcommand AddToleranceCommand(CLI::App& program) {
    // Held through shared pointers so that the returned callback can still read what CLI11 parsed
    // into them after this function returns.
    auto args = std::make_shared<ToleranceArgs>();
    auto flags = std::make_shared<CommonFlags>();
    CLI::App* c = program.add_subcommand(
        "tolerance",
        Tr("what a clock within ±P ppm of CLOCK does to the pulse: the bytes stay those calculated for CLOCK; at the "
           "slower clock CLOCK*(10^6 - P)/10^6 and the faster one CLOCK*(10^6 + P)/10^6 the achieved period, "
           "frequency and duration and their deviations from the wanted ones, and the band of periods"));
    AddCommonFlags(*c, *flags);
    c->add_option("--ppm", args->ppm, Tr("P, the clock's tolerance in parts per million, 0 <= P < 1000000"))
        ->type_name(Tr("NUMBER"))
        ->required();
    c->add_option("quantities", args->quantities, Tr("CLOCK PERIOD DURATION"))->type_name(Tr("QUANTITY"))->required();
    // Runs after parsing. It copies the common flags and the json and strict choices into args,
    // then runs the command under RunGuarded, writing to standard output in the locale's number
    // style.
    return {c, [=](bool json, bool strict) {
                TakeCaseOptions(*args, *flags, json, strict);
                return RunGuarded(json, [&] { return Run(*args, std::cout, LocaleNumberStyle()); });
            }};
}

}  // namespace tirvalo::cli
