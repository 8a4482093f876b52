// tirvalo-cli: the controller bytes from a shell, a build or a batch.
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "batch.h"
#include "byte_text.h"
#include "case_json.h"
#include "case_text.h"
#include "case_texts.h"
#include "checked_output.h"
#include "command_line.h"
#include "decode_bytes.h"
#include "errors.h"
#include "evaluation.h"
#include "failure.h"
#include "line_reader.h"
#include "messages.h"
#include "nearest_text.h"
#include "number_text.h"
#include "plan_args.h"
#include "platform/decimal_symbol.h"
#include "platform/standard_streams.h"
#include "quantity_text.h"
#include "quoted_text.h"
#include "subcommand.h"
#include "writers.h"

using namespace tirvalo::cli;

namespace {

// Results on standard output are written with the decimal symbol of the
// user's locale, as the window writes them; JSON always with the full stop.
tirvalo::NumberStyle LocaleStyle() { return tirvalo::NumberStyle(UserDecimalSymbol()); }

// What was asked for on the command line, whatever the mode: JSON under
// --json, the window's texts otherwise.
class Out {
public:
    bool json = false;
    void Problem(const char* kind, const tirvalo::cli::Problem& p) {
        if (json) std::cout << FailureJsonLine({kind, p.what()});
        Report(p.Local());
    }
};

std::uint8_t ByteValue(const std::string& text) {
    const auto read = tirvalo::ParseByteText(text, tirvalo::ByteBase::Decimal);
    if (const auto* e = std::get_if<tirvalo::ErrorReport>(&read)) throw InputError(*e);
    return std::get<std::uint8_t>(read);
}

int Decode(const Options& o, const Out& out) {
    std::vector<std::string> bytes = o.bytes;
    std::string clock = o.clock;
    // "--clock 4 MHz": the unit is a word of its own, as for a quantity.
    if (!clock.empty() && bytes.size() == 4 && tirvalo::JoinQuantityWords({clock, bytes[0]}).size() == 1) {
        clock += bytes[0];
        bytes.erase(bytes.begin());
    }
    if (bytes.size() != 3) throw UsageError(Text(N_("decode needs three bytes")));
    double F = 0;
    if (!clock.empty()) {
        F = ReadGiven(clock, tirvalo::UnitKind::Frequency).Base;
        // Without a clock above zero the bytes give no timing: refused as the
        // calculation refuses it.
        if (F <= 0)
            throw InputError(tirvalo::ReportOf(F == 0 ? tirvalo::Refusal::ZeroClock : tirvalo::Refusal::NegativeValue));
    }
    const auto decoded = tirvalo::DecodeBytes(ByteValue(bytes[0]), ByteValue(bytes[1]), ByteValue(bytes[2]));
    if (const auto* fault = std::get_if<tirvalo::DecodeFault>(&decoded)) {
        const Failure f{*fault == tirvalo::DecodeFault::PrescalerCode11 ? "PrescalerCode11" : "LowBitsSet",
                        tirvalo::DecodeFaultMessage(*fault)};
        if (out.json) std::cout << FailureJsonLine(f);
        Report(f.message);
        return 1;
    }
    const auto& d = std::get<tirvalo::DecodedBytes>(decoded);
    // Achieve may overflow: formed before anything is written.
    const std::string text =
        out.json ? tirvalo::output::DecodeJson(d, F) : tirvalo::output::DecodeReport(d, F, LocaleStyle());
    std::cout << text;
    return 0;
}

int Batch(const std::string& file, bool strict) {
    if (file.empty()) throw UsageError(Text(N_("the name of the --batch file is empty (- for standard input)")));
    if (file == "-") return RunBatch({STDIN_FILENO, 0, "-"}, std::cout, strict) ? 0 : 1;
    const std::string name = tirvalo::EscapeForMessage(file);
    const int fd = OpenForReading(file);
    if (fd < 0) throw RunError(SystemError(name, errno));
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        throw RunError(SystemError(name, EISDIR));
    }
    try {
        const bool good = RunBatch({fd, S_ISREG(st.st_mode) ? st.st_size : 0, name}, std::cout, strict);
        close(fd);
        return good ? 0 : 1;
    } catch (...) {
        close(fd);
        throw;
    }
}

// An option or quantity the chosen mode has no use for.
void Unused(bool given, const char* what, const char* mode) {
    if (given) throw UsageError(Text(N_("%1 is not used with %2"), {what, mode}, {Tr(what), mode}));
}

// The single case's warnings on standard error: where --c leaves no room
// for them on standard output.
void ReportWarnings(const tirvalo::CaseResult& r) {
    for (tirvalo::Warning w : r.Warnings) Report(Text(N_("warning: %1"), {WarningText(w).Local()}).Local());
}

int Single(const Options& o, const Out& out) {
    const std::vector<std::string> q = QuantitiesOf(o.words, 3, "CLOCK PERIOD DURATION");
    Unused(o.nearest && o.c, "--nearest", "--c");
    const tirvalo::CaseTexts given{q[0], q[1], q[2], o.erase, o.write};
    const tirvalo::Evaluation e = tirvalo::EvaluateTexts(given);
    if (const auto* error = e.Error()) return ReportFailure(out.json, *error);
    const tirvalo::CaseResult& result = *e.Result();
    std::string text;
    if (out.json) {
        text = tirvalo::output::CaseJson(e, given, o.nearest);
    } else {
        const tirvalo::NumberStyle style = LocaleStyle();
        text = o.c ? tirvalo::output::CInitializerLine(result, given)
                   : tirvalo::output::TextReport(e.Input, result, style) +
                         (o.nearest ? tirvalo::output::NearestText(result, style) : "");
    }
    std::cout << text;
    if (o.c) ReportWarnings(result);
    if (o.strict && !result.Warnings.empty()) {
        if (!o.c) Report(Text(N_("--strict: the case has warnings")).Local());
        return 1;
    }
    return 0;
}

// --json anywhere it was given and taken: the program's own, or the chosen
// subcommand's; "--json=false" is no JSON.
bool JsonAsked(const CLI::App& app) {
    for (const CLI::App* a : {&app}) {
        const CLI::Option* json = a->get_option_no_throw("--json");
        if (json && json->count() > 0 && json->as<bool>()) return true;
    }
    for (const CLI::App* sub : app.get_subcommands()) {
        const CLI::Option* json = sub->get_option_no_throw("--json");
        if (json && json->count() > 0 && json->as<bool>()) return true;
    }
    return false;
}

int Run(CLI::App& app, CLI::App& decode, const std::vector<Subcommand>& planning, const Options& o, Out& out) {
    if (o.helpForMan) {
        app.footer("");
        std::cout << app.help();
        return 0;
    }
    for (const Subcommand& command : planning) {
        if (!command.command->parsed()) continue;
        const char* name = command.command->get_name().c_str();
        Unused(!o.words.empty(), N_("CLOCK PERIOD DURATION"), name);
        Unused(!o.batch.empty() || app.count("--batch") > 0, "--batch", name);
        Unused(o.erase, "--erase", name);
        Unused(o.write, "--write", name);
        Unused(o.c, "--c", name);
        Unused(o.nearest, "--nearest", name);
        return command.run(out.json, o.strict);
    }
    if (decode.parsed()) {
        Unused(!o.words.empty(), N_("CLOCK PERIOD DURATION"), "decode");
        Unused(!o.batch.empty() || app.count("--batch") > 0, "--batch", "decode");
        Unused(o.erase, "--erase", "decode");
        Unused(o.write, "--write", "decode");
        Unused(o.c, "--c", "decode");
        Unused(o.nearest, "--nearest", "decode");
        // Decoded bytes have no wanted values to warn about.
        return RunGuarded(out.json, [&] { return Decode(o, out); });
    }
    if (app.count("--batch") > 0) {
        // The rows are JSON already, so --json changes nothing.
        Unused(!o.words.empty(), N_("CLOCK PERIOD DURATION"), "--batch");
        Unused(o.erase, "--erase", "--batch");
        Unused(o.write, "--write", "--batch");
        Unused(o.c, "--c", "--batch");
        Unused(o.nearest, "--nearest", "--batch");
        return Batch(o.batch, o.strict);
    }
    return RunGuarded(out.json, [&] { return Single(o, out); });
}

// Whether everything written reached standard output; reported if not.
bool OutputWritten(CheckedOutput& output) {
    std::cout.flush();
    const int error = output.Finish();
    // The buffer ends with main; the library flushes std::cout after that.
    std::cout.rdbuf(nullptr);
    if (error == 0) return true;
    Report(SystemError(Tr("standard output"), error).Local());
    return false;
}

int Main(int argc, char** argv) {
    InitMessages();
    Out out;
    CLI::App app;
    Options o;
    CLI::App* decode = Describe(app, o);
    const std::vector<Subcommand> planning = {AddSweepCommand(app), AddCrystalsCommand(app), AddToleranceCommand(app),
                                              AddCalibrateCommand(app)};
    // A subcommand's help is about that command alone.
    for (CLI::App* sub : app.get_subcommands({})) sub->footer("");
    try {
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& e) {
            app.exit(e);
            return 0;
        } catch (const CLI::ParseError& e) {
            // As far as the parser got: --json before the fault counts.
            out.json = JsonAsked(app);
            throw UsageError(TranslatedParseError(e));
        }
        out.json = JsonAsked(app);
        return Run(app, *decode, planning, o, out);
    } catch (const UsageError& e) {
        out.Problem("UsageError", e);
        SuggestHelp();
        return 2;
    } catch (const RunError& e) {
        out.Problem("Error", e);
        return 1;
    } catch (const tirvalo::Error& e) {
        const char* kind = dynamic_cast<const tirvalo::ConvertError*>(&e)    ? "ConvertError"
                           : dynamic_cast<const tirvalo::OverflowError*>(&e) ? "OverflowError"
                                                                             : "Error";
        if (out.json) std::cout << FailureJsonLine({kind, e.what()});
        Report(e.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    PrepareStandardStreams();
    CheckedOutput output(STDOUT_FILENO);
    std::cout.rdbuf(&output);
    int code;
    try {
        code = Main(argc, argv);
    } catch (const std::exception& e) {
        Report(Text(N_("unexpected error: %1"), {tirvalo::EscapeForMessage(e.what())}).Local());
        code = 1;
    } catch (...) {
        Report(Text(N_("unexpected error")).Local());
        code = 1;
    }
    return OutputWritten(output) ? code : 1;
}
