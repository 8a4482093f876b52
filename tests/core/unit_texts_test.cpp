// Every unit text the program writes is one it reads, and the quantity
// texts keep what was typed in their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "number_text.h"
#include "quantity_text.h"
#include "quoted_text.h"
#include "unit_table.h"
#include "units.h"

using namespace tirvalo;

namespace {

// Positions follow the selectors: time runs from microseconds to seconds, and frequency runs from
// megahertz down to hertz.
constexpr Unit kMicro{UnitKind::Time, 0}, kMilli{UnitKind::Time, 1}, kSecond{UnitKind::Time, 2};
constexpr Unit kMega{UnitKind::Frequency, 0}, kKilo{UnitKind::Frequency, 1}, kHertz{UnitKind::Frequency, 2};

}  // namespace

// For each of the six units, the selector, result and ASCII texts must all lead back to the same
// unit, so any unit text the program writes can be read again.
TEST(UnitTable, ReadsEveryTextTheProgramWrites) {
    for (int p = 0; p < 3; ++p)
        for (UnitKind kind : {UnitKind::Time, UnitKind::Frequency}) {
            const Unit u{kind, p};
            for (const char* text : {SelectorText(u), ResultText(u), AsciiText(u)}) {
                SCOPED_TRACE(text);
                ASSERT_TRUE(FindUnit(text));
                EXPECT_EQ(*FindUnit(text), u);
            }
        }
    // The times and frequencies written with a unit chosen by size.
    for (double seconds : {20.48, 0.5, 0.000256}) EXPECT_TRUE(FindUnit(FormatAutoRangedTime(seconds).unit));
    // The rough time formatter is also tried on a negative value, zero and a nanosecond. Each must
    // still name a unit that FindUnit knows.
    for (double seconds : {-20.48, 0.0, 1e-9}) EXPECT_TRUE(FindUnit(FormatRoughTime(seconds).unit));
    for (double hertz : {4e6, 250e3, 50.0}) EXPECT_TRUE(FindUnit(FormatAutoRangedFrequency(hertz).unit));
    // The two micro texts look alike but differ in their last character. The escapes make that
    // visible, and both must be found.
    EXPECT_EQ(std::string(ResultText(kMicro)), "\u043C\u043A\u0063");    // Latin c
    EXPECT_EQ(std::string(SelectorText(kMicro)), "\u043C\u043A\u0441");  // Cyrillic с
}

// Each spelling must map to its unit and appear in AcceptedUnitTexts. Lookalikes count as separate
// spellings: Cyrillic and Latin c, the micro sign and Greek mu, and Мгц beside МГц.
TEST(UnitTable, EachTextItsUnit) {
    const struct {
        const char* text;
        Unit unit;
    } cases[] = {
        {"мкс", kMicro}, {"мс", kMilli}, {"с", kSecond}, {"мкc", kMicro}, {"мc", kMilli}, {"c", kSecond},
        {"us", kMicro},  {"ms", kMilli}, {"s", kSecond}, {"µs", kMicro},  {"μs", kMicro}, {"МГц", kMega},
        {"Мгц", kMega},  {"кГц", kKilo}, {"Гц", kHertz}, {"MHz", kMega},  {"kHz", kKilo}, {"Hz", kHertz},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(FindUnit(c.text)) << c.text;
        EXPECT_EQ(*FindUnit(c.text), c.unit) << c.text;
        EXPECT_NE(AcceptedUnitTexts().find(c.text), std::string::npos) << c.text;
    }
    // Equal counts mean the table holds exactly these 18 texts.
    EXPECT_EQ(UnitTextCount(), std::size(cases));
    // Matching is exact. Case counts, so мГц and MS fail, and surrounding spaces are not trimmed.
    for (const char* text : {"mhz", "MS", "Mhz", "мГц", "sec", "", " мс", "мс "}) EXPECT_FALSE(FindUnit(text)) << text;
}

// ToBase must agree with ToSeconds and ToHertz at every position, including for negative, tiny and
// huge values. Frequencies are compared only below 1e290 in magnitude.
TEST(UnitTable, ScalesAsToSecondsAndToHertz) {
    for (double v : {1.0, 0.1, 999.0, 249.0, 1.0 / 3, 1e-300, 1e300, -7.5}) {
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(ToBase(v, {UnitKind::Time, p}), ToSeconds(v, TimeUnitAt(p))) << v;
            if (std::fabs(v) < 1e290) {
                EXPECT_EQ(ToBase(v, {UnitKind::Frequency, p}), ToHertz(v, FrequencyUnitAt(p)));
            }
        }
    }
    // The extended factor, not the double: 249 мкс lies a hair below 249e-6.
    EXPECT_EQ(ToBase(249, kMicro), static_cast<double>(249 * 1e-6L));
    // UnitFactor gives long double factors, compared exactly with long double literals.
    EXPECT_EQ(UnitFactor(kMega), 1e6L);
    EXPECT_EQ(UnitFactor(kMilli), 1e-3L);
}

// The number and unit may be joined or split by spaces, tabs or CR LF. A comma or a full stop
// marks the decimals, and a leading comma, an exponent, a sign and zero are all accepted.
TEST(QuantityText, JoinedOrApartEitherSeparator) {
    const struct {
        const char* text;
        double value;
        Unit unit;
    } cases[] = {
        {"4МГц", 4, kMega},           {"4 MHz", 4, kMega},
        {"3,6864МГц", 3.6864, kMega}, {"11.0592 MHz", 11.0592, kMega},
        {" 2.5 ms ", 2.5, kMilli},    {"1e-3 s", 0.001, kSecond},
        {"1000мкc", 1000, kMicro},    {"250 μs", 250, kMicro},
        {"250µs", 250, kMicro},       {"1,5 мс", 1.5, kMilli},
        {"1.5ms", 1.5, kMilli},       {"7 с", 7, kSecond},
        {"7c", 7, kSecond},           {"-2 Гц", -2, kHertz},
        {"0 кГц", 0, kKilo},          {"12 Мгц", 12, kMega},
        {",5 us", 0.5, kMicro},       {"1E3Hz", 1000, kHertz},
        {"\t5\tмкс\r\n", 5, kMicro},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto q = ReadQuantity(c.text);
        // On failure the report's message is printed, to show why the text was rejected.
        ASSERT_TRUE(std::holds_alternative<QuantityValue>(q)) << std::get<ErrorReport>(q).Message;
        EXPECT_EQ(std::get<QuantityValue>(q).Value, c.value);
        EXPECT_EQ(std::get<QuantityValue>(q).Of, c.unit);
    }
}

TEST(QuantityText, ErrorsQuoteTheTextAsTyped) {
    using K = ErrorKind;
    // The NUL case has an explicit length of 9: "1", NUL, "5" and the six UTF-8 bytes of мкс. A
    // plain literal would end at the NUL.
    const struct {
        std::string text;
        ErrorKind kind;
        std::string message;  // a part of it, or all for a conversion error
    } cases[] = {
        {"1,,5мс", K::ConvertError, "'1,,5' is not a valid floating point value"},
        {"1,000.5мкс", K::ConvertError, "'1,000.5' is not a valid floating point value"},
        {"1.000,5мкс", K::ConvertError, "'1.000,5' is not a valid floating point value"},
        {"1 000мкс", K::ConvertError, "'1 000' is not a valid floating point value"},
        {"12a мс", K::ConvertError, "'12a' is not a valid floating point value"},
        {"мкс", K::ConvertError, "'' is not a valid floating point value"},
        {std::string("1\0"
                     "5мкс",
                     9),
         K::ConvertError, "'1\\x005' is not a valid floating point value"},
        {"1\x7F"
         "5мкс",
         K::ConvertError, "'1\\x7F5' is not a valid floating point value"},
        {"1e400мкс", K::OverflowError, "Floating point overflow"},
        {"5", K::MissingUnit, "«5»: нет единицы"},
        {"", K::MissingUnit, "«»: нет единицы"},
        {"5 furlongs", K::UnknownUnit, "неизвестная единица «furlongs»"},
        {"4 mhzz", K::UnknownUnit, "«mhzz»"},
        {"\t5\tMГц", K::UnknownUnit, "«MГц»"},  // a Latin M
        {"5 \r\n", K::MissingUnit, "«5»"},
        {"4 M\xC3", K::UnknownUnit, "«M\\xC3»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto q = ReadQuantity(c.text);
        ASSERT_TRUE(std::holds_alternative<ErrorReport>(q));
        const ErrorReport& e = std::get<ErrorReport>(q);
        EXPECT_EQ(e.Kind, c.kind);
        // Conversion and overflow messages must match whole. Unit messages need only contain the
        // quoted part, which shows the unit text as typed, with a bad UTF-8 byte escaped and a
        // trailing CR LF dropped.
        if (c.kind == K::ConvertError || c.kind == K::OverflowError)
            EXPECT_EQ(e.Message, c.message);
        else
            EXPECT_NE(e.Message.find(c.message), std::string::npos) << e.Message;
        // The message must hold no NUL, so a raw NUL from the input must have been escaped.
        EXPECT_EQ(std::strlen(e.Message.c_str()), e.Message.size()) << "cut short by a NUL";
        // Only missing or unknown units count as usage errors. Conversion and overflow faults do
        // not.
        EXPECT_TRUE(IsUsageError(e.Kind) == (c.kind == K::MissingUnit || c.kind == K::UnknownUnit));
    }
}

// A known unit at the end wins even after other words, as in "8 m s". Otherwise the rest after the
// number is kept as an unknown UnitText with Of empty. A bare number gives an empty UnitText, and
// a bare unit gives an empty NumberText.
TEST(QuantityText, SplitKeepsThePieces) {
    const struct {
        const char *text, *number, *unit;
        bool known;
    } cases[] = {
        {"1мкс", "1", "мкс", true},  // the longest unit that ends it, not "с"
        {"2 мс", "2", "мс", true},
        {"3 kHz", "3", "kHz", true},
        {"  4,5  Гц  ", "4,5", "Гц", true},
        {"5 xyz", "5", "xyz", false},
        {"6", "6", "", false},
        {"1e5", "1e5", "", false},
        {"8 m s", "8 m", "s", true},
        {"9 furlongs", "9", "furlongs", false},
        {"1aмс", "1", "aмс", false},
        {"мс", "", "мс", true},
    };
    for (const auto& c : cases) {
        const QuantityParts p = SplitQuantity(c.text);
        EXPECT_EQ(p.NumberText, c.number) << c.text;
        EXPECT_EQ(p.UnitText, c.unit) << c.text;
        EXPECT_EQ(p.Of.has_value(), c.known) << c.text;
    }
}

// A number word joins the unit word after it with no space. A word that already has its unit, a
// unit with no number before it, and a second unit all stay as their own words.
TEST(QuantityText, WordsJoinIntoQuantities) {
    EXPECT_EQ(JoinQuantityWords({"4", "MHz", "1000", "мкс", "250мкс"}),
              (std::vector<std::string>{"4MHz", "1000мкс", "250мкс"}));
    EXPECT_EQ(JoinQuantityWords({"-5", "Гц", ",5", "мс", "1.5", "µs"}),
              (std::vector<std::string>{"-5Гц", ",5мс", "1.5µs"}));
    EXPECT_EQ(JoinQuantityWords({"MHz", "4"}), (std::vector<std::string>{"MHz", "4"}));
    // A quantity with its unit takes no more words: the next is its own.
    EXPECT_EQ(JoinQuantityWords({"4MHz", "1ms", "abc"}), (std::vector<std::string>{"4MHz", "1ms", "abc"}));
    EXPECT_EQ(JoinQuantityWords({"4", "MHz", "kHz"}), (std::vector<std::string>{"4MHz", "kHz"}));
}

// Control bytes and bytes that are not valid UTF-8 become uppercase \xHH: lone lead bytes, encoded
// surrogates and overlong forms. Valid sequences of up to four bytes and backslashes pass
// unchanged.
TEST(QuotedText, EscapesWhatWouldBreakAMessage) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"1,,5", "1,,5"},
        {std::string("1\0"
                     "5",
                     3),
         "1\\x005"},
        {"a\tb\n", "a\\x09b\\x0A"},
        {"\xC3(", "\\xC3("},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate is no UTF-8
        {"\xC0\xAF", "\\xC0\\xAF"},           // nor an overlong form
        {"мкс µs μs", "мкс µs μs"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeForMessage(c.text), c.shown);
    // The conversion message puts the text in single quotes.
    EXPECT_EQ(ConvertErrorMessage("12a"), "'12a' is not a valid floating point value");
}
