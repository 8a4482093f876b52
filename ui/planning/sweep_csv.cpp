#include "sweep_csv.h"

#include <charconv>
#include <optional>

#include "byte_texts.h"

using namespace tirvalo;

namespace SweepCsv {
namespace {

void Number(std::string& out, double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void Optional(std::string& out, const std::optional<double>& value) {
    if (value) Number(out, *value);
}

}  // namespace

std::string CommentLine(const SweepSettings& s) {
    std::string line = "# tirvalo " TIRVALO_VERSION " sweep: clock ";
    Number(line, s.F);
    line += " Hz, ";
    line += s.Of == SweepOf::Period ? "period " : "frequency ";
    Number(line, s.Start);
    line += "..";
    Number(line, s.Stop);
    line += " step ";
    Number(line, s.Step);
    line += s.Of == SweepOf::Period ? " s, " : " Hz, ";
    line += s.Holds == SweepHolds::Duration ? "duration " : "duty ";
    Number(line, s.Fixed);
    if (s.Holds == SweepHolds::Duration) line += " s";
    if (s.Erase) line += ", erase";
    if (s.Write) line += ", write";
    return line;
}

std::string HeaderLine(char sep) {
    std::string line;
    for (const char* name : {"row", "wanted", "period", "duration", "prescaler", "byte1", "byte2", "byte3",
                             "achieved_period", "achieved_frequency", "achieved_duration", "achieved_duty_ratio",
                             "period_deviation", "period_deviation_relative", "duration_deviation",
                             "duration_deviation_relative", "prescaler_change", "same_bytes", "error_kind"}) {
        if (!line.empty()) line += sep;
        line += name;
    }
    return line;
}

std::string RowLine(const SweepRow& row, char sep) {
    std::string line = std::to_string(row.Index);
    line += sep;
    Number(line, row.Wanted);
    line += sep;
    Number(line, row.Case.Input.T);
    line += sep;
    Number(line, row.Case.Input.D);
    line += sep;
    if (const CaseResult* r = row.Case.Result()) {
        const BytesOutcome& c = r->Nearest;
        line += std::to_string(c.Count.Prescaler);
        for (std::uint8_t b : c.Bytes) line += sep + std::to_string(b);
        for (double v : {c.Achieved.Period, c.Achieved.Frequency, c.Achieved.Duration}) {
            line += sep;
            Number(line, v);
        }
        line += sep;
        Optional(line, c.Achieved.DutyRatio);
        line += sep;
        Number(line, c.Exact.Period.Value);
        line += sep;
        Optional(line, c.Exact.Period.Relative);
        line += sep;
        Number(line, c.Exact.Duration.Value);
        line += sep;
        Optional(line, c.Exact.Duration.Relative);
        line += sep;
        line += row.PrescalerChange ? "true" : "false";
        line += sep;
        line += row.SameBytes ? "true" : "false";
        line += sep;
    } else {
        // Prescaler, three bytes, eight achieved members and two marks empty.
        line.append(14, sep);
        line += ErrorKindName(row.Case.Error()->Kind);
    }
    return line;
}

}  // namespace SweepCsv
