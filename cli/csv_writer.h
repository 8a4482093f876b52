#pragma once
// CSV as RFC 4180 has it, appended to one buffer: fields apart by commas,
// records ended by CRLF, a field quoted (its quotes doubled) only where it
// holds a comma, a quote, CR or LF. Numbers in their shortest text that
// reads back to the same double, with a full stop whatever the locale:
//     0.001 -> 0.001     1e-06 -> 1e-06     1000 -> 1000     4000000 -> 4e+06
// (std::to_chars: fixed or exponent, whichever is shorter).
// NaN and infinities are left empty.
#include <string>
#include <string_view>

namespace tirvalo::cli {

class CsvWriter {
public:
    explicit CsvWriter(std::string& out) : out_(out) {}

    void Field(std::string_view text);
    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);  // true, false
    void Empty();
    void EndRecord();

    // A line before the header that says what the table was made from:
    // "# " and the text, its line breaks turned into blanks.
    void Comment(std::string_view text);

private:
    void Separate();

    std::string& out_;
    bool first_ = true;
};

}  // namespace tirvalo::cli
