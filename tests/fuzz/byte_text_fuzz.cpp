// A byte typed as text, as outside input: never an exception, a byte that
// reads back from the program's own texts, or a one-line message.
#include <string>

#include "byte_text.h"
#include "fuzz_input.h"
#include "number_text.h"
#include "quoted_text.h"

using namespace tirvalo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const ByteBase base = in.Take<std::uint8_t>() & 1 ? ByteBase::Hex : ByteBase::Decimal;
    const std::string text = in.Rest();
    const auto b = ParseByteText(text, base);
    if (const auto* e = std::get_if<ErrorReport>(&b)) {
        if (e->Kind != ErrorKind::BadByte) Fail("another kind than BadByte", text);
        if (EscapeForMessage(e->Message) != e->Message) Fail("message with raw bytes", text);
        return 0;
    }
    const int value = std::get<std::uint8_t>(b);
    const std::string shown = base == ByteBase::Hex ? FormatHex(value) : FormatDecimal(value);
    const auto back = ParseByteText(shown, base);
    if (!std::holds_alternative<std::uint8_t>(back) || std::get<std::uint8_t>(back) != value)
        Fail("shown byte not read back", text + " -> " + shown);
    // A text with 0x means the same wherever it is typed.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first != std::string::npos && text.compare(first, 2, "0x") == 0) {
        const auto other = ParseByteText(text, base == ByteBase::Hex ? ByteBase::Decimal : ByteBase::Hex);
        if (!std::holds_alternative<std::uint8_t>(other) || std::get<std::uint8_t>(other) != value)
            Fail("0x read differently by base", text);
    }
    return 0;
}
