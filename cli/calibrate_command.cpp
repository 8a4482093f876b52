// tirvalo-cli calibrate: the real clock from what the scope shows, and the
// bytes to load instead.
#include <iostream>
#include <memory>

#include "byte_text.h"
#include "byte_texts.h"
#include "calibration.h"
#include "calibration_text.h"
#include "case_texts.h"
#include "messages.h"
#include "plan_args.h"
#include "quantity_text.h"
#include "row_sink.h"
#include "subcommand.h"

namespace tirvalo::cli {
namespace {

// Besides the case options it reads erase, write, json and strict from, it holds the three
// quantities, exactly one of the two measurement texts, and the optional loaded bytes.
struct CalibrateArgs : CaseOptions {
    std::vector<std::string> quantities;  // CLOCK PERIOD DURATION
    std::string measured, measuredDuration;
    std::vector<std::string> loaded;  // B1 B2 B3, where given
};

// Read as decode reads its bytes: a bad one is a BadByte usage error.
ControllerBytes LoadedBytesOf(const std::vector<std::string>& texts) {
    // Each of the three texts goes through ParseByteText; its error report becomes an InputError,
    // and a wrong count is a usage error.
    if (texts.size() != 3) throw UsageError(Text(N_("--loaded needs three bytes")));
    ControllerBytes bytes{};
    for (size_t i = 0; i < 3; ++i) {
        const auto read = ParseByteText(texts[i], ByteBase::Decimal);
        if (const auto* e = std::get_if<ErrorReport>(&read)) throw InputError(*e);
        bytes[i] = std::get<std::uint8_t>(read);
    }
    return bytes;
}

int Run(const CalibrateArgs& a, std::ostream& out, const NumberStyle& style) {
    // Both empty and both set fail alike, so exactly one measurement is required even apart from
    // the parser's excludes.
    if (a.measured.empty() == a.measuredDuration.empty())
        throw UsageError(Text(N_("calibrate needs --measured or --measured-duration, one of them")));
    // EvaluateGiven throws InputError when the case has no result, which is what lets the next
    // line dereference Result() without a check.
    const GivenCase g = EvaluateGiven(a.quantities, a.erase, a.write, "CLOCK PERIOD DURATION");
    const CaseResult& loaded = *g.Case.Result();
    CalibrationInput in;
    // The calibration starts from the counts calculated for the nominal clock, with the wanted
    // period, duration and frequency the single case derived.
    in.Loaded = loaded.Calculated.Count;
    in.NominalClock = g.Case.Input.F;
    in.T = g.Case.Input.T;
    in.D = g.Case.Input.D;
    in.WantedFrequency = g.Case.Input.WantedFrequency;
    in.Erase = a.erase;
    in.Write = a.write;
    if (!a.loaded.empty()) in.LoadedBytes = LoadedBytesOf(a.loaded);
    // The bytes the text output shows as loaded: those given with --loaded, otherwise the ones
    // calculated for CLOCK.
    const ControllerBytes loadedBytes = in.LoadedBytes ? *in.LoadedBytes : loaded.Calculated.Bytes;
    Inputs inputs("calibrate", a.erase, a.write);
    inputs.Add("clock", g.Clock);
    inputs.Add("period", g.Period);
    inputs.Add("duration", g.Duration);
    // The loaded bytes are recorded among the inputs only when the user gave them.
    if (in.LoadedBytes) inputs.Add("loaded", a.loaded);
    if (!a.measured.empty()) {
        // ReadQuantity is used only to learn the unit's kind; ReadGiven then reads the text again
        // for that kind. A frequency selects Measured::Frequency and a time selects
        // Measured::Period.
        const auto read = ReadQuantity(a.measured);
        if (const auto* e = std::get_if<ErrorReport>(&read)) throw InputError(*e);
        const bool frequency = std::get<QuantityValue>(read).Of.Kind == UnitKind::Frequency;
        const Given m = ReadGiven(a.measured, frequency ? UnitKind::Frequency : UnitKind::Time);
        in.What = frequency ? Measured::Frequency : Measured::Period;
        in.Value = m.Base;
        inputs.Add("measured", m.Text);
    } else {
        const Given m = ReadGiven(a.measuredDuration, UnitKind::Time);
        in.What = Measured::Duration;
        in.Value = m.Base;
        inputs.Add("measured_duration", m.Text);
    }
    const auto calibrated = Calibrate(in);
    // An error from Calibrate ends the run before anything is written.
    if (const auto* e = std::get_if<ErrorReport>(&calibrated)) throw InputError(*e);
    const Calibration& c = std::get<Calibration>(calibrated);
    // Corrected may hold an error instead of a result; the output is still written, and the error
    // is added to it and reported.
    const CaseResult* corrected = c.Corrected.Result();
    // The bytes to load: the advice among the loaded, nearest and calculated.
    const CalibrationCandidate* advised = c.Advised();

    RowSink sink(out);
    std::string& buffer = sink.Buffer();
    if (a.json) {
        JsonWriter w(buffer);
        w.BeginObject();
        w.Key("real_clock");
        w.Number(c.RealClock);
        // Only the candidates present are written, always in the order loaded, nearest,
        // calculated.
        for (Candidate which : {Candidate::Loaded, Candidate::Nearest, Candidate::Calculated})
            if (const CalibrationCandidate* candidate = c.CandidateFor(which))
                output::WriteCandidateMember(w, CandidateName(which), candidate->At);
        if (advised) {
            w.Key("advice");
            w.String(CandidateName(*c.Advice));
            WriteBytesMember(w, advised->At.Bytes);
        }
        if (!corrected) WriteErrorMember(w, *c.Corrected.Error());
        WriteInputs(w, inputs);
        w.EndObject();
        buffer += '\n';
    } else {
        buffer += inputs.Line(true) + "\n";
        buffer += output::CalibrationText(c, loadedBytes, style);
    }
    // The corrected case's error goes to standard error after the output has been built.
    if (!corrected) Report(c.Corrected.Error()->Message);
    // A failed write is reported by main.
    const bool warned = advised && !advised->At.Warnings.empty();
    // Exit 0 needs both a successful flush and a corrected result. StrictCode can then turn
    // warnings into a failure, and only the advised bytes' warnings count.
    return StrictCode(sink.Flush() && corrected ? 0 : 1, a.strict, warned);
}

}  // namespace

// args and flags are shared pointers because the returned callback runs after parsing and must see
// the values the parser stored into them.
Subcommand AddCalibrateCommand(CLI::App& program) {
    auto args = std::make_shared<CalibrateArgs>();
    auto flags = std::make_shared<CommonFlags>();
    CLI::App* c = program.add_subcommand(
        "calibrate",
        Tr("the real clock from a measurement, and the bytes to load instead: the loaded bytes are those calculated "
           "for CLOCK PERIOD DURATION, or those given with --loaded, and the generator running them shows the "
           "measured period Tm (or frequency fm) or duration Dm; the real clock is 4*P*(N+1)/Tm (4*P*(N+1)*fm, or "
           "W*P/Dm); the advice is the best of the loaded bytes, the nearest and the calculated bytes at the real "
           "clock for the wanted PERIOD and DURATION; exit code 1 when the calculation there is refused"));
    AddCommonFlags(*c, *flags);
    auto* m = c->add_option("--measured", args->measured, Tr("the measured period, or frequency (1002мкс, 998Гц)"))
                  ->type_name(Tr("QUANTITY"));
    c->add_option("--measured-duration", args->measuredDuration, Tr("the measured duration, instead"))
        ->type_name(Tr("QUANTITY"))
        ->excludes(m);
    // --loaded takes exactly three values.
    c->add_option("--loaded", args->loaded,
                  Tr("the bytes loaded, instead of those calculated for CLOCK (decimal, or hex with 0x; their flags "
                     "replace --erase and --write)"))
        ->expected(3)
        ->type_name(Tr("BYTE"));
    c->add_option("quantities", args->quantities, Tr("CLOCK PERIOD DURATION"))->type_name(Tr("QUANTITY"))->required();
    return {c, [=](bool json, bool strict) {
                TakeCaseOptions(*args, *flags, json, strict);
                return RunGuarded(json, [&] { return Run(*args, std::cout, LocaleNumberStyle()); });
            }};
}

}  // namespace tirvalo::cli
