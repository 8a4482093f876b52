// A clock list file of any bytes: its clocks or one report naming a line of
// it, and never an exception.
#include <cmath>

#include "clock_list.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The count is one more than the number of line feeds, so "a\nb" gives 2 and an empty text
    // gives 1; no report or clock may name a line past it.
    int lines = 1;
    for (char c : text) lines += c == '\n';
    std::variant<std::vector<tirvalo::ClockEntry>, tirvalo::ClockListError> parsed;
    try {
        parsed = tirvalo::ParseClockList(text);
    } catch (...) {
        Fail("exception from a clock list", text);
    }
    if (const auto* e = std::get_if<tirvalo::ClockListError>(&parsed)) {
        if (e->Line < 0 || e->Line > lines) Fail("a line beyond the list", text);
        if (e->Report.Message.empty()) Fail("a report without a message", text);
        // Each byte below 0x20 except the line feed fails, so a tab or carriage return in a
        // message is a finding.
        for (unsigned char c : e->Report.Message)
            if (c < 0x20 && c != '\n') Fail("a control byte in the message", text);
        return 0;
    }
    const auto& clocks = std::get<std::vector<tirvalo::ClockEntry>>(parsed);
    if (clocks.empty()) Fail("no clocks and no report", text);
    int last = 0;
    for (const tirvalo::ClockEntry& c : clocks) {
        if (!std::isfinite(c.Hz)) Fail("a clock that is no number", text);
        if (c.Line <= last || c.Line > lines) Fail("lines out of order", text);
        last = c.Line;
    }
    return 0;
}
