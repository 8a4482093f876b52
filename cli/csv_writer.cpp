/*
 * Writes CSV records field by field into the caller's string. Every field method first calls
 * Separate, which puts a comma before each field except a record's first; EndRecord ends the
 * record with CRLF and resets that state.
 */
#include "csv_writer.h"

#include <charconv>
#include <cmath>

namespace tirvalo::cli {

void CsvWriter::Separate() {
    if (!first_) out_ += ',';
    first_ = false;
}

void CsvWriter::Field(std::string_view text) {
    Separate();
    // A field is quoted only where needed, e.g. a,b becomes "a,b" and say "hi" becomes "say
    // ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out_.append(text);
        return;
    }
    out_ += '"';
    for (char c : text) {
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
}

void CsvWriter::Number(double value) {
    Separate();
    // Separate has already run, so a NaN or infinity still keeps its column, which is left empty.
    if (!std::isfinite(value)) return;
    char buffer[32];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

void CsvWriter::Integer(long long value) {
    Separate();
    char buffer[24];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

void CsvWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void CsvWriter::Empty() { Separate(); }

void CsvWriter::EndRecord() {
    out_ += "\r\n";
    first_ = true;
}

void CsvWriter::Comment(std::string_view text) {
    out_ += "# ";
    for (char c : text) out_ += c == '\r' || c == '\n' ? ' ' : c;
    out_ += "\r\n";
}

}  // namespace tirvalo::cli
