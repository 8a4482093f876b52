/*
 * Runs the sweep subcommand. PlanOf checks the parsed arguments and turns them into core texts and
 * an inputs record. RunSweep builds the Sweep from those texts and streams one row per step as
 * JSON, CSV or a text table through a RowSink. AddSweepCommand registers the options together with
 * a runner that reads them after parsing.
 */
#include "sweep_command.h"

#include <iostream>
#include <memory>

#include "byte_texts.h"
#include "csv_flags.h"
#include "messages.h"
#include "plan_args.h"
#include "row_sink.h"
#include "subcommand.h"
#include "sweep.h"
#include "sweep_rows.h"
#include "sweep_text.h"

namespace tirvalo::cli {
namespace {

// Everything one sweep needs from the command line: settings in base units, the texts the core
// builds the sweep from, and the inputs echoed in the outputs.
struct Plan {
    SweepSettings settings;
    SweepTexts texts;  // the rows are the values as typed
    // PlanOf replaces this once erase and write are known.
    Inputs inputs{"sweep", false, false};
};

Plan PlanOf(const SweepArgs& a) {
    // Equal emptiness means both were given or neither was; the parser's excludes already refuses
    // both, so this mainly catches neither.
    if (a.period.empty() == a.frequency.empty())
        throw UsageError(Text(N_("sweep needs --period or --frequency, one of them")));
    if (a.duration.empty() == a.duty.empty())
        throw UsageError(Text(N_("sweep needs --duration or --duty, one of them")));
    Plan p;
    p.inputs = Inputs("sweep", a.erase, a.write);
    SweepSettings& s = p.settings;
    s.Erase = a.erase;
    s.Write = a.write;
    const Given clock = ReadGivenWords(a.clock, UnitKind::Frequency, "CLOCK");
    s.F = clock.Base;
    p.texts.Clock = clock.Text;
    p.texts.Erase = a.erase;
    p.texts.Write = a.write;
    p.inputs.Add("clock", clock.Text);
    const bool frequency = !a.frequency.empty();
    s.Of = frequency ? SweepOf::Frequency : SweepOf::Period;
    const std::vector<std::string>& range = frequency ? a.frequency : a.period;
    const UnitKind kind = frequency ? UnitKind::Frequency : UnitKind::Time;
    // Each range option takes exactly three words (expected(3)), and the chosen one is not empty,
    // so indices 0 to 2 exist.
    const Given from = ReadGiven(range[0], kind), to = ReadGiven(range[1], kind), step = ReadGiven(range[2], kind);
    s.Start = from.Base;
    s.Stop = to.Base;
    s.Step = step.Base;
    p.texts.Start = range[0];
    p.texts.Stop = range[1];
    p.texts.Step = range[2];
    p.inputs.Add(frequency ? "frequency" : "period", std::vector<std::string>{from.Text, to.Text, step.Text});
    if (!a.duration.empty()) {
        const Given d = ReadGiven(a.duration, UnitKind::Time);
        s.Holds = SweepHolds::Duration;
        s.Fixed = d.Base;
        p.texts.Duration = a.duration;
        p.inputs.Add("duration", d.Text);
    } else {
        s.Holds = SweepHolds::DutyRatio;
        // The duty is a plain number, with no unit.
        s.Fixed = ReadPlainNumber(a.duty);
        p.texts.Holds = SweepHolds::DutyRatio;
        p.texts.DutyRatio = s.Fixed;
        p.inputs.Add("duty", a.duty);
    }
    return p;
}

void JsonRow(std::string& out, const SweepRow& row, const Inputs& inputs) {
    JsonWriter w(out);
    w.BeginObject();
    output::WriteSweepRowMembers(w, row);
    WriteInputs(w, inputs);
    w.EndObject();
    out += '\n';
}

}  // namespace

int RunSweep(const SweepArgs& args, std::ostream& out, const NumberStyle& style) {
    const Plan plan = PlanOf(args);
    // A sweep the core refuses is thrown as an InputError before anything is written.
    const auto made = Sweep::FromTexts(plan.texts);
    if (const auto* e = std::get_if<ErrorReport>(&made)) throw InputError(*e);
    const Sweep& sweep = std::get<Sweep>(made);

    // Every writer below appends to the sink's one buffer; RowDone hands it to the stream once it
    // holds 65536 bytes.
    RowSink sink(out);
    std::string& buffer = sink.Buffer();
    CsvWriter csv(buffer, args.csvStyle);
    TextTable table = output::SweepTable(buffer);
    // CSV gets an optional comment line with the inputs and then its column names. Text gets the
    // inputs, the row count and the table header. JSON rows carry their inputs in each row
    // instead.
    if (args.format == Format::Csv) {
        if (args.stamp) csv.Comment(plan.inputs.Line());
        output::SweepCsvHeader(csv);
    } else if (args.format == Format::Text) {
        buffer += plan.inputs.Line(true) + "\n";
        buffer += "Строк: " + std::to_string(sweep.RowCount()) + "\n";
        table.Header();
    }
    // allHaveBytes turns false at the first row without a result; warned records any nearest-bytes
    // warning, for strict mode.
    bool allHaveBytes = true, warned = false;
    int lastPrescaler = 0;
    SweepCursor cursor(sweep, 0);
    SweepRow row;
    // Next fills the one row object at each step until the sweep ends.
    while (cursor.Next(row)) {
        allHaveBytes = allHaveBytes && row.Case.Result();
        if (const CaseResult* r = row.Case.Result()) warned = warned || !r->Nearest.Warnings.empty();
        switch (args.format) {
            case Format::Json: JsonRow(buffer, row, plan.inputs); break;
            case Format::Csv: output::SweepCsvRow(csv, row); break;
            case Format::Text: output::WriteSweepTextRow(table, row, lastPrescaler, style); break;
        }
        // A failed write stops the loop at once rather than computing rows that cannot be
        // delivered.
        if (!sink.RowDone()) break;
    }
    // A failed write ends the rows; main reports it.
    return StrictCode(sink.Flush() && allHaveBytes ? 0 : 1, args.strict, warned);
}

}  // namespace tirvalo::cli

namespace tirvalo::cli {

Subcommand AddSweepCommand(CLI::App& program) {
    // Shared pointers keep the option storage alive after this returns: the parser writes into it,
    // and the runner's copies read it.
    auto args = std::make_shared<SweepArgs>();
    auto flags = std::make_shared<CommonFlags>();
    auto csv = std::make_shared<CsvFlags>();
    CLI::App* c = program.add_subcommand(
        "sweep",
        Tr("the bytes at each step of a sweep of the wanted period or frequency, one row per step: row k wants FROM "
           "+ k*STEP while that is not above TO, with the duration or the duty ratio fixed; marks the rows where the "
           "prescaler changes (the output glitches there while the bytes are reloaded) and those with the bytes of "
           "the row before; exit code 1 when some row is refused"));
    AddCommonFlags(*c, *flags);
    auto* period =
        c->add_option("--period", args->period, Tr("FROM TO STEP of the wanted period, each one word: 200мкс"))
            ->expected(3)
            ->type_name(Tr("QUANTITY"));
    c->add_option("--frequency", args->frequency, Tr("FROM TO STEP of the wanted frequency, instead of --period"))
        ->expected(3)
        ->type_name(Tr("QUANTITY"))
        ->excludes(period);
    auto* duration = c->add_option("--duration", args->duration, Tr("the duration, the same in every row"))
                         ->type_name(Tr("QUANTITY"));
    c->add_option("--duty", args->duty, Tr("the duty ratio (period / duration), the same in every row"))
        ->type_name(Tr("NUMBER"))
        ->excludes(duration);
    AddCsvFlags(*c, *csv);
    c->add_option("clock", args->clock, Tr("CLOCK"))->type_name(Tr("QUANTITY"))->required();
    // The lambda captures the shared pointers by value, and the table options are taken only when
    // the runner is called, after parsing.
    return {c, [=](bool json, bool strict) {
                return RunGuarded(json, [&] {
                    const NumberStyle style = TakeTableOptions(*args, *flags, *csv, json, strict);
                    return RunSweep(*args, std::cout, style);
                });
            }};
}

}  // namespace tirvalo::cli
