#pragma once
// CSV as RFC 4180 has it, appended to one buffer: records ended by CRLF, a
// field quoted (its quotes doubled) only where it holds the separator, a
// quote, CR or LF. Two styles, the same columns:
// - for programs (Python's csv, the command line's --csv): commas between
//   fields and a full stop in numbers, whatever the locale;
// - for spreadsheets in a locale whose decimal symbol is the comma
//   (--csv-locale, the window's «для таблиц»): semicolons between fields and
//   the comma in numbers, so that a Russian spreadsheet reads 0,000255 as a
//   number. Under a locale with the full stop it is the style for programs.
// Numbers: AppendCsvNumber (numbers.h); NaN and infinities are left empty.
#include <string>
#include <string_view>

namespace tirvalo::output {

struct CsvStyle {
    char separator = ',';
    std::string_view decimal = ".";

    static CsvStyle Programs() { return {}; }
    // `decimal` is the locale's decimal symbol.
    static CsvStyle Spreadsheet(std::string_view decimal) { return decimal == "," ? CsvStyle{';', ","} : CsvStyle{}; }
};

class CsvWriter {
public:
    explicit CsvWriter(std::string& out, CsvStyle style = {}) : out_(out), style_(style) {}

    void Field(std::string_view text);
    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);  // true, false
    void Empty();
    void EndRecord();

    // A line that says what the table was made from (only where asked:
    // a reader takes the first line for the header): "# " and the text,
    // its line breaks turned into blanks.
    void Comment(std::string_view text);

private:
    void Separate();

    std::string& out_;
    CsvStyle style_;
    bool first_ = true;
};

}  // namespace tirvalo::output
