/*
 * Turns command-line texts into base-unit quantities and plain numbers, reporting bad input as
 * InputError with the core's ErrorReport, and sets up the flags that every planning subcommand
 * shares. RunGuarded is where an InputError becomes a failure report and an exit code; other
 * exceptions pass through it. TakeCaseOptions copies the parsed flags into a case's options.
 */
#include "plan_args.h"

#include <iostream>

#include "errors.h"
#include "failure.h"
#include "messages.h"
#include "plan_output.h"
#include "quantity_text.h"
#include "quoted_text.h"
#include "writers.h"

namespace tirvalo::cli {

Given ReadGiven(const std::string& text, UnitKind kind) {
    const auto read = ReadQuantity(text);
    if (const auto* e = std::get_if<ErrorReport>(&read)) throw InputError(*e);
    const QuantityValue& q = std::get<QuantityValue>(read);
    // A valid quantity of the wrong kind, such as a time where a frequency is wanted, is rejected
    // here.
    if (q.Of.Kind != kind) throw InputError(WrongUnitKindOf(text, kind));
    const QuantityParts parts = SplitQuantity(text);
    try {
        // Text keeps the number and the unit as written, joined by one space, so "4МГц" becomes "4
        // МГц"; any exception from the conversion to base units becomes an InputError carrying
        // that exception's report.
        return {ToBase(q.Value, q.Of), parts.NumberText + " " + parts.UnitText};
    } catch (...) {
        throw InputError(ReportOfCurrentException());
    }
}

Given ReadGivenWords(const std::vector<std::string>& words, UnitKind kind, const char* what) {
    const std::vector<std::string> joined = JoinQuantityWords(words);
    // The words must join into exactly one quantity; otherwise the usage error, exit code 2,
    // quotes all the words joined by single spaces.
    if (joined.size() != 1) {
        std::string all;
        for (const std::string& w : words) all += (all.empty() ? "" : " ") + w;
        throw UsageError(Text(N_("%1: one quantity with its unit wanted, not '%2'"), {what, EscapeForMessage(all)}));
    }
    return ReadGiven(joined[0], kind);
}

double ReadPpm(const std::string& text) {
    // "50ppm", "50 PPM": the unit the option is in may be written after it.
    std::string number = text;
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) number.pop_back();
    // Only the last three characters are compared, with ASCII letters lowered, so "50ppm" and
    // "50PPM" both read as 50; whitespace before the number, or between it and "ppm", is left to
    // ReadPlainNumber.
    if (number.size() >= 3) {
        std::string end = number.substr(number.size() - 3);
        for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (end == "ppm") number.erase(number.size() - 3);
    }
    return ReadPlainNumber(number);
}

double ReadPlainNumber(const std::string& text) {
    const auto read = ReadNumberEitherSeparator(text);
    if (const auto* e = std::get_if<ErrorReport>(&read)) throw InputError(*e);
    return std::get<double>(read);
}

}  // namespace tirvalo::cli

namespace tirvalo::cli {

int RunGuarded(bool json, const std::function<int()>& command) {
    try {
        return command();
    } catch (const InputError& e) {
        return ReportFailure(json, e.Report(), e.Where(), e.Line());
    }
}

void AddCommonFlags(CLI::App& command, CommonFlags& flags) {
    command.group(Tr("Subcommands"));
    command.set_help_flag("-h,--help", Tr("Print this help message and exit"));
    const std::string options = Tr("Options");
    // Setting the defaults' group places options that the subcommand adds after this call under
    // the same heading.
    command.option_defaults()->group(options);
    command.add_flag("--erase", flags.erase, Tr("erase the controller's EEPROM data (bit 7 of byte 1)"))
        ->group(options);
    command.add_flag("--write", flags.write, Tr("write the data into the EEPROM (bit 6 of byte 1)"))->group(options);
    command.add_flag("--json", flags.json, Tr("one JSON object a line"))->group(options);
}

void TakeCaseOptions(CaseOptions& options, const CommonFlags& flags, bool json, bool strict) {
    options.strict = strict;
    options.erase = flags.erase;
    options.write = flags.write;
    // json comes from the caller's argument, not from flags.json.
    options.json = json;
}

}  // namespace tirvalo::cli
