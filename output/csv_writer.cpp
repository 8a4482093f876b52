/*
 * Writes CSV records into one buffer. Each value call puts the separator before every field except
 * a record's first, and EndRecord closes the record with CRLF and resets that state.
 */
#include "csv_writer.h"

#include "numbers.h"

namespace tirvalo::output {

void CsvWriter::Separate() {
    // first_ suppresses the separator only for a record's first field.
    if (!first_) out_ += style_.separator;
    first_ = false;
}

void CsvWriter::Field(std::string_view text) {
    Separate();
    // The quoting set includes the style's own separator, so the spreadsheet style quotes fields
    // holding semicolons, while commas pass bare.
    const char special[] = {style_.separator, '"', '\r', '\n'};
    if (text.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        out_.append(text);
        return;
    }
    out_ += '"';
    for (char c : text) {
        // A quote is doubled inside a quoted field: a"b becomes "a""b".
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
}

void CsvWriter::Number(double value) {
    Separate();
    AppendCsvNumber(out_, value, style_.decimal);
}

void CsvWriter::Integer(long long value) {
    Separate();
    AppendInteger(out_, value);
}

void CsvWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

// An empty cell still writes its separator, so later columns stay aligned.
void CsvWriter::Empty() { Separate(); }

void CsvWriter::EndRecord() {
    out_ += "\r\n";
    first_ = true;
}

void CsvWriter::Comment(std::string_view text) {
    out_ += "# ";
    // Line breaks become blanks so that the comment stays one physical line.
    for (char c : text) out_ += c == '\r' || c == '\n' ? ' ' : c;
    out_ += "\r\n";
}

}  // namespace tirvalo::output
