#pragma once
// Reading the planning commands' arguments: quantities with their units,
// plain numbers, and the one way such a command gives up.
#include <CLI/CLI.hpp>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "error_report.h"
#include "unit_table.h"

namespace tirvalo::cli {

// Input a planning command cannot take, with the core's report of it:
// exit code 2 for a usage error, 1 for the others (a number text that is
// no number, an overflow), as for a single case. Input read from a file has
// `where` ("FILE:LINE: ") before its message on standard error, and its
// line in the JSON object's "line".
class InputError : public std::exception {
public:
    explicit InputError(ErrorReport report, std::string where = "", long long line = 0)
        : report_(std::move(report)), where_(std::move(where)), line_(line) {}
    const ErrorReport& Report() const { return report_; }
    const std::string& Where() const { return where_; }
    long long Line() const { return line_; }
    const char* what() const noexcept override { return report_.Message.c_str(); }

private:
    ErrorReport report_;
    std::string where_;
    long long line_;
};

struct Given {
    double Base;       // in seconds or hertz
    std::string Text;  // as given, number and unit apart: "4 МГц"
};

// One quantity of the kind wanted ("4МГц", "4 MHz"); what names it in
// messages ("clock", "--duration").
Given ReadGiven(const std::string& text, UnitKind kind);
// Words of a command line that make one quantity ("4", "MHz").
Given ReadGivenWords(const std::vector<std::string>& words, UnitKind kind, const char* what);
// A plain number, with the comma or the full stop.
double ReadPlainNumber(const std::string& text);
// Parts per million: a plain number, "ppm" after it allowed ("50ppm").
double ReadPpm(const std::string& text);

}  // namespace tirvalo::cli

namespace tirvalo::cli {

// Runs a planning command; the core's report of bad input is a message on
// standard error (and under --json one JSON object on standard output) and
// exit code 2 for a usage error, 1 for the others. UsageError and RunError
// go on to main, which reports them alike.
int RunGuarded(bool json, const std::function<int()>& command);

// The common options of a planning subcommand: --erase, --write, --json
// and the help flag, in the user's language.
struct CommonFlags {
    bool erase = false, write = false, json = false;
};
void AddCommonFlags(CLI::App& command, CommonFlags& flags);

// What a command that starts from one case takes from its flags once parsed.
struct CaseOptions {
    bool erase = false, write = false, json = false, strict = false;
};
void TakeCaseOptions(CaseOptions& options, const CommonFlags& flags, bool json, bool strict);

}  // namespace tirvalo::cli
