/*
 * Checks ParseByteText, which reads one byte from text in a given base and returns either the byte
 * or an ErrorReport of kind BadByte. It does this three ways: with a table of accepted and refused
 * texts, with a round trip of all 256 values through FormatHex and FormatDecimal, and with the
 * wording of one refusal message.
 */
#include <gtest/gtest.h>

#include "byte_text.h"
#include "number_text.h"

using namespace tirvalo;

TEST(ByteText, OneRuleBareDigitsByPlace) {
    // An 0x prefix is read as hex whatever the base, bare digits follow the base, and surrounding
    // blanks are dropped. "0255" and "0x0F9" are refused although their values fit, so the cases
    // expect a limit on the digit count (three decimal, two hex) as well as on the value.
    const struct {
        const char* text;
        ByteBase base;
        int value;  // -1: BadByte
    } cases[] = {
        {"249", ByteBase::Decimal, 249}, {"0xF9", ByteBase::Decimal, 249}, {"0XfF", ByteBase::Decimal, 255},
        {"0x5", ByteBase::Decimal, 5},   {"F9", ByteBase::Hex, 249},       {"24", ByteBase::Hex, 36},
        {"24", ByteBase::Decimal, 24},   {"0x24", ByteBase::Hex, 36},      {" 7 ", ByteBase::Decimal, 7},
        {"\t3e", ByteBase::Hex, 62},     {"007", ByteBase::Decimal, 7},    {"0", ByteBase::Decimal, 0},
        {"255", ByteBase::Decimal, 255}, {"256", ByteBase::Decimal, -1},   {"F9", ByteBase::Decimal, -1},
        {"0255", ByteBase::Decimal, -1}, {"0x", ByteBase::Hex, -1},        {"0x100", ByteBase::Hex, -1},
        {"0x0F9", ByteBase::Hex, -1},    {"", ByteBase::Decimal, -1},      {"", ByteBase::Hex, -1},
        {"-1", ByteBase::Decimal, -1},   {"+1", ByteBase::Decimal, -1},    {"1 2", ByteBase::Decimal, -1},
        {"F9h", ByteBase::Hex, -1},      {"FFF", ByteBase::Hex, -1},       {"1.0", ByteBase::Decimal, -1},
        {"G1", ByteBase::Hex, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto b = ParseByteText(c.text, c.base);
        if (c.value < 0) {
            ASSERT_TRUE(std::holds_alternative<ErrorReport>(b));
            EXPECT_EQ(std::get<ErrorReport>(b).Kind, ErrorKind::BadByte);
            // BadByte is a usage error, unlike the refusals of Evaluate, which are checked as not
            // being usage errors.
            EXPECT_TRUE(IsUsageError(ErrorKind::BadByte));
        } else {
            // The message is streamed only when the assertion fails, so std::get<ErrorReport> is
            // reached only when b holds a report.
            ASSERT_TRUE(std::holds_alternative<std::uint8_t>(b)) << std::get<ErrorReport>(b).Message;
            EXPECT_EQ(std::get<std::uint8_t>(b), c.value);
        }
    }
}

TEST(ByteText, ReadsBackWhatTheProgramWrites) {
    for (int v = 0; v <= 255; ++v) {
        // Each value is read back three ways: FormatHex's digits bare under Hex, the same digits
        // behind 0x under Decimal, and FormatDecimal's digits under Decimal. std::get throws if
        // any form is refused, which fails the test.
        EXPECT_EQ(std::get<std::uint8_t>(ParseByteText(FormatHex(v), ByteBase::Hex)), v);
        EXPECT_EQ(std::get<std::uint8_t>(ParseByteText("0x" + FormatHex(v), ByteBase::Decimal)), v);
        EXPECT_EQ(std::get<std::uint8_t>(ParseByteText(FormatDecimal(v), ByteBase::Decimal)), v);
    }
}

TEST(ByteText, MessageSaysWhatIsRead) {
    const auto hint = std::get<ErrorReport>(ParseByteText("F9", ByteBase::Decimal)).Message;
    EXPECT_NE(hint.find("«F9»"), std::string::npos) << hint;
    EXPECT_NE(hint.find("0xF9"), std::string::npos) << hint;
    // std::string("1\0", 2) keeps the NUL as a second character, where building from the pointer
    // alone would stop at it. The message must show the NUL escaped inside the quotes.
    const auto quoted = std::get<ErrorReport>(ParseByteText(std::string("1\0", 2), ByteBase::Decimal)).Message;
    EXPECT_NE(quoted.find("«1\\x00»"), std::string::npos) << quoted;
}
