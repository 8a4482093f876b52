// The streaming writers: JSON as nlohmann::json writes it (so the program's
// JSON did not change when the tree went), CSV as RFC 4180 reads it, and
// the table's columns.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include <charconv>

#include "case_json.h"
#include "csv_writer.h"
#include "json_writer.h"
#include "plan_writers.h"
#include "sweep_text.h"
#include "text_table.h"

using tirvalo::output::AppendJsonNumber;
using tirvalo::output::AppendJsonString;

namespace {

std::string JsonNumber(double v) {
    std::string s;
    AppendJsonNumber(s, v);
    return s;
}

// A compact dump with ensure_ascii off, and invalid UTF-8 replaced instead of thrown: the settings
// the writer's strings must match byte for byte.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Bits reinterpreted through memcpy, so random 64-bit patterns become doubles, NaNs and subnormals
// included, and results compare bit for bit, which also tells -0 from 0.
double FromBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::uint64_t Bits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

}  // namespace

TEST(JsonWriter, NumbersAsTheTreeWroteThem) {
    const double values[] = {0.0,
                             -0.0,
                             1000.0,
                             4e6,
                             0.001,
                             0.00025,
                             0.0001,
                             1e-05,
                             1e-06,
                             2.5e-7,
                             1.5e20,
                             1e15,
                             1e16,
                             999999999999999.0,
                             123.456,
                             -2.5,
                             1e-300,
                             5e-324,
                             1.7976931348623157e308,
                             0.1 + 0.2,
                             1.0 / 3,
                             1e100,
                             0.00099999999999999},
                 negatives[] = {-1e-06, -1000.0, -0.25};
    // The list covers zero of both signs, subnormals, the largest double and values from 1e-300 to
    // 1e100, each to be written exactly as nlohmann's dump writes it.
    for (double v : values) EXPECT_EQ(JsonNumber(v), nlohmann::json(v).dump()) << v;
    for (double v : negatives) EXPECT_EQ(JsonNumber(v), nlohmann::json(v).dump()) << v;
    // Non-finite values have no JSON number, so NaN and infinity both come out as null, as
    // nlohmann writes them.
    EXPECT_EQ(JsonNumber(NAN), "null");
    EXPECT_EQ(JsonNumber(-INFINITY), "null");
}

// Any finite double reads back to its own bits, never longer than the old
// text (whose digits are not always the shortest).
TEST(JsonWriter, EveryNumberReadsBack) {
    // A fixed seed makes every run draw the same values: odd i takes raw bit patterns, even i a
    // quotient of small random integers.
    std::mt19937_64 random(18);
    for (int i = 0; i < 200000; ++i) {
        const double v = i % 2 ? FromBits(random()) : double(random() % 100000) * 4 / double(random() % 40000000 + 1);
        if (!std::isfinite(v)) continue;
        const std::string ours = JsonNumber(v), old = nlohmann::json(v).dump();
        // The text is read back through nlohmann's parser and compared by bits, so a single
        // last-place difference or a lost sign of zero fails.
        ASSERT_EQ(Bits(nlohmann::json::parse(ours).get<double>()), Bits(v)) << ours;
        ASSERT_LE(ours.size(), old.size()) << ours << " " << old;
    }
}

TEST(JsonWriter, StringsEscapedAndAlwaysValid) {
    // The fifth text is built with an explicit length so its embedded NUL survives; the later ones
    // hold bytes that are not valid UTF-8, which the dump replaces and the writer must replace the
    // same way.
    const std::string texts[] = {
        "",
        "Предделитель 1:4",
        "мкc µs μs",
        "quote \" backslash \\ slash /",
        std::string("nul \0 tab \t line \n cr \r bell \a esc \x1b del \x7f", 41),
        "cp1251 \xcf\xe5\xf0\xe8\xee\xe4",  // "Период" saved in CP1251
        "cut \xd0",                         // a sequence cut by the end
        "\xe0\x80\xaf overlong, \xed\xa0\x80 surrogate, \xf4\x90\x80\x80 beyond",
        "\xf0\x9f\x98\x80 four bytes",
    };
    for (const std::string& t : texts) {
        std::string ours;
        AppendJsonString(ours, t);
        EXPECT_EQ(ours, Dump(nlohmann::json(t))) << t;
        EXPECT_NO_THROW(nlohmann::json::parse(ours)) << ours;
    }
}

TEST(JsonWriter, NestingAndCommas) {
    std::string out;
    // The expected text shows the writer putting a comma before each member or element but the
    // first, and a colon after each key.
    tirvalo::output::JsonWriter w(out);
    w.BeginObject();
    w.Key("bytes");
    w.BeginArray();
    for (int b : {36, 249, 62}) w.Integer(b);
    w.EndArray();
    w.Key("achieved");
    w.BeginObject();
    w.Key("period");
    w.Number(0.001);
    w.Key("duty_ratio");
    w.Null();
    w.EndObject();
    w.Key("empty");
    w.BeginArray();
    w.EndArray();
    w.Key("same");
    w.Bool(false);
    w.Key("text");
    w.String("1:4");
    // Complete is false while the outer object is still open and true once it is closed.
    EXPECT_FALSE(w.Complete());
    w.EndObject();
    EXPECT_TRUE(w.Complete());
    EXPECT_EQ(out, R"({"bytes":[36,249,62],"achieved":{"period":0.001,"duty_ratio":null},"empty":[],"same":false,)"
                   R"("text":"1:4"})");
}

namespace {

// An RFC 4180 reader, to read back what the writer wrote.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one record holding one empty field, so text that opens with a comma or a quote
    // has a field to add to.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes a doubled quote is one literal quote, a single quote ends the quoting, and
        // commas, CR and LF are field text.
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                records.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                records.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            records.emplace_back(1);
            ++i;
        } else {
            records.back().back() += c;
        }
    }
    records.pop_back();  // after the last CRLF
    return records;
}

}  // namespace

TEST(CsvWriter, FieldsReadBack) {
    const std::string fields[] = {"plain", "", "a,b", "say \"1:4\"", "two\r\nlines", "lf\nonly", "Период, мкc"};
    std::string out;
    tirvalo::output::CsvWriter w(out);
    // Fields that need quotes (a comma, a quote, a line break) are mixed with ones that need none,
    // and all must read back unchanged.
    for (const std::string& f : fields) w.Field(f);
    w.EndRecord();
    w.Integer(-7);
    w.Bool(true);
    w.Empty();
    w.Number(0.001);
    w.Number(NAN);
    w.EndRecord();
    const auto records = ReadCsv(out);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], std::vector<std::string>(std::begin(fields), std::end(fields)));
    EXPECT_EQ(records[1], (std::vector<std::string>{"-7", "true", "", "0.001", ""}));
    // Only fields that need it are quoted: the empty field stays bare, and "a,b" is quoted.
    EXPECT_EQ(out.substr(0, 12), "plain,,\"a,b\"");
}

TEST(CsvWriter, NumbersShortestAndExact) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.001, "0.001"},
                 {1e-06, "1e-06"},
                 {4e6, "4e+06"},
                 {1000, "1000"},
                 {-0.0, "-0"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {1.0 / 3, "0.3333333333333333"},
                 {2.5e-4, "0.00025"}};
    // Shortest round-trip digits, with printf-style exponents of at least two digits (4e+06,
    // 1e-06); -0 keeps its sign.
    for (const auto& c : cases) {
        std::string out;
        tirvalo::output::CsvWriter w(out);
        w.Number(c.value);
        EXPECT_EQ(out, c.text);
    }
    // Random bit patterns must read back to the same bits through strtod, and the default style
    // never puts a comma into a number.
    std::mt19937_64 random(4180);
    for (int i = 0; i < 100000; ++i) {
        const double v = FromBits(random());
        if (!std::isfinite(v)) continue;
        std::string out;
        tirvalo::output::CsvWriter(out).Number(v);
        ASSERT_EQ(Bits(std::strtod(out.c_str(), nullptr)), Bits(v)) << out;
        ASSERT_EQ(out.find(','), std::string::npos);
    }
}

TEST(CsvWriter, CommentLineStaysOneLine) {
    std::string out;
    tirvalo::output::CsvWriter w(out);
    // Both the CR and the LF in the text become spaces, so the comment stays one CRLF-ended line
    // after the "# " prefix.
    w.Comment("tirvalo-cli 1.0.0 sweep 4 МГц\r\nx");
    EXPECT_EQ(out, "# tirvalo-cli 1.0.0 sweep 4 МГц  x\r\n");
}

TEST(TextTable, ColumnsAlignedByCharacters) {
    std::string out;
    // Each column is a title, a width and whether it is right-aligned. The expected text shows a
    // column as wide as the larger of its width and its title, two spaces between columns, and no
    // padding after the last cell.
    tirvalo::output::TextTable t(out, {{"Строка", 3, true}, {"Период", 8, false}, {"Байты", 8, false}});
    t.Header();
    t.Cell("0");
    t.Cell("200 мкc");
    t.Cell("20 C7 32");
    t.EndRow();
    t.Cell("12345678");  // wider than its column: the row moves along
    t.Cell("5 мc");
    t.Cell("x");
    t.EndRow();
    // In row two, "12345678" takes eight places in a six-wide column, and the later cells start
    // two places further on rather than being cut.
    EXPECT_EQ(out,
              "Строка  Период    Байты\n"
              "     0  200 мкc   20 C7 32\n"
              "12345678  5 мc      x\n");
    // Width counts characters, not UTF-8 bytes: three letters are 3 wide even though the Cyrillic
    // ones take two bytes each.
    EXPECT_EQ(tirvalo::output::TextWidth("мкc"), 3);
}

// The CSV numbers are the floor's: std::to_chars's shortest text, fixed or
// exponent, whichever is shorter (where this library has it for doubles).
// From 2^53 on a fixed to_chars text spells the double's whole integer
// (692211208592180379648); ours keeps the shortest digits and pads with
// zeros (692211208592180400000), which reads back the same.
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GNUC__ >= 11)
TEST(CsvWriter, NumbersAsToCharsWritesThem) {
    // Three kinds of value in turn: raw bit patterns, quotients of small integers, and multiples
    // of small integers by powers of two from 2^-80 to 2^39.
    std::mt19937_64 random(24);
    for (int i = 0; i < 300000; ++i) {
        const double v = i % 3 == 0   ? FromBits(random())
                         : i % 3 == 1 ? double(random() % 1000000) / double(random() % 1000 + 1)
                                      : std::ldexp(double(random() % 4096), int(random() % 120) - 80);
        if (!std::isfinite(v)) continue;
        std::string ours;
        tirvalo::output::AppendCsvNumber(ours, v);
        ASSERT_EQ(Bits(std::strtod(ours.c_str(), nullptr)), Bits(v)) << ours;
        // Every value must round-trip; only below 2^53 must the text also equal to_chars's, for
        // the reason given above.
        if (std::fabs(v) >= 0x1p53) continue;
        char buffer[400];
        const std::string floor(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
        ASSERT_EQ(ours, floor) << v;
    }
}
#endif

// The Programs style separates with commas and writes a point, while Spreadsheet(",") separates
// with semicolons and writes a comma. In each style the field containing the separator is the one
// quoted: "c,d" in the first, "a;b" in the second. NaN and both infinities give empty fields.
TEST(CsvWriter, TwoStyles) {
    using tirvalo::output::CsvStyle;
    const struct {
        CsvStyle style;
        const char* expected;
    } cases[] = {
        {CsvStyle::Programs(), "a;b,\"c,d\",\"say \"\"x\"\"\",0.00025,4e+06,-1.5e-07,1000,,,,7,true\r\n"},
        {CsvStyle::Spreadsheet(","), "\"a;b\";c,d;\"say \"\"x\"\"\";0,00025;4e+06;-1,5e-07;1000;;;;7;true\r\n"},
        // A locale with the full stop keeps the style for programs.
        {CsvStyle::Spreadsheet("."), "a;b,\"c,d\",\"say \"\"x\"\"\",0.00025,4e+06,-1.5e-07,1000,,,,7,true\r\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        tirvalo::output::CsvWriter w(out, c.style);
        w.Field("a;b");
        w.Field("c,d");
        w.Field("say \"x\"");
        for (double v : {0.00025, 4e6, -1.5e-7, 1000.0, double(NAN), double(INFINITY), -double(INFINITY)}) w.Number(v);
        w.Integer(7);
        w.Bool(true);
        w.EndRecord();
        EXPECT_EQ(out, c.expected) << c.style.separator;
    }
}

TEST(JsonWriter, NoNumberLooksLikeAnInteger) {
    // A reader that takes 1000 for an integer would truncate 1000.5 next
    // time: every double has a point or an exponent.
    for (double v : {0.0, 1.0, 1000.0, 4e6, 1e15, 1e16, 1e300, 123456789.0, -3.0}) {
        const std::string text = JsonNumber(v);
        EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text;
    }
    EXPECT_EQ(JsonNumber(INFINITY), "null");
}

TEST(CaseWriters, EveryMemberOfACaseAndAFailure) {
    using tirvalo::output::CaseJson;
    // 4 МГц, 0 мс, 0 мкс: two warnings; 4 МГц, 999 мкс: nearest differs.
    const nlohmann::json warned = nlohmann::json::parse(
        CaseJson(tirvalo::EvaluateTexts({"4МГц", "0мс", "0мкс"}), {"4МГц", "0мс", "0мкс"}, false));
    EXPECT_EQ(warned["warnings"], nlohmann::json::parse(R"([
        {"kind":"NoPulse","message":"Длительность равна нулю: импульсов не будет"},
        {"kind":"PeriodWraps","message":"Период короче шага периода: байт периода стал 255, это самый длинный период, а не самый короткий"}])"));
    EXPECT_FALSE(warned.contains("nearest"));
    EXPECT_EQ(warned["input"]["clock"], "4 МГц");
    // The fourth CaseTexts member is what comes back as input.erase.
    const tirvalo::CaseTexts texts{"4МГц", "999 мкс", "250мкс", true, false};
    const std::string line = CaseJson(tirvalo::EvaluateTexts(texts), texts, true);
    ASSERT_EQ(line.back(), '\n');
    const nlohmann::json j = nlohmann::json::parse(line);
    for (const char* member : {"achieved", "bytes", "duration_step", "input", "max_period", "nearest", "prescaler",
                               "texts", "version", "warnings"})
        EXPECT_TRUE(j.contains(member)) << member;
    // 999 мкс truncates to period byte 248 while 249 is nearer. 164 is 0xA4: the 0x24 of the 1000
    // мкс bytes with bit 7 set, the erase flag.
    EXPECT_EQ(j["bytes"], nlohmann::json::parse("[164, 248, 62]"));
    EXPECT_EQ(j["nearest"]["bytes"], nlohmann::json::parse("[164, 249, 62]"));
    EXPECT_EQ(j["input"]["period"], "999 мкс");
    EXPECT_EQ(j["input"]["erase"], true);
    EXPECT_EQ(j["texts"]["prescaler"], "1:4");
    const nlohmann::json failure =
        nlohmann::json::parse(CaseJson(tirvalo::EvaluateTexts({"0МГц", "1мс", "1мкс"}), {"0МГц", "1мс", "1мкс"}, true));
    // A failed evaluation writes only an error object naming its kind.
    EXPECT_EQ(failure["error"]["kind"], "ZeroClock");
    EXPECT_EQ(failure.size(), 1u);
    EXPECT_EQ(tirvalo::output::WarningKinds({tirvalo::Warning::NoPulse, tirvalo::Warning::PeriodWraps}),
              "NoPulse|PeriodWraps");
    EXPECT_EQ(tirvalo::output::WarningKinds({}), "");
}

TEST(TextTable, PaddedByCodePointsNotBytes) {
    std::string out;
    tirvalo::output::TextTable t(out, {{"№", 4, true}, {"Задано", 9, true}, {"Отметки", 0, false}});
    t.Header();
    t.Cell("7");
    t.Cell("250 мкc");
    t.Cell("смена предделителя 1:1 → 1:4");
    t.EndRow();
    t.Cell("8");
    t.Cell("µs");
    t.Cell("");  // an empty last cell leaves no blanks
    t.EndRow();
    // Right alignment pads by characters: "Задано" is six characters in a nine-wide column, so
    // three spaces go before it after the two-space gap.
    EXPECT_EQ(out,
              "   №     Задано  Отметки\n"
              "   7    250 мкc  смена предделителя 1:1 → 1:4\n"
              "   8         µs\n");
    EXPECT_EQ(tirvalo::output::TextWidth("→ µ"), 3);
}

// The cells a front-end shows in its own table are the text table's: a
// row with bytes fills every column, a refused one has its message after
// "—", and the prescaler mark names the prescaler of the last row with
// bytes before it.
TEST(TextTable, SweepRowCellsAreTheTablesRow) {
    using namespace tirvalo;
    const NumberStyle comma(",");
    const struct {
        const char *start, *stop, *step;
        std::vector<std::string> marks;  // the last cell of each row; "" for a refused row
        std::vector<int> lastPrescaler;  // what the row's mark is written with
    } sweeps[] = {
        {"1000мкс", "1100мкс", "50мкс", {"", "смена предделителя 1:4 → 1:16", ""}, {0, 4, 16}},
        {"1000мкс", "35500мкс", "34500мкс", {"", ""}, {0, 4}},
    };
    // In the first sweep 1000 мкс fits 1:4 but 1050 мкс needs 1:16, so only row 1 carries a change
    // mark. In the second sweep 35500 мкс is beyond the longest period, 4·16·256/4e6 = 4.096 мс,
    // so that row is refused.
    for (const auto& s : sweeps) {
        SCOPED_TRACE(s.start);
        SweepTexts texts;
        texts.Clock = "4МГц";
        texts.Start = s.start;
        texts.Stop = s.stop;
        texts.Step = s.step;
        texts.Duration = "10мкс";
        const auto made = Sweep::FromTexts(texts);
        ASSERT_TRUE(std::holds_alternative<Sweep>(made));
        std::string table, rows;
        output::TextTable t = output::SweepTable(table);
        // A second table, fed SweepRowCells' cells row by row, must end up with exactly the text
        // WriteSweepTextRow writes into the first.
        output::TextTable alone(rows, output::SweepColumns());
        SweepCursor cursor(std::get<Sweep>(made), 0);
        SweepRow row;
        // 0 stands for no row with bytes yet; the expected values show it taking each row's
        // prescaler once that row is written, so each mark compares with the last row that had
        // bytes.
        int lastPrescaler = 0;
        for (std::size_t k = 0; cursor.Next(row); ++k) {
            ASSERT_LT(k, s.marks.size());
            EXPECT_EQ(lastPrescaler, s.lastPrescaler[k]);
            const std::vector<std::string> cells = output::SweepRowCells(row, lastPrescaler, comma);
            if (row.Case.Result()) {
                EXPECT_EQ(cells.size(), output::SweepColumns().size());
                EXPECT_EQ(cells.back(), s.marks[k]);
            } else {
                // A refused row has four cells: the dash third and the message, on one line,
                // fourth.
                ASSERT_EQ(cells.size(), 4u);
                EXPECT_EQ(cells[2], "—");
                EXPECT_EQ(cells[3].find('\n'), std::string::npos);
                EXPECT_EQ(cells[3].rfind("Период больше", 0), 0u) << cells[3];
            }
            EXPECT_EQ(cells[0], std::to_string(k));
            alone.Row(cells);
            output::WriteSweepTextRow(t, row, lastPrescaler, comma);
        }
        EXPECT_EQ(table, rows);
    }
}
