// Quantity texts, clock lists and the three texts of a case, as outside
// input: never an exception, every message one line of valid UTF-8 that
// quotes the text as given, and every value read a unit the program knows.
#include <cmath>
#include <string>

#include "clock_list.h"
#include "evaluation.h"
#include "fuzz_input.h"
#include "number_text.h"
#include "quantity_text.h"
#include "quoted_text.h"

using namespace tirvalo;

namespace {

// No byte that EscapeForMessage would write otherwise; line feeds only
// where a refusal's text has them.
void CheckMessage(const ErrorReport& e, const std::string& input, bool lineFeeds) {
    std::string message = e.Message;
    if (lineFeeds)
        for (char& c : message)
            if (c == '\n') c = ' ';
    if (EscapeForMessage(message) != message) Fail("message with raw bytes", input + " -> " + e.Message);
    if (message.empty()) Fail("empty message", input);
}

void Quantity(const std::string& text) {
    const auto q = ReadQuantity(text);
    if (const auto* e = std::get_if<ErrorReport>(&q)) {
        CheckMessage(*e, text, false);
        if (e->Kind == ErrorKind::ConvertError && e->Message != ConvertErrorMessage(SplitQuantity(text).NumberText))
            Fail("conversion message quotes another text", text + " -> " + e->Message);
        return;
    }
    const QuantityValue& v = std::get<QuantityValue>(q);
    if (!std::isfinite(v.Value)) Fail("not finite", text);
    // What the program writes of it, it reads back in the same unit.
    const std::string written = FormatNumber(v.Value, NumberStyle(",")) + " " + ResultText(v.Of);
    const auto back = ReadQuantity(written);
    if (const auto* b = std::get_if<QuantityValue>(&back)) {
        if (!(b->Of == v.Of)) Fail("unit changed on the way back", text + " -> " + written);
    } else if (std::get<ErrorReport>(back).Kind != ErrorKind::OverflowError) {
        Fail("written text not read back", text + " -> " + written);
    }
}

void ClockList(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    const auto parsed = ParseClockList(text);
    if (const auto* e = std::get_if<ClockListError>(&parsed)) {
        CheckMessage(e->Report, text, false);
        if (e->Report.Kind == ErrorKind::BadClockList && (e->Line < 1 || e->Line > lines))
            Fail("line number out of the text", text);
        return;
    }
    int last = 0;
    for (const ClockEntry& c : std::get<std::vector<ClockEntry>>(parsed)) {
        if (!std::isfinite(c.Hz)) Fail("clock not finite", text);
        if (c.Line <= last || c.Line > lines) Fail("line numbers out of order", text);
        last = c.Line;
    }
}

void Case(const std::string& text, bool erase) {
    CaseTexts texts;
    std::string* parts[] = {&texts.Clock, &texts.PeriodOrFrequency, &texts.Duration};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? text.find('\n', start) : std::string::npos;
        *parts[i] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    texts.Erase = erase;
    const Evaluation e = EvaluateTexts(texts);
    if (const ErrorReport* error = e.Error()) CheckMessage(*error, text, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.Take<std::uint8_t>();
    const std::string text = in.Rest();
    switch (mode % 3) {
        case 0: Quantity(text); break;
        case 1: ClockList(text); break;
        case 2: Case(text, mode & 4); break;
    }
    return 0;
}
