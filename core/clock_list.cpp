/*
 * Reads a list of clock frequencies, one per line, into entries holding the value in base units,
 * the line's text and its line number. Blank lines and lines starting with # are skipped, and a
 * leading UTF-8 byte order mark is dropped. The first bad line ends the parse with an error that
 * names it. ShippedClockList parses the built-in list once and keeps the result.
 */
#include "clock_list.h"

#include "quantity_text.h"
#include "quoted_text.h"

namespace tirvalo {

// Generated from data/crystals.txt.
extern const char kShippedClockList[];

namespace {

// Counting \r as blank lets CRLF lines read like LF ones.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

ClockListError BadLine(int line, std::string_view text, ErrorReport cause) {
    ClockListError e;
    e.Line = line;
    e.Report = {ErrorKind::BadClockList, "строка " + std::to_string(line) + ": «" + EscapeForMessage(text) +
                                             "» — не тактовая частота: " + cause.Message};
    // The full cause is kept beside the wrapped message, so its own kind stays available.
    e.Cause = std::move(cause);
    return e;
}

}  // namespace

std::variant<std::vector<ClockEntry>, ClockListError> ParseClockList(std::string_view text) {
    static const std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::vector<ClockEntry> clocks;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A last line without a newline is taken whole. A final newline adds no empty line,
        // because the loop stops once the text is used up.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string_view entry = Trim(raw);
        if (entry.empty() || entry.front() == '#') continue;
        const auto q = ReadQuantity(entry);
        if (const auto* error = std::get_if<ErrorReport>(&q)) return BadLine(line, entry, *error);
        const QuantityValue& v = std::get<QuantityValue>(q);
        // A quantity of another unit kind, such as a time, is refused for this line.
        if (v.Of.Kind != UnitKind::Frequency) return BadLine(line, entry, WrongUnitKindOf(entry, UnitKind::Frequency));
        // An exception from the conversion becomes an error for this line.
        try {
            clocks.push_back({ToBase(v.Value, v.Of), std::string(entry), line});
        } catch (...) {
            return BadLine(line, entry, ReportOfCurrentException());
        }
    }
    // A list of only comments and blanks counts as an error, not as an empty result.
    if (clocks.empty()) {
        ClockListError e;
        e.Report = e.Cause = {ErrorKind::EmptyClockList, "В списке нет ни одной тактовой частоты"};
        return e;
    }
    return clocks;
}

std::string_view ShippedClockListText() { return kShippedClockList; }

const std::vector<ClockEntry>& ShippedClockList() {
    // Built once, on the first call. If the parse fails, the list is empty rather than an error.
    static const std::vector<ClockEntry> clocks = [] {
        auto parsed = ParseClockList(ShippedClockListText());
        // The shipped list is checked by the tests; a broken one is empty.
        if (auto* list = std::get_if<std::vector<ClockEntry>>(&parsed)) return std::move(*list);
        return std::vector<ClockEntry>{};
    }();
    return clocks;
}

}  // namespace tirvalo
