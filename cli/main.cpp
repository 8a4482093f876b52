// tirvalo-cli: the controller bytes from a shell, a build or a batch.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "batch.h"
#include "calculation.h"
#include "case_json.h"
#include "case_text.h"
#include "checked_output.h"
#include "command_line.h"
#include "decode_bytes.h"
#include "errors.h"
#include "messages.h"
#include "number_text.h"
#include "quantity.h"
#include "quoted_text.h"
#include "single_extras.h"
#include "subcommand.h"

using namespace tirvalo::cli;

namespace {

// Results on standard output are written with the decimal symbol of the
// user's locale, as the window writes them; JSON always with the full stop.
tirvalo::NumberStyle LocaleStyle() {
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    const std::string separator = point && *point ? point : ".";
    std::setlocale(LC_NUMERIC, "C");
    return tirvalo::NumberStyle(separator);
}

// What was asked for on the command line, whatever the mode: JSON under
// --json, the window's texts otherwise.
class Out {
public:
    explicit Out(bool json) : json_(json) {}
    bool json() const { return json_; }
    void Failure(const tirvalo::cli::Failure& f) {
        if (json_) std::cout << tirvalo::output::FailureJson(f.kind, f.message);
        Report(f.message);
    }
    void Problem(const char* kind, const tirvalo::cli::Problem& p) {
        if (json_) std::cout << tirvalo::output::FailureJson(kind, p.what());
        Report(p.Local());
    }

private:
    bool json_;
};

int ByteValue(const std::string& text) {
    size_t used = 0;
    int value = -1;
    try {
        const bool hex = text.size() > 2 && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0);
        value = std::stoi(hex ? text.substr(2) : text, &used, hex ? 16 : 10);
        if (hex) used += 2;
    } catch (const std::exception&) {}
    if (used != text.size() || value < 0 || value > 255)
        throw UsageError(Text(N_("'%1' is no byte: 0..255, or 0x00..0xFF"), {tirvalo::EscapeForMessage(text)}));
    return value;
}

int Decode(const Options& o, Out& out) {
    if (o.bytes.size() != 3) throw UsageError(Text(N_("decode needs three bytes")));
    double F = 0;
    if (!o.clock.empty()) {
        const Quantity q = ParseQuantity(o.clock);
        if (!q.isFrequency) throw UsageError(Text(N_("--clock needs a frequency unit")));
        // Without a clock above zero the bytes give no timing: refused as the
        // calculation refuses it.
        if (q.value <= 0) {
            const auto refusal = q.value == 0 ? tirvalo::Refusal::ZeroClock : tirvalo::Refusal::NegativeValue;
            out.Failure({q.value == 0 ? "ZeroClock" : "NegativeValue", tirvalo::RefusalMessage(refusal)});
            return 1;
        }
        F = tirvalo::ToHertz(q.value, tirvalo::FrequencyUnitAt(q.unit));
    }
    const auto decoded = tirvalo::DecodeBytes(ByteValue(o.bytes[0]), ByteValue(o.bytes[1]), ByteValue(o.bytes[2]));
    if (const auto* fault = std::get_if<tirvalo::DecodeFault>(&decoded)) {
        out.Failure({*fault == tirvalo::DecodeFault::PrescalerCode11 ? "PrescalerCode11" : "LowBitsSet",
                     tirvalo::DecodeFaultMessage(*fault)});
        return 1;
    }
    const auto& d = std::get<tirvalo::DecodedBytes>(decoded);
    // Achieve may overflow: formed before anything is written.
    if (out.json()) {
        const std::string line = tirvalo::output::DecodeJson(d, F);
        std::cout << line;
    } else {
        const std::string text = tirvalo::output::DecodeReport(d, F, LocaleStyle());
        std::cout << text;
    }
    return 0;
}

int Batch(const std::string& file) {
    if (file == "-") return RunBatch(std::cin, std::cout, 0, "-") ? 0 : 1;
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) throw RunError(SystemError(tirvalo::EscapeForMessage(file), errno));
    if (S_ISDIR(st.st_mode)) throw RunError(SystemError(tirvalo::EscapeForMessage(file), EISDIR));
    std::ifstream in(file);
    if (!in) throw RunError(SystemError(tirvalo::EscapeForMessage(file), errno));
    return RunBatch(in, std::cout, S_ISREG(st.st_mode) ? st.st_size : 0, tirvalo::EscapeForMessage(file)) ? 0 : 1;
}

// An option or quantity the chosen mode has no use for.
void Unused(bool given, const char* what, const char* mode) {
    if (given) throw UsageError(Text(N_("%1 is not used with %2"), {what, mode}, {Tr(what), mode}));
}

int Single(const Options& o, Out& out) {
    const std::vector<std::string> q = JoinQuantities(o.words);
    if (q.size() != 3) throw UsageError(Text(N_("needs CLOCK PERIOD DURATION (see --help)")));
    Unused(o.nearest && o.c, "--nearest", "--c");
    const Case c{q[0], q[1], q[2], o.erase, o.write};
    const auto outcome = Calculate(c);
    if (const auto* failure = std::get_if<tirvalo::cli::Failure>(&outcome)) {
        out.Failure(*failure);
        return 1;
    }
    const auto& result = std::get<Result>(outcome);
    std::string text;
    if (out.json()) {
        text = SingleJsonLine(result, c, o.nearest);
    } else {
        const tirvalo::NumberStyle style = LocaleStyle();
        text = o.c ? CInitializerWithInputs(result, c)
                   : SingleTextReport(result, c, style) + (o.nearest ? NearestReport(result, c, style) : "");
    }
    std::cout << text;
    return 0;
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
        Unused(!o.batch.empty(), "--batch", name);
        Unused(o.erase, "--erase", name);
        Unused(o.write, "--write", name);
        Unused(o.c, "--c", name);
        Unused(o.nearest, "--nearest", name);
        return command.run(out.json());
    }
    if (decode.parsed()) {
        Unused(!o.words.empty(), N_("CLOCK PERIOD DURATION"), "decode");
        Unused(!o.batch.empty(), "--batch", "decode");
        Unused(o.erase, "--erase", "decode");
        Unused(o.write, "--write", "decode");
        Unused(o.c, "--c", "decode");
        Unused(o.nearest, "--nearest", "decode");
        return Decode(o, out);
    }
    if (app.count("--batch") > 0) {
        // The rows are JSON already, so --json changes nothing.
        Unused(!o.words.empty(), N_("CLOCK PERIOD DURATION"), "--batch");
        Unused(o.erase, "--erase", "--batch");
        Unused(o.write, "--write", "--batch");
        Unused(o.c, "--c", "--batch");
        Unused(o.nearest, "--nearest", "--batch");
        return Batch(o.batch);
    }
    return Single(o, out);
}

// A closed standard output would be taken by the next file opened; held by
// a descriptor that cannot be written, so writing fails as it should.
void HoldStandardOutput() {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1) return;
    const int fd = open("/dev/null", O_RDONLY);
    if (fd >= 0 && fd != STDOUT_FILENO) {
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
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
    bool json = false;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (std::strcmp(argv[i], "--json") == 0) json = true;
    Out out(json);
    CLI::App app;
    Options o;
    CLI::App* decode = Describe(app, o);
    const std::vector<Subcommand> planning = {AddSweepCommand(app), AddCrystalsCommand(app), AddToleranceCommand(app),
                                              AddCalibrateCommand(app)};
    try {
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& e) {
            app.exit(e);
            return 0;
        } catch (const CLI::ParseError& e) {
            throw UsageError(TranslatedParseError(e));
        }
        return Run(app, *decode, planning, o, out);
    } catch (const UsageError& e) {
        out.Problem("UsageError", e);
        std::fputs(Text(N_("Try 'tirvalo-cli --help' for more information.")).Local().c_str(), stderr);
        std::fputc('\n', stderr);
        return 2;
    } catch (const RunError& e) {
        out.Problem("Error", e);
        return 1;
    } catch (const tirvalo::Error& e) {
        const char* kind = dynamic_cast<const tirvalo::ConvertError*>(&e)    ? "ConvertError"
                           : dynamic_cast<const tirvalo::OverflowError*>(&e) ? "OverflowError"
                                                                             : "Error";
        out.Failure({kind, e.what()});
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldStandardOutput();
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
