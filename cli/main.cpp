// tirvalo-cli: the controller bytes from a shell, a build or a batch.
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "batch.h"
#include "calculation.h"
#include "decode_bytes.h"
#include "errors.h"
#include "number_text.h"
#include "output.h"
#include "quantity.h"
#include "subcommand.h"

namespace {

// Results are written with the decimal symbol of the user's locale, as the
// window writes them.
void UseLocaleSeparator() {
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    tirvalo::SetDecimalSeparator(point && *point ? point : ".");
    std::setlocale(LC_NUMERIC, "C");
}

int ByteValue(const std::string& text) {
    size_t used = 0;
    int value = -1;
    try {
        const bool hex = text.size() > 2 && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0);
        value = std::stoi(hex ? text.substr(2) : text, &used, hex ? 16 : 10);
        if (hex) used += 2;
    } catch (const std::exception&) {}
    if (used != text.size() || value < 0 || value > 255)
        throw tirvalo::cli::UsageError("'" + text + "' is no byte: 0..255, or 0x00..0xFF");
    return value;
}

int Decode(const std::vector<std::string>& bytes, const std::string& clock) {
    if (bytes.size() != 3) throw tirvalo::cli::UsageError("decode needs three bytes");
    double F = 0;
    if (!clock.empty()) {
        const tirvalo::cli::Quantity q = tirvalo::cli::ParseQuantity(clock);
        if (!q.isFrequency) throw tirvalo::cli::UsageError("--clock needs a frequency unit");
        F = tirvalo::ToHertz(q.value, tirvalo::FrequencyUnitAt(q.unit));
    }
    const auto decoded = tirvalo::DecodeBytes(ByteValue(bytes[0]), ByteValue(bytes[1]), ByteValue(bytes[2]));
    if (const auto* fault = std::get_if<tirvalo::DecodeFault>(&decoded)) {
        std::cerr << tirvalo::DecodeFaultMessage(*fault) << '\n';
        return 1;
    }
    UseLocaleSeparator();
    std::cout << tirvalo::cli::DecodeReport(std::get<tirvalo::DecodedBytes>(decoded), F);
    return 0;
}

int Batch(const std::string& file) {
    if (file == "-") return tirvalo::cli::RunBatch(std::cin, std::cout, 0) ? 0 : 1;
    std::ifstream in(file);
    if (!in) throw tirvalo::cli::UsageError("cannot read '" + file + "'");
    struct stat st {};
    const long long size = stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : 0;
    return tirvalo::cli::RunBatch(in, std::cout, size) ? 0 : 1;
}

int Single(const std::vector<std::string>& words, bool erase, bool write, bool json, bool c) {
    const std::vector<std::string> q = tirvalo::cli::JoinQuantities(words);
    if (q.size() != 3) throw tirvalo::cli::UsageError("needs CLOCK PERIOD DURATION (see --help)");
    const auto outcome = tirvalo::cli::Calculate({q[0], q[1], q[2], erase, write});
    if (const auto* failure = std::get_if<tirvalo::cli::Failure>(&outcome)) {
        if (json) std::cout << tirvalo::cli::JsonFailure(*failure).dump() << '\n';
        std::cerr << failure->message << '\n';
        return 1;
    }
    const auto& result = std::get<tirvalo::cli::Result>(outcome);
    UseLocaleSeparator();
    if (json)
        std::cout << tirvalo::cli::JsonReport(result).dump() << '\n';
    else if (c)
        std::cout << tirvalo::cli::CInitializer(result);
    else
        std::cout << tirvalo::cli::TextReport(result);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "The three controller bytes of the pulse generator, as the Tirvalo window computes them.\n"
        "Quantities are a number and a unit, joined or apart: 4МГц, \"4 MHz\", 1000мкс, 1.5ms.\n"
        "The second one may be a frequency instead of a period.",
        "tirvalo-cli"};
    app.footer("Units: " + tirvalo::cli::AcceptedUnits() +
               "\nSeparator: comma or full stop.\n"
               "Batch lines: CLOCK; PERIOD or FREQUENCY; DURATION[; erase][; write], one case a line,\n"
               "one JSON line out per line in; blank lines and lines starting with # are skipped.\n"
               "Exit codes: 0 done, 1 a refusal or an error (or a bad batch line), 2 a usage error.");
    app.set_version_flag("--version", std::string("tirvalo-cli 1.0.0"));
    std::vector<std::string> words;
    bool erase = false, write = false, json = false, c = false;
    std::string batch;
    app.add_flag("--erase", erase, "erase the controller's EEPROM data (bit 7 of byte 1)");
    app.add_flag("--write", write, "write the data into the EEPROM (bit 6 of byte 1)");
    auto* jsonFlag = app.add_flag("--json", json, "one JSON object");
    app.add_flag("--c", c, "a C initializer: {0x24, 0xF9, 0x3E}")->excludes(jsonFlag);
    app.add_option("--batch", batch, "cases from FILE, one a line (- for standard input)");
    app.add_option("quantities", words, "CLOCK PERIOD DURATION");
    CLI::App* decode = app.add_subcommand("decode", "what three bytes (decimal, or hex with 0x) set");
    std::vector<std::string> bytes;
    std::string clock;
    decode->add_option("--clock", clock, "the clock, to show the timing the bytes give");
    decode->add_option("bytes", bytes, "B1 B2 B3")->expected(3);
    const tirvalo::cli::Subcommand planning[] = {
        tirvalo::cli::AddSweepCommand(app), tirvalo::cli::AddCrystalsCommand(app),
        tirvalo::cli::AddToleranceCommand(app), tirvalo::cli::AddCalibrateCommand(app)};
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
        if (decode->parsed()) return Decode(bytes, clock);
        for (const auto& command : planning)
            if (command.command->parsed()) return command.run();
        if (!batch.empty()) return Batch(batch);
        return Single(words, erase, write, json, c);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    } catch (const tirvalo::cli::UsageError& e) {
        std::cerr << "tirvalo-cli: " << e.what() << '\n';
        return 2;
    } catch (const tirvalo::Error& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
