// The planning subcommands and --nearest as a user runs them, and their
// JSON and CSV read back beside the core's own figures, bit for bit.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "calibration.h"
#include "case_json.h"
#include "clock_list.h"
#include "crystal_search.h"
#include "evaluation.h"
#include "invoke.h"
#include "sweep.h"
#include "tolerance.h"
#include "unit_table.h"

using cli_test::Invoke;
using cli_test::Outcome;
using nlohmann::json;

namespace {

// Converts through the core's unit table, entry 0 of the time kind, so the core's figures computed
// here start from the same base-unit values the tests then compare bit for bit.
double Us(double v) { return tirvalo::ToBase(v, {tirvalo::UnitKind::Time, 0}); }
double MHz(double v) { return tirvalo::ToBase(v, {tirvalo::UnitKind::Frequency, 0}); }

std::uint64_t Bits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// Each line of output is one JSON document; json::parse throws on a malformed or empty line, and
// that failure is reported as the test's exception. Output with no lines gives no rows.
std::vector<json> JsonLines(const std::string& out) {
    std::vector<json> rows;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) rows.push_back(json::parse(line));
    return rows;
}

// Splits CSV that needs no quotes, as the planning tables' numbers never do.
std::vector<std::vector<std::string>> CsvRecords(const std::string& out, char separator = ',') {
    // Every line is expected to end in CR, since getline removes only the LF; the CR is then
    // dropped. A field list starts with one empty field, so "1,,3" gives {"1", "", "3"} and a
    // trailing separator gives a trailing empty field. Quotes are not handled.
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line.back(), '\r');
        line.pop_back();
        std::vector<std::string> fields(1);
        for (char c : line)
            if (c == separator)
                fields.emplace_back();
            else
                fields.back() += c;
        records.push_back(fields);
    }
    return records;
}

// A JSON number, or null for none, against the core's figure, bit for bit.
void ExpectSame(const json& j, const std::optional<double>& v, const char* what) {
    // Names the field in any failure below, since the two helpers that follow check many fields in
    // a row.
    SCOPED_TRACE(what);
    // An absent figure must appear as JSON null, not as a missing key or a zero.
    if (!v) {
        EXPECT_TRUE(j.is_null());
        return;
    }
    // An ASSERT here returns only from this helper, so the remaining fields of the caller are
    // still checked.
    ASSERT_TRUE(j.is_number()) << j;
    // The JSON number is read back as a double and must have the core's exact bits, so the program
    // must print enough digits to round-trip.
    EXPECT_EQ(Bits(j.get<double>()), Bits(*v));
}

// Checks the four achieved figures and the four deviations taken from Exact. The size check then
// makes sure the object carries these eight keys and no others.
void ExpectAchieved(const json& a, const tirvalo::BytesOutcome& o) {
    ExpectSame(a["period"], o.Achieved.Period, "period");
    ExpectSame(a["frequency"], o.Achieved.Frequency, "frequency");
    ExpectSame(a["duration"], o.Achieved.Duration, "duration");
    ExpectSame(a["duty_ratio"], o.Achieved.DutyRatio, "duty_ratio");
    ExpectSame(a["period_deviation"], o.Exact.Period.Value, "period_deviation");
    ExpectSame(a["period_deviation_relative"], o.Exact.Period.Relative, "period_deviation_relative");
    ExpectSame(a["duration_deviation"], o.Exact.Duration.Value, "duration_deviation");
    ExpectSame(a["duration_deviation_relative"], o.Exact.Duration.Relative, "duration_deviation_relative");
    EXPECT_EQ(a.size(), 8u);
}

// The three controller bytes as a JSON array in their order, matching the program's "bytes" arrays
// such as [36, 249, 62].
json Bytes(const tirvalo::ControllerBytes& b) { return json::array({b[0], b[1], b[2]}); }

}  // namespace

// Each case runs the program under the default C.UTF-8 locale. The table expects exit code 0 for
// success, 2 for usage errors such as a zero step, a wrong unit or a missing option, and 1 for
// refused rows, unreadable files and numbers that do not parse.
TEST(PlanningCli, Invocations) {
    const struct {
        const char* args;
        const char* input;
        const char* out;  // contained in standard output ("" for none at all)
        const char* err;  // contained in standard error ("" for none at all)
        int code;
    } cases[] = {
        // --nearest beside the calculated bytes
        {"--nearest 4МГц 999мкс 250мкс", "", "Ближайшие байты: 24 F9 3E", "", 0},
        {"--nearest 4МГц 1000мкс 250мкс", "", "Ближайшие байты: 24 F9 3E (те же)", "", 0},
        // sweep: the prescaler's changes; refused rows make exit code 1
        {"sweep 4МГц --period 200мкс 5000мкс 100мкс --duration 100мкс", "", "смена предделителя 1:1 → 1:4", "", 1},
        {"sweep 4МГц --period 200мкс 5000мкс 100мкс --duration 100мкс", "", "смена предделителя 1:4 → 1:16", "", 1},
        {"sweep 4МГц --period 200мкс 5000мкс 100мкс --duration 100мкс", "", "Период больше максимально", "", 1},
        {"sweep '4 МГц' --period 200мкс 1000мкс 100мкс --duration 50мкс", "", "Строк: 9", "", 0},
        {"sweep 4 МГц --frequency 1кГц 5кГц 1кГц --duty 2", "", "Строк: 5", "", 0},
        {"sweep 4МГц --period 200мкс 400мкс 0мкс --duration 50мкс", "", "", "tirvalo-cli: ", 2},
        {"sweep 4МГц --period 400мкс 200мкс 1мкс --duration 50мкс", "", "", "tirvalo-cli: ", 2},
        {"sweep 4МГц --period 200мкс 400мкс 1мкс --duty 0", "", "", "tirvalo-cli: ", 2},
        {"sweep 4МГц --period 200 400мкс 1мкс --duration 50мкс", "", "", "'200': no unit", 2},
        {"sweep 4МГц --period 200мкс 400мкс 1мкс --duration 50Гц", "", "", "tirvalo-cli: ", 2},
        {"sweep 4мс --period 200мкс 400мкс 1мкс --duration 50мкс", "", "", "tirvalo-cli: ", 2},
        {"sweep 4МГц --period 1,,5мкс 400мкс 1мкс --duration 50мкс", "", "", "'1,,5' is not a valid", 1},
        {"sweep 4МГц --duration 50мкс", "", "", "tirvalo-cli: sweep needs --period or --frequency", 2},
        {"sweep 4МГц --period 200мкс 400мкс 1мкс", "", "", "tirvalo-cli: sweep needs --duration or --duty", 2},
        {"sweep 4МГц --period 200мкс 400мкс 1мкс --duration 1мкс --duty 2", "", "", "duty", 2},
        {"sweep --json 4МГц --period 200мкс 400мкс 0мкс --duration 50мкс", "", "{\"error\":{\"kind\":\"BadStep\"",
         "tirvalo-cli: ", 2},
        // crystals: exact clocks first; lists from a file or standard input
        {"crystals 1000мкс 250мкс", "", "    1             1 МГц  да ", "", 0},
        {"crystals --clocks - 1000мкс 250мкс", "# two\n3,6864 МГц\n\n 4 MHz\n", "Точных совпадений: 1 из 2", "", 0},
        {"crystals --clocks - 1000мкс 250мкс", "4МГц\n\n4мс\n", "", "tirvalo-cli: -:3: ", 2},
        {"crystals --clocks - 1000мкс 250мкс", "# nothing\n", "", "tirvalo-cli: ", 2},
        {"crystals --clocks /nonexistent/list 1000мкс 250мкс", "", "",
         "tirvalo-cli: /nonexistent/list: No such file or directory", 1},
        {"crystals --clocks / 1000мкс 250мкс", "", "", "tirvalo-cli: /: Is a directory", 1},
        {"crystals --clocks - 1000мкс 250мкс", "0МГц\n", "Ну и что ты хочешь увидеть?", "tirvalo-cli: ", 1},
        {"crystals 1000мкс", "", "", "tirvalo-cli: needs PERIOD DURATION", 2},
        // tolerance: the band
        {"tolerance --ppm 50 4МГц 1000мкс 250мкс", "", "Период: от 999.950002499875 мкc до 1000.05000250013 мкc", "",
         0},
        {"tolerance --ppm 50ppm 4МГц 1000мкс 250мкс", "", "Период: от 999.950002499875 мкc до 1000.05000250013 мкc", "",
         0},
        {"tolerance --ppm '50 PPM' 4МГц 1000мкс 250мкс", "", "Период: от 999.950002499875 мкc", "", 0},
        {"tolerance --ppm 1000000 4МГц 1000мкс 250мкс", "", "", "tirvalo-cli: ", 2},
        {"tolerance --ppm x 4МГц 1000мкс 250мкс", "", "", "'x' is not a valid", 1},
        {"tolerance --ppm 50 4МГц 1мс 2мс", "", "", "Длительность больше максимально возможной", 1},
        {"tolerance 4МГц 1000мкс 250мкс", "", "", "--ppm", 2},
        // calibrate: the real clock and the corrected bytes
        {"calibrate --measured 1002мкс 4МГц 1000мкс 250мкс", "", "Реальная частота: 3.99201596806387 МГц", "", 0},
        {"calibrate --measured-duration 250мкс 4МГц 1000мкс 250мкс", "", "Исправленные байты: 24 F9 3E (те же)", "", 0},
        {"calibrate --measured 0мкс 4МГц 1000мкс 250мкс", "", "", "tirvalo-cli: ", 2},
        {"calibrate 4МГц 1000мкс 250мкс", "", "", "--measured", 2},
        {"calibrate --measured-duration 1мкс 4МГц 1000мкс 0мкс", "", "", "tirvalo-cli: ", 2},
        // calibrate --loaded: the bytes in the device, read as decode reads them
        {"calibrate --loaded 36 249 62 --measured 1002мкс 4МГц 1000мкс 250мкс", "",
         "Загруженные байты уже ближайшие при этой частоте", "", 0},
        {"calibrate --loaded 0x24 0xF8 0x3E --measured 996мкс 4МГц 1000мкс 250мкс", "", "Загруженные байты: 24 F8 3E\n",
         "", 0},
        {"calibrate --loaded 0x24 0xF8 0x3E --measured 996мкс 4МГц 1000мкс 250мкс", "",
         "Исправленные байты: 24 F9 3E\n", "", 0},
        {"calibrate --loaded 0x30 0 0 --measured 1000мс 4МГц 1000мкс 250мкс", "",
         "Исправленные байты: 00 00 00\nВнимание: Длительность равна нулю", "", 0},
        {"calibrate --loaded 256 0 0 --measured 1002мкс 4МГц 1000мкс 250мкс", "", "",
         "tirvalo-cli: '256' is no byte: 0..255 or 0x00..0xFF", 2},
        {"calibrate --loaded F9 0 0 --measured 1002мкс 4МГц 1000мкс 250мкс", "", "", "hex is written with 0x: 0xF9", 2},
        {"calibrate --loaded 1 2 --measured 1002мкс 4МГц 1000мкс 250мкс", "", "", "--loaded", 2},
        {"calibrate --json --loaded 0x100 0 0 --measured 1002мкс 4МГц 1000мкс 250мкс", "",
         "{\"error\":{\"kind\":\"BadByte\"", "tirvalo-cli: ", 2},
    };
    for (const auto& c : cases) {
        // The trace carries the standard input too, because the crystals cases differ only in the
        // list fed on it.
        SCOPED_TRACE(std::string(c.args) + " <<< " + c.input);
        const Outcome r = Invoke(c.args, c.input);
        // A non-empty expected text only has to occur somewhere in the stream; an empty one
        // demands that the stream be empty altogether.
        if (*c.out)
            EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        else
            EXPECT_EQ(r.out, "");
        if (*c.err)
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        else
            EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.code, c.code);
    }
}

// Help and messages in the user's language; the JSON the same under every
// locale, the text in the locale's number text.
TEST(PlanningCli, UnderARussianLocale) {
    // This locale comes from the build's LOCPATH, so it is available without the system having
    // generated it.
    const char* ru = "ru_RU.UTF-8";
    EXPECT_NE(Invoke("sweep --help", "", ru).out.find("развёртки периода или частоты"), std::string::npos);
    EXPECT_NE(Invoke("crystals --help", "", ru).out.find("поставляемый список"), std::string::npos);
    const Outcome usage = Invoke("sweep 4МГц --period 200мкс 400мкс 1мкс", "", ru);
    EXPECT_EQ(usage.code, 2);
    EXPECT_NE(usage.err.find("tirvalo-cli: sweep: нужен --duration или --duty"), std::string::npos) << usage.err;
    const char* tolerance = "tolerance --ppm 50 4МГц 1000мкс 250мкс";
    // The text output uses the locale's decimal comma: 999,950002499875 here against
    // 999.950002499875 under C.UTF-8.
    EXPECT_NE(Invoke(tolerance, "", ru).out.find("от 999,950002499875 мкc до 1000,05000250013 мкc"), std::string::npos);
    const std::string json = std::string("--json ") + tolerance;
    // JSON output must be byte-identical under the Russian locale and the default one.
    EXPECT_EQ(Invoke(json, "", ru).out, Invoke(json).out);
    const char* csv = "crystals --csv 1000мкс 250мкс";
    // Plain --csv is also locale-independent; only --csv-locale, tested further down, follows the
    // locale.
    EXPECT_EQ(Invoke(csv, "", ru).out, Invoke(csv).out);
}

// The core's Sweep is built from the same texts the command line passes. std::get throws if
// FromTexts returned an error instead, which fails the test.
TEST(PlanningCli, SweepRowsAsTheCoreHasThem) {
    tirvalo::SweepTexts texts;
    texts.Clock = "4МГц";
    texts.Start = "200мкс";
    texts.Stop = "5000мкс";
    texts.Step = "100мкс";
    texts.Duration = "100мкс";
    const auto sweep = std::get<tirvalo::Sweep>(tirvalo::Sweep::FromTexts(texts));
    const char* args = "sweep 4МГц --period 200мкс 5000мкс 100мкс --duration 100мкс";
    // The JSON run has one line per row; the CSV run adds --stamp, which puts a comment line
    // before the header.
    const Outcome j = Invoke(std::string("--json ") + args), c = Invoke(std::string(args) + " --csv --stamp");
    const std::vector<json> rows = JsonLines(j.out);
    const auto records = CsvRecords(c.out);
    ASSERT_EQ(rows.size(), sweep.RowCount());
    // The CSV has two more records than the JSON has lines: the stamp comment and the header.
    ASSERT_EQ(records.size(), sweep.RowCount() + 2);  // the comment and the header
    // The stamp begins "# tirvalo-cli " (14 characters), which identifies the program that wrote
    // the file.
    EXPECT_EQ(records[0][0].substr(0, 14), "# tirvalo-cli ");
    // Without --stamp the header comes first, as CSV readers take it.
    EXPECT_EQ(Invoke(std::string(args) + " --csv").out, c.out.substr(c.out.find('\n') + 1));
    // Cells are looked up by column name through the header, so the checks below do not depend on
    // the order of the columns.
    const std::vector<std::string> header = records[1];
    EXPECT_EQ(header[0], "row");
    int changes = 0, differing = 0;
    for (std::uint64_t k = 0; k < sweep.RowCount(); ++k) {
        SCOPED_TRACE(k);
        const tirvalo::SweepRow row = sweep.Row(k);
        const json& r = rows[k];
        std::map<std::string, std::string> csv;
        for (size_t i = 0; i < header.size(); ++i) csv[header[i]] = records[k + 2][i];
        // Rows are numbered from 0 in both formats, in the core's own row order.
        EXPECT_EQ(r["row"], k);
        EXPECT_EQ(csv["row"], std::to_string(k));
        ExpectSame(r["wanted"], row.Wanted, "wanted");
        EXPECT_EQ(r["wanted_text"], row.WantedText);
        EXPECT_EQ(csv["wanted_text"], row.WantedText);
        ExpectSame(r["period"], row.Case.Input.T, "period");
        ExpectSame(r["duration"], row.Case.Input.D, "duration");
        // The CSV cell is parsed with stod and must come back as the core's exact bits, the same
        // round-trip rule the JSON numbers follow.
        EXPECT_EQ(Bits(std::stod(csv["wanted"])), Bits(row.Wanted));
        EXPECT_EQ(Bits(std::stod(csv["period"])), Bits(row.Case.Input.T));
        // The input block echoes the texts in normalised form, with a space before the unit: "4
        // МГц" for "4МГц".
        EXPECT_EQ(r["input"]["clock"], "4 МГц");
        EXPECT_EQ(r["input"]["period"], json::parse(R"(["200 мкс", "5000 мкс", "100 мкс"])"));
        EXPECT_TRUE(r["version"].is_string());
        // The bytes to load: the nearest.
        if (const tirvalo::CaseResult* result = row.Case.Result()) {
            // The bytes to load are the nearest; the calculation's beside them where they differ.
            EXPECT_EQ(r["prescaler"], result->Nearest.Settings.Prescaler);
            EXPECT_EQ(r["bytes"], Bytes(result->Nearest.Bytes));
            ExpectAchieved(r["achieved"], result->Nearest);
            // The "calculated" object appears only when the calculation's bytes differ from the
            // nearest bytes; its CSV column is then filled and is empty otherwise.
            EXPECT_EQ(r.contains("calculated"), !result->NearestSame);
            if (!result->NearestSame) {
                EXPECT_EQ(r["calculated"]["bytes"], Bytes(result->Calculated.Bytes));
                ExpectAchieved(r["calculated"]["achieved"], result->Calculated);
                EXPECT_EQ(csv["calc_byte2"], std::to_string(result->Calculated.Bytes[1]));
                ++differing;
            } else {
                EXPECT_EQ(csv["calc_byte2"], "");
            }
            EXPECT_EQ(r["prescaler_change"], row.PrescalerChange);
            EXPECT_EQ(r["same_bytes"], row.SameBytes);
            EXPECT_EQ(csv["byte2"], std::to_string(result->Nearest.Bytes[1]));
            EXPECT_EQ(Bits(std::stod(csv["achieved_period"])), Bits(result->Nearest.Achieved.Period));
            EXPECT_EQ(Bits(std::stod(csv["period_deviation"])), Bits(result->Nearest.Exact.Period.Value));
            EXPECT_EQ(csv["prescaler_change"], row.PrescalerChange ? "true" : "false");
            EXPECT_EQ(csv["error_kind"], "");
            changes += row.PrescalerChange;
        } else {
            EXPECT_EQ(r["error"]["kind"], tirvalo::ErrorKindName(row.Case.Error()->Kind));
            EXPECT_EQ(r["error"]["message"], row.Case.Error()->Message);
            EXPECT_FALSE(r.contains("bytes"));
            EXPECT_EQ(csv["error_kind"], r["error"]["kind"]);
            EXPECT_EQ(csv["byte1"], "");
        }
    }
    // Over 200 to 5000 мкс in steps of 100 мкс the prescaler changes exactly twice, as the two
    // transitions noted beside the check.
    EXPECT_EQ(changes, 2);    // 1 -> 4 and 4 -> 16
    // At least one row must show the calculation and the nearest bytes apart, so the "calculated"
    // branch above is actually exercised.
    EXPECT_GT(differing, 0);  // 1600 мкс among others: the calculation truncates a count
}

TEST(PlanningCli, CrystalsAsTheCoreRanksThem) {
    // The core's ranking over the shipped clock list for the same 1000 мкс and 250 мкс, for
    // comparison with the program's JSON.
    const tirvalo::CrystalSearch search =
        tirvalo::SearchCrystals(Us(1000), Us(250), false, false, tirvalo::ShippedClockList());
    const Outcome r = Invoke("crystals --json 1000мкс 250мкс");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<json> rows = JsonLines(r.out);
    // The ranked clocks come first, then the refused ones, one JSON line each.
    ASSERT_EQ(rows.size(), search.Ranked.size() + search.Refused.size());
    ASSERT_GT(search.ExactCount, 0);
    for (size_t i = 0; i < search.Ranked.size(); ++i) {
        SCOPED_TRACE(i);
        const tirvalo::RankedClock& c = search.Ranked[i];
        // Ranks count from 1, while the index here counts from 0.
        EXPECT_EQ(rows[i]["rank"], i + 1);
        ExpectSame(rows[i]["clock"], c.Clock.Hz, "clock");
        EXPECT_EQ(rows[i]["exact"], c.Exact);
        // Exact clocks lead the ranking: with an ExactCount of 3, ranks 1 to 3 are exact and every
        // later rank is not.
        EXPECT_EQ(rows[i]["exact"], int(i) < search.ExactCount);
        EXPECT_EQ(rows[i]["bytes"], Bytes(c.Case.Result()->Nearest.Bytes));
        ExpectAchieved(rows[i]["achieved"], c.Case.Result()->Nearest);
    }
    for (size_t i = 0; i < search.Refused.size(); ++i) {
        const json& row = rows[search.Ranked.size() + i];
        ExpectSame(row["clock"], search.Refused[i].Clock.Hz, "refused clock");
        EXPECT_EQ(row["error"]["kind"], tirvalo::ErrorKindName(search.Refused[i].Case.Error()->Kind));
    }
    // The same ranking as CSV.
    const auto records = CsvRecords(Invoke("crystals --csv 1000мкс 250мкс").out);
    // The CSV has a header and no stamp line, so it has exactly one record more than the JSON has
    // lines.
    ASSERT_EQ(records.size(), rows.size() + 1);
    EXPECT_EQ(records[0][1], "clock");
    for (size_t i = 0; i < search.Ranked.size(); ++i)
        EXPECT_EQ(Bits(std::stod(records[i + 1][1])), Bits(search.Ranked[i].Clock.Hz));
}

// Under the Russian locale --csv-locale writes the same table as --csv, but with ';' as the
// separator and a comma as the decimal mark.
TEST(PlanningCli, CsvForSpreadsheetsInTheLocale) {
    const char* ru = "ru_RU.UTF-8";
    for (const char* args : {"crystals 1000мкс 250мкс", "sweep 4МГц --period 200мкс 400мкс 50мкс --duration 10мкс"}) {
        SCOPED_TRACE(args);
        const std::string programs = Invoke(std::string(args) + " --csv", "", ru).out;
        const std::string sheet = Invoke(std::string(args) + " --csv-locale", "", ru).out;
        // The spreadsheet form is split on ';', since its cells contain commas.
        const auto plain = CsvRecords(programs), local = CsvRecords(sheet, ';');
        ASSERT_EQ(local.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            ASSERT_EQ(local[i].size(), plain[i].size()) << i;
            // The same cells, the comma for the point.
            for (size_t k = 0; k < plain[i].size(); ++k) {
                // Every full stop in a plain cell becomes a comma: "0.25" is expected as "0,25".
                // All other characters must match unchanged.
                std::string expected = plain[i][k];
                for (char& c : expected)
                    if (c == '.') c = ',';
                EXPECT_EQ(local[i][k], expected) << i << " " << plain[0][k];
            }
        }
        // At least one cell written as "0,00…" right after a separator must appear, which shows
        // the decimal comma does occur in the output.
        EXPECT_NE(sheet.find(";0,00"), std::string::npos);
        // Under a locale with the full stop it is the CSV for programs.
        EXPECT_EQ(Invoke(std::string(args) + " --csv-locale").out, Invoke(std::string(args) + " --csv").out);
    }
    // --stamp without --csv is a usage error, as is --csv-locale together with --json.
    EXPECT_EQ(Invoke("crystals --stamp 1000мкс 250мкс").code, 2);
    EXPECT_EQ(Invoke("crystals --json --csv-locale 1000мкс 250мкс").code, 2);
}

TEST(PlanningCli, ToleranceAndCalibrationAsTheCoreHasThem) {
    const tirvalo::CaseInput nominal{MHz(4), Us(1000), Us(250)};
    // The core's band for a 50 ppm clock tolerance at the nominal case; std::get fails the test if
    // ToleranceFor returned an error.
    const auto band = std::get<tirvalo::ToleranceBand>(tirvalo::ToleranceFor(nominal, 50));
    const json t = json::parse(Invoke("tolerance --json --ppm 50 4МГц 1000мкс 250мкс").out);
    EXPECT_EQ(t["bytes"], Bytes(band.Bytes));
    // The same figures are checked for both bounds, each under its own key.
    for (const auto& [name, bound] : {std::pair{"low", band.Low}, std::pair{"high", band.High}}) {
        SCOPED_TRACE(name);
        const json& b = t[name];
        ExpectSame(b["clock"], bound.Clock, "clock");
        ExpectSame(b["period"], bound.At.Achieved.Period, "period");
        ExpectSame(b["frequency"], bound.At.Achieved.Frequency, "frequency");
        ExpectSame(b["duration"], bound.At.Achieved.Duration, "duration");
        ExpectSame(b["period_deviation"], bound.At.Exact.Period.Value, "period_deviation");
        ExpectSame(b["duration_deviation"], bound.At.Exact.Duration.Value, "duration_deviation");
    }
    // The low bound has the longer period because its clock is slower: 1000 мкс / (1 − 50e-6) ≈
    // 1000.05 мкс against 999.95 мкс at the high bound.
    EXPECT_GT(t["low"]["period"].get<double>(), t["high"]["period"].get<double>());
    // The tolerance is echoed as the text the user gave, "50", not as a number.
    EXPECT_EQ(t["input"]["ppm"], "50");

    tirvalo::CalibrationInput in;
    in.Loaded = {4, 249, 250};
    in.NominalClock = MHz(4);
    in.T = Us(1000);
    in.D = Us(250);
    in.Value = Us(1002);
    // The core's calibration for the same measurement; std::get fails the test if Calibrate
    // returned an error.
    const auto cal = std::get<tirvalo::Calibration>(tirvalo::Calibrate(in));
    const json c = json::parse(Invoke("calibrate --json --measured 1002мкс 4МГц 1000мкс 250мкс").out);
    ExpectSame(c["real_clock"], cal.RealClock, "real_clock");
    // Each candidate at the real clock, and the advice: here the loaded bytes, already the nearest.
    for (auto which : {tirvalo::Candidate::Loaded, tirvalo::Candidate::Nearest, tirvalo::Candidate::Calculated}) {
        const char* name = tirvalo::CandidateName(which);
        SCOPED_TRACE(name);
        const tirvalo::BytesOutcome& o = cal.CandidateFor(which)->At;
        EXPECT_EQ(c[name]["bytes"], Bytes(o.Bytes));
        EXPECT_EQ(c[name]["prescaler"], o.Settings.Prescaler);
        ExpectAchieved(c[name]["achieved"], o);
        EXPECT_EQ(c[name]["warnings"].size(), o.Warnings.size());
    }
    EXPECT_EQ(c["advice"], "loaded");
    // The advised bytes [36, 249, 62] are 24 F9 3E, the same bytes the text cases above print as
    // already the nearest.
    EXPECT_EQ(c["bytes"], json::parse("[36, 249, 62]"));
    EXPECT_EQ(c["calculated"]["bytes"], json::parse("[20, 248, 62]"));
    // The measured value is echoed normalised, with a space before the unit.
    EXPECT_EQ(c["input"]["measured"], "1002 мкс");
}

// --loaded: the candidates start from the bytes given, and the advice is the
// core's for them.
TEST(PlanningCli, CalibrationFromLoadedBytes) {
    const struct {
        const char* loaded;
        tirvalo::ControllerBytes bytes;
        const char* measured;
        double measuredUs;
        const char* advice;
    } cases[] = {
        {"36 249 62", {36, 249, 62}, "1002мкс", 1002, "loaded"},
        {"0x24 0xF8 0x3E", {36, 248, 62}, "996мкс", 996, "nearest"},
        {"0x24 0xF8 0x3E", {36, 248, 62}, "1010мкс", 1010, "nearest"},
        {"20 248 62", {20, 248, 62}, "1002мкс", 1002, "loaded"},
    };
    // For each set of bytes the core's calibration is computed from LoadedBytes, then compared
    // with the program's JSON for the same --loaded texts, whether given in decimal or in 0x hex.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loaded) + " " + c.measured);
        tirvalo::CalibrationInput in;
        in.LoadedBytes = c.bytes;
        in.NominalClock = MHz(4);
        in.T = Us(1000);
        in.D = Us(250);
        in.Value = Us(c.measuredUs);
        const auto cal = std::get<tirvalo::Calibration>(tirvalo::Calibrate(in));
        const json j = json::parse(Invoke(std::string("calibrate --json --loaded ") + c.loaded + " --measured " +
                                          c.measured + " 4МГц 1000мкс 250мкс")
                                       .out);
        EXPECT_EQ(j["loaded"]["bytes"], Bytes(c.bytes));
        EXPECT_EQ(j["advice"], c.advice);
        // The advice name must be the core's own advice, not only the one listed in the table.
        EXPECT_EQ(j["advice"], tirvalo::CandidateName(*cal.Advice));
        EXPECT_EQ(j["bytes"], Bytes(cal.Advised()->At.Bytes));
        // The top-level bytes repeat those of the advised candidate: with the advice "nearest"
        // they equal j["nearest"]["bytes"].
        EXPECT_EQ(j["bytes"], j[j["advice"].get<std::string>()]["bytes"]);
        ExpectSame(j["real_clock"], cal.RealClock, "real_clock");
        EXPECT_EQ(j["input"]["loaded"].size(), 3u);
    }
}

TEST(PlanningCli, NearestBesideTheCalculation) {
    // At 999 мкс the calculation gives 24 F8 3E, while the nearest bytes are 24 F9 3E, so the two
    // differ.
    const tirvalo::Evaluation e = tirvalo::Evaluate({MHz(4), Us(999), Us(250)});
    const json j = json::parse(Invoke("--json --nearest 4МГц 999мкс 250мкс").out);
    EXPECT_EQ(j["bytes"], json::parse("[36, 248, 62]"));
    EXPECT_EQ(j["nearest"]["bytes"], json::parse("[36, 249, 62]"));
    // "same" is false because the nearest bytes differ from the calculated ones.
    EXPECT_EQ(j["nearest"]["same"], false);
    ExpectAchieved(j["nearest"]["achieved"], e.Result()->Nearest);
    // --c prints a C initialiser with the bytes in hex, followed by the normalised inputs as a
    // comment.
    const Outcome c = Invoke("--c 4МГц 1000мкс 250мкс");
    EXPECT_EQ(c.out, "{0x24, 0xF9, 0x3E}  /* 4 МГц, 1000 мкс, 250 мкс */\n");
}

// The browser page's one call writes exactly what the program prints.
TEST(PlanningCli, CaseJsonIsTheProgramsLine) {
    // The texts include a zero clock, a zero period, an unparsable "1,,5МГц" and an out-of-range
    // period, so error outputs must match as well as answers.
    const tirvalo::CaseTexts cases[] = {
        {"4МГц", "1000мкс", "250мкс"},  {"4МГц", "999 мкс", "250мкс", true, true},
        {"1,8432МГц", "120Гц", "0мкс"}, {"4MHz", "0ms", "0us"},
        {"0МГц", "1мс", "1мкс"},        {"4МГц", "5000мкс", "1мкс"},
        {"1,,5МГц", "1мс", "1мкс"},
    };
    for (const tirvalo::CaseTexts& t : cases) {
        SCOPED_TRACE(t.Clock + " " + t.PeriodOrFrequency + " " + t.Duration);
        // Each text is single-quoted for the shell, so "999 мкс", which contains a space, reaches
        // the program as one argument.
        std::string args = "--json --nearest '" + t.Clock + "' '" + t.PeriodOrFrequency + "' '" + t.Duration + "'";
        if (t.Erase) args += " --erase";
        if (t.Write) args += " --write";
        // The whole standard output, newline included, must equal the core's CaseJson for the same
        // texts.
        EXPECT_EQ(Invoke(args).out, tirvalo::output::CaseJson(tirvalo::EvaluateTexts(t), t, true));
    }
}

// A pulse longer than its period (200 мкс in 100 мкс) warns in every
// planning output and format: JSON kinds, the CSV column, the text's marks
// or lines.
TEST(PlanningCli, WarningsGoWithEveryAnswer) {
    const struct {
        const char* args;
        const char* csv;   // "" where the command writes no CSV
        const char* text;  // the mark in a row, or the warning's line
    } cases[] = {
        {"sweep 4МГц --period 100мкс 100мкс 1мкс --duration 200мкс",
         "sweep 4МГц --period 100мкс 100мкс 1мкс --duration 200мкс --csv", "импульс не короче периода"},
        {"crystals --clocks - 100мкс 200мкс", "crystals --csv --clocks - 100мкс 200мкс", "импульс не короче периода"},
        {"tolerance --ppm 50 4МГц 100мкс 200мкс", "", "Внимание на нижней границе: "},
        {"calibrate --measured 100мкс 4МГц 100мкс 200мкс", "", "Внимание: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // "4МГц" on standard input serves as the clock list wherever --clocks - asks for one.
        const Outcome j = Invoke(std::string("--json ") + c.args, "4МГц\n");
        // Every format's JSON must carry the warning as an object whose kind is
        // DurationNotShorter.
        EXPECT_NE(j.out.find(R"({"kind":"DurationNotShorter","message":")"), std::string::npos) << j.out;
        const Outcome t = Invoke(c.args, "4МГц\n");
        EXPECT_NE(t.out.find(c.text), std::string::npos) << t.out;
        if (*c.csv) {
            const auto records = CsvRecords(Invoke(c.csv, "4МГц\n").out);
            ASSERT_GE(records.size(), 2u);
            const auto& header = records[0];
            // Finds the "warnings" column by name; if it is missing, the index equals the header's
            // size and the next assertion stops the case.
            const size_t at = std::find(header.begin(), header.end(), "warnings") - header.begin();
            ASSERT_LT(at, header.size());
            // The first data row (the record after the header) must name the warning.
            EXPECT_NE(records[1][at].find("DurationNotShorter"), std::string::npos) << records[1][at];
        }
    }
}

// Under --strict a planning answer with a warning is an error after its
// output; the same answer without one is not.
TEST(PlanningCli, StrictMakesAWarningAnError) {
    const struct {
        const char* args;
        int code;
    } cases[] = {
        {"sweep 4МГц --period 100мкс 101мкс 1мкс --duration 200мкс", 1},
        {"sweep 4МГц --period 250мкс 252мкс 1мкс --duration 10мкс", 0},
        {"crystals --clocks - 100мкс 200мкс", 1},
        {"crystals --clocks - 1000мкс 250мкс", 0},
        {"tolerance --ppm 50 4МГц 100мкс 200мкс", 1},
        {"tolerance --ppm 50 4МГц 1000мкс 250мкс", 0},
        {"calibrate --measured 100мкс 4МГц 100мкс 200мкс", 1},
        {"calibrate --measured 1002мкс 4МГц 1000мкс 250мкс", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome plain = Invoke(c.args, "4МГц\n");
        // Without --strict every case succeeds, warnings or not.
        EXPECT_EQ(plain.code, 0);
        const Outcome strict = Invoke(std::string("--strict ") + c.args, "4МГц\n");
        EXPECT_EQ(strict.code, c.code);
        // --strict changes only the exit code and the closing message, never the answer's own
        // output.
        EXPECT_EQ(strict.out, plain.out);
        // A failing case must end with exactly this one line on standard error, and a passing one
        // must leave standard error empty.
        EXPECT_EQ(strict.err, c.code ? "tirvalo-cli: --strict: some answers have warnings\n" : "");
    }
}
