// tirvalo-cli as a user runs it: arguments or input lines in, standard
// output, standard error and exit code out; and beside the core, so the
// program and the window's arithmetic can never drift apart.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "number_text.h"
#include "timer_settings.h"
#include "units.h"

namespace {

struct Outcome {
    std::string out, err;
    int code;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with a shell-quoted argument list and optional input.
// `output` replaces standard output's file ("/dev/full", "&-" to close it);
// `locale` is the LC_ALL the program runs under.
Outcome Run(const std::string& program, const std::string& args, const std::string& input, const std::string& output,
            const std::string& locale) {
    // Names of this process's own: ctest runs the cases side by side.
    static int count = 0;
    const std::string stem = ::testing::TempDir() + "cli_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    const std::string in = stem + "_in", out = stem + "_out", err = stem + "_err";
    std::ofstream(in) << input;
    const std::string command = "LOCPATH='" TIRVALO_TEST_LOCALES "' LANGUAGE= LC_ALL=" + locale + " '" + program +
                                "' " + args + " <'" + in + "' >" + (output.empty() ? "'" + out + "'" : output) +
                                " 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Outcome result{Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const std::string& file : {in, out, err}) std::remove(file.c_str());
    return result;
}

// Another build's program in place of this one's (arm64 under qemu, say);
// with TIRVALO_CLI_SAME_BYTES set, it must also give this one's bytes.
Outcome Invoke(const std::string& args, const std::string& input = "", const std::string& output = "",
               const std::string& locale = "C") {
    const char* program = std::getenv("TIRVALO_CLI_UNDER_TEST");
    const Outcome r = Run(program ? program : TIRVALO_CLI, args, input, output, locale);
    if (program && std::getenv("TIRVALO_CLI_SAME_BYTES")) {
        const Outcome here = Run(TIRVALO_CLI, args, input, output, locale);
        EXPECT_EQ(r.out, here.out) << args << " under " << locale;
        EXPECT_EQ(r.err, here.err) << args << " under " << locale;
        EXPECT_EQ(r.code, here.code) << args << " under " << locale;
    }
    return r;
}

const char* kOverview =
    "Предделитель: 1:4\n"
    "Байт 1: 00100100 36 24\n"
    "Байт 2: 11111001 249 F9\n"
    "Байт 3: 00111110 62 3E\n"
    "Максимальный период: 1024 мкc\n"
    "Шаг длительности: 1 мкc\n";

}  // namespace

TEST(TirvaloCli, Invocations) {
    const struct {
        const char* args;
        const char* input;
        const char* out;
        const char* err;
        int code;
    } cases[] = {
        {"4МГц 1000мкс 250мкс", "", kOverview, "", 0},
        {"'4 MHz' 1000us 250us", "", kOverview, "", 0},
        {"4 MHz 1 кГц 250 мкс", "", kOverview, "", 0},  // a frequency, and numbers apart from units
        {"4МГц 1мс 0,25мс", "", kOverview, "", 0},
        {"4МГц 1ms 0.25ms", "", kOverview, "", 0},
        // The unit texts the program writes (Latin c), and both micro signs.
        {"4МГц 1000мкc 250мкc", "", kOverview, "", 0},
        {"4МГц 1мc 250μs", "", kOverview, "", 0},
        {"4МГц 0,001c 250µs", "", kOverview, "", 0},
        {"--c 4МГц 1000мкс 250мкс", "", "{0x24, 0xF9, 0x3E}  /* 4 МГц, 1000 мкс, 250 мкс */\n", "", 0},
        {"--erase --write --c 20МГц 100мкс 10мкс", "",
         "{0xE4, 0x7C, 0x0C}  /* 20 МГц, 100 мкс, 10 мкс, erase, write */\n", "", 0},
        {"0МГц 1000мкс 250мкс", "", "", "tirvalo-cli: Ну и что ты хочешь увидеть?\ntirvalo-cli: По твоему", 1},
        {"16384Гц 1с 0,5с", "", "", "tirvalo-cli: Период больше максимально возможного,\n", 1},
        {"4МГц 1мс 2мс", "", "", "tirvalo-cli: Длительность больше максимально возможной,\n", 1},
        {"4МГц -1мс 2мс", "", "", "tirvalo-cli: Частота, период и длительность\n", 1},
        {"4МГц 1,,5мс 2мс", "", "", "tirvalo-cli: '1,,5' is not a valid floating point value\n", 1},
        {"4МГц 1,000.5мкс 2мс", "", "", "tirvalo-cli: '1,000.5' is not a valid floating point value\n", 1},
        // The one order of every mode: the three units first, then the
        // window's order: the zero clock before the period's number, the
        // clock's scaling before the period's text.
        {"0МГц 1e400мкс 1мкс", "", "", "tirvalo-cli: Ну и что ты хочешь увидеть?", 1},
        {"0Мгн 1x 1y", "", "", "tirvalo-cli: '0Мгн': unknown unit 'Мгн'", 2},
        {"1e303МГц 1,,5мкс 1мкс", "", "", "tirvalo-cli: Floating point overflow\n", 1},
        {"4МГц 1,,5мс 2Мсх", "", "", "tirvalo-cli: '2Мсх': unknown unit 'Мсх'", 2},
        // Units in any case, where no other unit is meant.
        {"4mhz 1000USEC 250Us", "", kOverview, "", 0},
        {"4 MHZ 1 MS 0.25 msec", "", kOverview, "", 0},
        {"4000 KHz 0.001 sec 250 us", "", kOverview, "", 0},
        {"--json 1,,5МГц 1мс 1zz", "", "{\"error\":{\"kind\":\"UnknownUnit\"", "tirvalo-cli: '1zz': unknown unit 'zz'",
         2},
        {"4 1000мкс 250мкс", "", "", "tirvalo-cli: '4': no unit; accepted units: ", 2},
        // A word with a letter first is a quantity of its own once the one
        // before has its unit.
        {"4MHz 1ms abc", "", "", "tirvalo-cli: 'abc': unknown unit 'abc'", 2},
        {"4 MHz 1 ms 250 us", "", kOverview, "", 0},
        {"4МГц 1мс 2мкн", "", "", "tirvalo-cli: '2мкн': unknown unit 'мкн'", 2},
        {"МГц 1мс 2мс", "", "", "tirvalo-cli: Тактовую частоту введи!\n", 1},
        {"'' 1мс 2мс", "", "", "tirvalo-cli: '': no unit", 2},
        {"4Мгн 1мс 2мс", "", "", "tirvalo-cli: '4Мгн': unknown unit 'Мгн'; accepted units: ", 2},
        {"4МГц 1мс 2", "", "", "tirvalo-cli: '2': no unit; accepted units: ", 2},
        {"4МГц 1мс 1мкс 2мс", "", "", "tirvalo-cli: needs CLOCK PERIOD DURATION", 2},
        {"--bogus 4МГц 1мс 1мкс", "", "",
         "tirvalo-cli: The following argument was not expected: --bogus\ntirvalo-cli: Try", 2},
        {"4МГц 1мс", "", "", "tirvalo-cli: needs CLOCK PERIOD DURATION", 2},
        {"decode 0x24 0xF9 0x3E", "", "Стереть EEPROM: нет\nЗаписать EEPROM: нет\nПредделитель: 1:4\n", "", 0},
        {"decode --clock 4МГц 36 249 62", "", "Стереть EEPROM: нет\n", "", 0},
        {"decode 0x0C 0 0", "", "", "tirvalo-cli: Биты 3..2 байта 1 равны 11", 1},
        {"decode 0x25 0 0", "", "", "tirvalo-cli: Биты 1..0 байта 1 должны быть нулевыми\n", 1},
        {"decode 256 0 0", "", "", "tirvalo-cli: '256' is no byte", 2},
        {"decode --clock 0МГц 36 249 62", "", "", "tirvalo-cli: Ну и что ты хочешь увидеть?", 1},
        {"decode --clock -4МГц 36 249 62", "", "", "tirvalo-cli: Частота, период и длительность", 1},
        {"decode --clock 4мс 36 249 62", "", "", "tirvalo-cli: '4мс' needs a frequency unit", 2},
        {"decode --clock 4 MHz 36 249 62", "", "Стереть EEPROM: нет\n", "", 0},
        // The core's byte rule: decimal or 0x hex, nothing else.
        {"decode 0x0F9 0 0", "", "", "tirvalo-cli: '0x0F9' is no byte", 2},
        {"decode 0255 0 0", "", "", "tirvalo-cli: '0255' is no byte", 2},
        {"decode +7 0 0", "", "", "tirvalo-cli: '+7' is no byte", 2},
        {"decode 0x+24 0 0", "", "", "tirvalo-cli: '0x+24' is no byte", 2},
        {"decode ' 36' '249 ' 62", "", "Стереть EEPROM: нет\n", "", 0},
        {"decode F9 0 0", "", "", "tirvalo-cli: 'F9' is no byte: 0..255 or 0x00..0xFF; hex is written with 0x: 0xF9",
         2},
        // What a mode does not use is refused, never dropped.
        {"4МГц decode 36 249 62", "", "", "tirvalo-cli: CLOCK PERIOD DURATION is not used with decode\n", 2},
        {"--erase decode 36 249 62", "", "", "tirvalo-cli: --erase is not used with decode\n", 2},
        {"--batch - 4МГц 1мс 1мс", "", "", "tirvalo-cli: CLOCK PERIOD DURATION is not used with --batch\n", 2},
        {"--batch - --write", "", "", "tirvalo-cli: --write is not used with --batch\n", 2},
        {"--batch - --c", "", "", "tirvalo-cli: --c is not used with --batch\n", 2},
        {"--batch - --json", "4МГц; 1000мкс; 250мкс\n", "{\"achieved\":", "", 0},
        {"--batch .", "", "", "tirvalo-cli: .: Is a directory\n", 1},
        {"--batch ./no-such-file", "", "", "tirvalo-cli: ./no-such-file: No such file or directory\n", 1},
        {"--batch -", "4МГц; 1000мкс; 250мкс\n4МГц; 1мс; x\n\n1МГц; 500мкс; 13мкс; write\n",
         "{\"achieved\":", "tirvalo-cli: -:2: 'x': unknown unit 'x'", 1},
        {"--batch -", "4МГц; 1мс; 1,,5мкс\n",
         "{\"error\":", "tirvalo-cli: -:1: '1,,5' is not a valid floating point value\n", 1},
        {"--batch ''", "", "", "tirvalo-cli: the name of the --batch file is empty", 2},
        // --json is read by the parser: its value counts, not its spelling.
        {"--json=true 4МГц 1000мкс 250мкс", "", "{\"achieved\":", "", 0},
        {"--json=1 4МГц 1000мкс 250мкс", "", "{\"achieved\":", "", 0},
        {"--json=false 4МГц 1000мкс 250мкс", "", kOverview, "", 0},
        // Warnings: beside the bytes of --c, an error under --strict.
        {"--c 4МГц 0мкс 0мкс", "", "{0x00, 0xFF, 0x00}", "tirvalo-cli: warning: the duration is zero", 0},
        {"--strict --c 4МГц 0мкс 0мкс", "", "{0x00, 0xFF, 0x00}", "tirvalo-cli: warning: the duration is zero", 1},
        {"--strict 4МГц 0мкс 0мкс", "", "Предделитель: 1:1", "tirvalo-cli: --strict: the case has warnings\n", 1},
        {"--strict 4МГц 1000мкс 250мкс", "", kOverview, "", 0},
        {"--strict --batch -", "4МГц; 0мкс; 0мкс\n", "{\"achieved\":", "tirvalo-cli: -:1: warning: ", 1},
        {"--batch -", "4МГц; 0мкс; 0мкс\n", "{\"achieved\":", "", 0},
        {"--strict decode 36 249 62", "", "Стереть EEPROM: нет\n", "", 0},
        {"--version", "", "tirvalo-cli " TIRVALO_VERSION "\n", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome r = Invoke(c.args, c.input);
        EXPECT_EQ(r.out.substr(0, std::string(c.out).size()), c.out);
        EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err);
        if (!*c.err) {
            EXPECT_EQ(r.err, "");
        }
        if (!*c.out) {
            EXPECT_EQ(r.out, "");
        }
        EXPECT_EQ(r.code, c.code);
    }
    EXPECT_NE(Invoke("--help").out.find("erase"), std::string::npos);
}

TEST(TirvaloCli, JsonReadsBackAndErrorsAreObjects) {
    const Outcome ok = Invoke("--json 4МГц 999мкс 250мкс");
    ASSERT_EQ(ok.code, 0);
    const auto j = nlohmann::json::parse(ok.out);
    EXPECT_EQ(j["prescaler"], 4);
    EXPECT_EQ(j["bytes"], nlohmann::json::parse("[36, 248, 62]"));
    EXPECT_EQ(j["texts"]["max_period"], nlohmann::json::parse(R"(["1024", "мкc"])"));
    // Every double reads back to the same bits.
    const double achieved = static_cast<double>(16.0L * 249 / 4e6);
    EXPECT_EQ(j["achieved"]["period"].get<double>(), achieved);
    EXPECT_EQ(j["achieved"]["period_deviation"].get<double>(),
              static_cast<double>(static_cast<long double>(achieved) -
                                  tirvalo::ToSeconds(999, tirvalo::TimeUnit::Microsecond)));
    EXPECT_TRUE(Invoke("--json 4МГц 249мкс 0мкс").out.find("\"duty_ratio\":null") != std::string::npos);
    const Outcome refused = Invoke("--json 16384Гц 1с 0,5с");
    EXPECT_EQ(refused.code, 1);
    const auto e = nlohmann::json::parse(refused.out);
    EXPECT_EQ(e["error"]["kind"], "PeriodTooLong");
    EXPECT_EQ(e["error"]["message"], tirvalo::RefusalMessage(tirvalo::Refusal::PeriodTooLong));
    // A batch: one JSON line per case line, the bad one with its number.
    const Outcome batch = Invoke("--batch -", "4МГц;1000мкс;250мкс\n4МГц;1мс;x\n1МГц;500мкс;13мкс;write\n");
    std::istringstream lines(batch.out);
    std::string line;
    std::vector<nlohmann::json> rows;
    while (std::getline(lines, line)) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]["line"], 2);
    EXPECT_EQ(rows[1]["error"]["kind"], "UnknownUnit");
    EXPECT_EQ(rows[2]["bytes"], nlohmann::json::parse("[80, 124, 3]"));
}

// Output that cannot be written is an error in every mode, never exit 0.
TEST(TirvaloCli, FailedWritesAreErrors) {
    const struct {
        const char* args;
        const char* input;
        const char* output;
        const char* err;
    } cases[] = {
        {"4МГц 1000мкс 250мкс", "", "/dev/full", "tirvalo-cli: standard output: No space left on device\n"},
        {"--json 4МГц 1000мкс 250мкс", "", "/dev/full", "tirvalo-cli: standard output: No space left on device\n"},
        {"--c 4МГц 1000мкс 250мкс", "", "&-", "tirvalo-cli: standard output: Bad file descriptor\n"},
        {"decode 36 249 62", "", "/dev/full", "tirvalo-cli: standard output: No space left on device\n"},
        {"--batch -", "4МГц; 1000мкс; 250мкс\n", "/dev/full",
         "tirvalo-cli: standard output: No space left on device\n"},
        {"--batch -", "4МГц; 1000мкс; 250мкс\n", "&-", "tirvalo-cli: standard output: Bad file descriptor\n"},
        {"--help", "", "/dev/full", "tirvalo-cli: standard output: No space left on device\n"},
        {"--version", "", "&-", "tirvalo-cli: standard output: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " >" + c.output);
        const Outcome r = Invoke(c.args, c.input, c.output);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.code, 1);
    }
}

std::vector<nlohmann::json> Rows(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    std::vector<nlohmann::json> rows;
    while (std::getline(lines, line)) rows.push_back(nlohmann::json::parse(line));
    return rows;
}

// Bytes that are no UTF-8, a CP1251 file: every line still gets its row,
// the bad bytes quoted escaped, and the run ends with exit code 1.
TEST(TirvaloCli, BatchLinesOfAnyBytes) {
    const std::string input = std::string(
                                  "\xEF\xBB\xBF"
                                  "4МГц; 1000мкс; 250мкс\n") +  // a byte-order mark
                              "4МГц; 1мс; 1\xFF\xFEмс\n" +
                              "4МГц; 1мс; 1\x01мс\n" + "4\xCC\xc3\xf6; 1\xec\xf1; 1\xec\xf1\n" +  // CP1251
                              "1МГц; 500мкс; 13мкс; write\n";
    const Outcome r = Invoke("--batch -", input);
    EXPECT_EQ(r.code, 1);
    const std::vector<nlohmann::json> rows = Rows(r.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]["bytes"], nlohmann::json::parse("[36, 249, 62]"));
    EXPECT_EQ(rows[1]["error"]["message"].get<std::string>().rfind("'1\\xFF\\xFEмс': unknown unit", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2]["error"]["message"].get<std::string>().rfind("'1\\x01мс': unknown unit", 0), 0u) << rows[2];
    EXPECT_EQ(rows[3]["error"]["message"].get<std::string>().rfind("'4\\xCC\\xC3\\xF6': unknown unit", 0), 0u)
        << rows[3];
    EXPECT_EQ(rows[4]["bytes"], nlohmann::json::parse("[80, 124, 3]"));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]["line"], i + 1);
    EXPECT_NE(r.err.find("tirvalo-cli: -:3: '1\\x01мс': unknown unit '\\x01мс'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tirvalo-cli: -:4: '4\\xCC\\xC3\\xF6'"), std::string::npos) << r.err;
}

// Under --json every outcome is one JSON object on standard output.
TEST(TirvaloCli, JsonForEveryOutcome) {
    const struct {
        const char* args;
        const char* kind;  // the error's kind, or "" for a result
        int code;
    } cases[] = {
        {"--json 4МГц 1мс", "UsageError", 2},
        {"--json --bogus 4МГц 1мс 1мс", "UsageError", 2},
        {"--json --c 4МГц 1мс 1мс", "UsageError", 2},
        {"--json 4МГц 1,,5мс 1мс", "ConvertError", 1},
        {"--json МГц 1мс 1мс", "EmptyClock", 1},
        {"--json '' 1мс 1мс", "MissingUnit", 2},
        {"--json 4мс 1мс 1мс", "WrongUnitKind", 2},
        {"--json decode 0x0F9 1 2", "BadByte", 2},
        {"--json --batch ''", "UsageError", 2},
        {"--bogus --json 4МГц 1мс 1мс", "UsageError", 2},
        {"--json decode 36 249 62", "", 0},
        {"decode --json --clock 4МГц 36 249 62", "", 0},
        {"--json decode 0x0C 0 0", "PrescalerCode11", 1},
        {"--json decode 1 2", "UsageError", 2},
        {"--json decode --clock 0МГц 36 249 62", "ZeroClock", 1},
        {"--json --batch .", "Error", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome r = Invoke(c.args);
        EXPECT_EQ(r.code, c.code);
        const std::vector<nlohmann::json> rows = Rows(r.out);
        ASSERT_EQ(rows.size(), 1u) << r.out;
        if (*c.kind)
            EXPECT_EQ(rows[0]["error"]["kind"], c.kind);
        else
            EXPECT_FALSE(rows[0].contains("error"));
    }
    const auto decoded = Rows(Invoke("--json decode --clock 4МГц 0x24 0xF9 0x3E").out).at(0);
    EXPECT_EQ(decoded, nlohmann::json::parse(R"({"erase": false, "write": false, "prescaler": 4, "period_count": 249,
        "duration_count": 250, "achieved": {"period": 0.001, "frequency": 1000.0, "duration": 0.00025,
        "duty_ratio": 4.0}})"));
}

// A deviation within the rounding of the wanted value is shown as none, and
// a zero without a unit; the JSON keeps the exact figures.
TEST(TirvaloCli, RoundingIsNoDeviationInText) {
    const struct {
        const char* args;
        const char* shown;
    } cases[] = {
        // 1000 / 1 мкс is formed from two doubles: 1000.0000000000001.
        {"4МГц 1000мкс 1мкс", "Отклонение скважности: 0 (0 %)\n"},
        {"4МГц 1000мкс 1мкс", "Отклонение периода: 0 (0 %)\n"},
        {"4МГц 1000мкс 999мкс", "Отклонение скважности: 0 (0 %)\n"},
        {"4МГц 999мкс 250мкс", "Отклонение периода: -3 мкc (-0,3003 %)\n"},
        {"4МГц 999мкс 250мкс", "Отклонение частоты: 3,01506 Гц (0,301205 %)\n"},
        {"4МГц 999мкс 250мкс", "Отклонение скважности: -0,012 (-0,3003 %)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome r = Invoke(c.args, "", "", "ru_RU.UTF-8");
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
    }
    const auto j = nlohmann::json::parse(Invoke("--json 4МГц 1000мкс 1мкс").out);
    EXPECT_EQ(j["achieved"]["duty_ratio"].get<double>(), 1000.0);
    EXPECT_EQ(j["achieved"]["period_deviation"].get<double>(), 0.0);
}

// Help and usage errors in the user's language; results, refusals and JSON
// the same under every locale.
TEST(TirvaloCli, Locales) {
    const std::string ru = "ru_RU.UTF-8";
    const Outcome help = Invoke("--help", "", "", ru), english = Invoke("--help");
    for (const char* text : {"Использование: tirvalo-cli [ПАРАМЕТРЫ]", "Параметры:", "стереть данные из EEPROM",
                             "показать эту справку", "Подкоманды:", "Единицы: мкс", "Коды выхода: 0 готово"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
    for (const char* text :
         {"Usage: tirvalo-cli [OPTIONS]", "Options:", "erase the controller's", "Subcommands:", "Exit codes: 0 done"})
        EXPECT_NE(english.out.find(text), std::string::npos) << text << "\n" << english.out;
    EXPECT_NE(Invoke("decode --help", "", "", ru).out.find("БАЙТ"), std::string::npos);
    const struct {
        const char* args;
        const char* ru;
        const char* c;
    } errors[] = {
        {"--bogus", "tirvalo-cli: Лишний аргумент: --bogus\ntirvalo-cli: Подробнее: «tirvalo-cli --help».\n",
         "tirvalo-cli: The following argument was not expected: --bogus\n"
         "tirvalo-cli: Try 'tirvalo-cli --help' for more information.\n"},
        {"--json --c 4МГц 1мс 1мс", "tirvalo-cli: --json нельзя указывать вместе с --c\n",
         "tirvalo-cli: --json excludes --c\n"},
        {"4МГц 1мс 2мкн", "tirvalo-cli: «2мкн»: неизвестная единица «мкн»; единицы: мкс",
         "tirvalo-cli: '2мкн': unknown unit 'мкн'; accepted units: мкс"},
        {"4мс 1мс 1мс", "tirvalo-cli: «4мс»: нужна единица частоты (МГц, кГц, Гц)\n",
         "tirvalo-cli: '4мс' needs a frequency unit (MHz, kHz, Hz)\n"},
        {"4 1000мкс 250мкс", "tirvalo-cli: «4»: нет единицы; единицы: мкс",
         "tirvalo-cli: '4': no unit; accepted units: мкс"},
        {"--c 4МГц 0мкс 0мкс", "tirvalo-cli: предупреждение: Длительность равна нулю: импульсов не будет\n",
         "tirvalo-cli: warning: the duration is zero: there will be no pulses\n"},
        {"sweep 4МГц --period 1мкс 2мкс 0мкс --duration 0мкс", "tirvalo-cli: Шаг развёртки должен быть больше нуля\n",
         "tirvalo-cli: the sweep's step must be above zero\n"},
        {"--erase decode 1 2 3", "tirvalo-cli: --erase не используется с decode\n",
         "tirvalo-cli: --erase is not used with decode\n"},
        {"--batch .", "tirvalo-cli: .: Это каталог\n", "tirvalo-cli: .: Is a directory\n"},
        // The parser's own messages.
        {"sweep 4МГц --period 1мкс 2мкс --duration 1мкс", "tirvalo-cli: --period: нужно не меньше 3, получено 2\n",
         "tirvalo-cli: --period: At least 3 required but received 2\n"},
        {"crystals", "tirvalo-cli: требуется ВЕЛИЧИНА\n", "tirvalo-cli: QUANTITY is required\n"},
        {"--erase=maybe 4МГц 1мс 1мс", "tirvalo-cli: не удалось прочитать: --erase = maybe\n",
         "tirvalo-cli: Could not convert: --erase = maybe\n"},
        // The window's own texts stay as they are.
        {"0МГц 1мс 1мс", "tirvalo-cli: Ну и что ты хочешь увидеть?\n", "tirvalo-cli: Ну и что ты хочешь увидеть?\n"},
        {"4МГц 1,,5мс 1мс", "tirvalo-cli: '1,,5' is not a valid floating point value\n",
         "tirvalo-cli: '1,,5' is not a valid floating point value\n"},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.args);
        EXPECT_EQ(Invoke(e.args, "", "", ru).err.substr(0, std::string(e.ru).size()), e.ru);
        EXPECT_EQ(Invoke(e.args).err.substr(0, std::string(e.c).size()), e.c);
    }
    // The window's decimal symbol in the text, the full stop in the JSON.
    EXPECT_NE(Invoke("4МГц 1000мкс 250мкс", "", "", ru).out.find("Длительность: 250 мкc"), std::string::npos);
    EXPECT_NE(Invoke("4МГц 3кГц 100мкс", "", "", ru).out.find("Период: 332 мкc"), std::string::npos);
    EXPECT_NE(Invoke("32,768кГц 3мс 1мс", "", "", ru).out.find("Шаг длительности: 30,517578125 мкc"),
              std::string::npos);
    EXPECT_NE(Invoke("32,768кГц 3мс 1мс").out.find("Шаг длительности: 30.517578125 мкc"), std::string::npos);
    const char* kSame[] = {"--json 32,768кГц 3мс 1мс",
                           "--json 4МГц 1мс",
                           "--json --bogus",
                           "--json 4мс 1мс 1мс",
                           "--json decode --clock 32.768kHz 0x24 0xF9 0x3E",
                           "--batch -"};
    for (const char* args : kSame) {
        SCOPED_TRACE(args);
        const std::string batch = "32,768кГц; 3мс; 1мс\n4МГц; 1мс; 2мкн\n";
        EXPECT_EQ(Invoke(args, batch, "", ru).out, Invoke(args, batch).out);
    }
    EXPECT_NE(Invoke("--json 32,768кГц 3мс 1мс", "", "", ru).out.find("[\"30.517578125\",\"мкc\"]"), std::string::npos);
}

// Standard input that cannot be read is an error of the run, as a file's.
TEST(TirvaloCli, BatchFromStandardInputThatCannotBeRead) {
    for (const char* redirect : {"<&-", "< /"}) {
        SCOPED_TRACE(redirect);
        const std::string err = ::testing::TempDir() + "cli_stdin_" + std::to_string(getpid());
        const std::string command =
            std::string("LC_ALL=C '") + TIRVALO_CLI + "' --batch - " + redirect + " >/dev/null 2>'" + err + "'";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(Slurp(err).rfind("tirvalo-cli: -: ", 0), 0u) << Slurp(err);
        std::remove(err.c_str());
    }
}

// The program against the core, entered as the window takes it.
TEST(TirvaloCli, SameBytesAsTheCore) {
    const struct {
        double clockMHz;
        const char* period;
        double periodUs;
        double durationUs;
    } cases[] = {
        {4, "1000мкс", 1000, 250}, {20, "100мкс", 100, 10}, {1, "500мкс", 500, 15},
        {4, "249мкс", 249, 0},     {4, "999мкс", 999, 250}, {0.032768, "30000мкс", 30000, 1234.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        const double F = tirvalo::ToHertz(c.clockMHz, tirvalo::FrequencyUnit::Megahertz);
        const double T = tirvalo::ToSeconds(c.periodUs, tirvalo::TimeUnit::Microsecond);
        const double D = tirvalo::ToSeconds(c.durationUs, tirvalo::TimeUnit::Microsecond);
        const auto core = std::get<tirvalo::TimerSettings>(tirvalo::CalculateTimerSettings(F, T, D, false, false));
        char args[128];
        std::snprintf(args, sizeof args, "--json %.17gМГц %s %.17gмкс", c.clockMHz, c.period, c.durationUs);
        const Outcome r = Invoke(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["bytes"][0], core.ControlByte);
        EXPECT_EQ(j["bytes"][1], core.PeriodByte);
        EXPECT_EQ(j["bytes"][2], core.DurationByte);
        EXPECT_EQ(j["max_period"].get<double>(), core.MaxPeriod);
        EXPECT_EQ(j["duration_step"].get<double>(), core.DurationStep);
    }
}

// The same three texts give the same kind and the same message whichever
// mode or subcommand reads them: the single case, a batch line, tolerance,
// calibrate and crystals (the clock as its list's one line).
TEST(TirvaloCli, OneKindAndMessageInEveryMode) {
    // Where crystals has the fault: in its words, in its list's line (before
    // the message "-:1: "), or as a refused clock of its ranking.
    enum Crystals { Words, ListLine, Refused };
    const struct {
        const char *clock, *period, *duration, *kind;
        Crystals crystals;
    } cases[] = {
        {"1,,5МГц", "1мс", "1zz", "UnknownUnit", Words},       {"4", "1000мкс", "250мкс", "MissingUnit", ListLine},
        {"4МГц", "1000мкс", "250", "MissingUnit", Words},      {"4мс", "1мс", "1мс", "WrongUnitKind", ListLine},
        {"4МГц", "1мс", "1кГц", "WrongUnitKind", Words},       {"1,,5МГц", "1мс", "1мс", "ConvertError", ListLine},
        {"4МГц", "1,000.5мкс", "1мкс", "ConvertError", Words}, {"4МГц", "1мс", "x мкс", "ConvertError", Words},
        {"4МГц", "1e400мкс", "1мкс", "OverflowError", Words},  {"1e400МГц", "1мс", "1мкс", "OverflowError", ListLine},
        {"0МГц", "1e400мкс", "1мкс", "ZeroClock", Words},      {"МГц", "1мс", "1мкс", "EmptyClock", ListLine},
        {"4МГц", "-1мс", "1мкс", "NegativeValue", Refused},    {"16384Гц", "1с", "0,5с", "PeriodTooLong", Refused},
        {"4МГц", "1мс", "2мс", "DurationTooLong", Refused},
    };
    for (const auto& c : cases) {
        const std::string texts = std::string("'") + c.clock + "' '" + c.period + "' '" + c.duration + "'";
        SCOPED_TRACE(texts);
        const std::string line = std::string(c.clock) + "; " + c.period + "; " + c.duration + "\n";
        const bool crystalsToo =
            // crystals reads its period and duration before any clock of its
            // list, the same for every clock: their faults are its own, even
            // where the single case finds its zero clock first.
            std::string(c.clock) != "0МГц";
        const struct {
            std::string args, input, where;  // where: what stands before the message on standard error
            bool crystals;
        } modes[] = {
            {"--json " + texts, "", "", false},
            {"--batch -", line, "-:1: ", false},
            {"--json tolerance --ppm 1 " + texts, "", "", false},
            {"--json calibrate --measured 1000мкс " + texts, "", "", false},
            {"--json crystals --clocks - '" + std::string(c.period) + "' '" + c.duration + "'",
             std::string(c.clock) + "\n", c.crystals == ListLine ? "-:1: " : "", true},
        };
        std::string message;
        int code = -1;
        for (const auto& m : modes) {
            if (m.crystals && !crystalsToo) continue;
            SCOPED_TRACE(m.args);
            const Outcome r = Invoke(m.args, m.input);
            const std::vector<nlohmann::json> rows = Rows(r.out);
            ASSERT_EQ(rows.size(), 1u) << r.out;
            EXPECT_EQ(rows[0]["error"]["kind"], c.kind);
            const std::string got = rows[0]["error"]["message"];
            if (message.empty()) message = got;
            EXPECT_EQ(got, message);
            // The first line of the message, after the program's name; a
            // refused clock is a row of the ranking, which has none left.
            const std::string first = message.substr(0, message.find('\n'));
            if (m.crystals && c.crystals == Refused) {
                EXPECT_EQ(rows[0]["clock"].is_number(), true) << rows[0];
                EXPECT_EQ(r.err, "tirvalo-cli: every clock of the list is refused\n");
            } else {
                EXPECT_EQ(r.err.rfind("tirvalo-cli: " + m.where + first + "\n", 0), 0u) << r.err;
            }
            if (m.crystals && c.crystals == ListLine) {
                EXPECT_EQ(rows[0]["line"], 1);
            }
            // A batch goes on after a bad line: exit 1 whatever the line's kind.
            if (m.args != "--batch -") {
                if (code < 0) code = r.code;
                EXPECT_EQ(r.code, code);
            }
        }
    }
}

// A line longer than 64 KiB is an error of its own, the lines after it go
// on, and the message quotes only its start.
TEST(TirvaloCli, OverlongLines) {
    const std::string longLine = "4МГц; 1000мкс; " + std::string(100000, '7') + "мкс";
    const Outcome batch = Invoke("--batch -", longLine + "\n4МГц; 1000мкс; 250мкс\n" + std::string(65536, ' ') + "\n");
    EXPECT_EQ(batch.code, 1);
    const std::vector<nlohmann::json> rows = Rows(batch.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["error"]["kind"], "LineTooLong");
    EXPECT_EQ(rows[0]["line"], 1);
    EXPECT_EQ(rows[1]["bytes"], nlohmann::json::parse("[36, 249, 62]"));
    EXPECT_EQ(batch.err.rfind("tirvalo-cli: -:1: the line is more than 65536 bytes long: '4МГц; 1000мкс; 777", 0), 0u)
        << batch.err.substr(0, 200);
    EXPECT_LT(batch.err.size(), 300u);
    // A list's overlong line ends the list at once.
    const Outcome list = Invoke("crystals --clocks - 1000мкс 250мкс", "4МГц\n" + std::string(70000, '8') + "\n");
    EXPECT_EQ(list.code, 2);
    EXPECT_EQ(list.err.rfind("tirvalo-cli: -:2: the line is more than 65536 bytes long: '888", 0), 0u) << list.err;
    EXPECT_LT(list.err.size(), 600u);
}

namespace {

// The program with its standard input from the shell command `feed`, under
// a time limit: input that never ends must not hang the test (exit code
// 124 when the limit is reached).
Outcome Guarded(const std::string& feed, const std::string& args, int seconds = 10, const std::string& locale = "C") {
    const char* under = std::getenv("TIRVALO_CLI_UNDER_TEST");
    const std::string stem = ::testing::TempDir() + "cli_" + std::to_string(getpid()) + "_guarded";
    const std::string out = stem + "_out", err = stem + "_err";
    const std::string command = "export LOCPATH='" TIRVALO_TEST_LOCALES "' LANGUAGE= LC_ALL=" + locale + "; " + feed +
                                " | timeout " + std::to_string(seconds) + " '" + (under ? under : TIRVALO_CLI) + "' " +
                                args + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Outcome result{Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const std::string& file : {out, err}) std::remove(file.c_str());
    return result;
}

}  // namespace

// Input with a NUL byte is no text: the run stops at the line that holds
// it, after the rows before it, with exit code 1, as for a read error; a
// source that never ends (/dev/zero) ends the run at once.
TEST(TirvaloCli, InputThatIsNoText) {
    const struct {
        std::string feed;  // a shell command for standard input
        std::string args;
        std::string out;  // its beginning; "" for none
        std::string err;  // all of it
        int code;
        const char* locale;
    } cases[] = {
        {"true", "--batch /dev/zero", "", "tirvalo-cli: /dev/zero:1: a NUL byte: the input is not text\n", 1, "C"},
        {"true", "--batch /dev/zero", "", "tirvalo-cli: /dev/zero:1: нулевой байт: это не текст\n", 1, "ru_RU.UTF-8"},
        {"cat /dev/zero", "--batch -", "", "tirvalo-cli: -:1: a NUL byte: the input is not text\n", 1, "C"},
        {"head -c 100 /dev/zero", "--batch -", "", "tirvalo-cli: -:1: a NUL byte: the input is not text\n", 1, "C"},
        {"head -c 70000 /dev/zero", "--batch -", "", "tirvalo-cli: -:1: a NUL byte: the input is not text\n", 1, "C"},
        // The rows before the NUL byte's line are written, none after it.
        {"printf '4МГц; 1000мкс; 250мкс\\n\\n4МГц; 1мс; 1\\000мс\\n4МГц; 1000мкс; 250мкс\\n'", "--batch -",
         "{\"achieved\":", "tirvalo-cli: -:3: a NUL byte: the input is not text\n", 1, "C"},
        {"printf '4МГц; 1000мкс; 250мкс\\n\\000'", "--json --batch -",
         "{\"achieved\":", "tirvalo-cli: -:2: a NUL byte: the input is not text\n", 1, "C"},
        // Past the 64 KiB: the overlong line is reported, then the NUL byte.
        {"{ head -c 70000 /dev/zero | tr '\\000' 7; cat /dev/zero; }", "--batch -",
         "{\"error\":{\"kind\":\"LineTooLong\"",
         "tirvalo-cli: -:1: the line is more than 65536 bytes long: '" + std::string(80, '7') +
             "…'\ntirvalo-cli: -:1: a NUL byte: the input is not text\n",
         1, "C"},
        {"true", "crystals --clocks /dev/zero 1000мкс 250мкс", "",
         "tirvalo-cli: /dev/zero:1: a NUL byte: the input is not text\n", 1, "C"},
        {"printf '4МГц\\n8\\000МГц\\n'", "crystals --clocks - 1000мкс 250мкс", "",
         "tirvalo-cli: -:2: a NUL byte: the input is not text\n", 1, "C"},
        {"head -c 100 /dev/zero", "crystals --clocks - 1000мкс 250мкс", "",
         "tirvalo-cli: -:1: a NUL byte: the input is not text\n", 1, "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feed + " | " + c.args + " under " + c.locale);
        const Outcome r = Guarded(c.feed, c.args, 10, c.locale);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
        if (c.out.empty()) {
            EXPECT_EQ(r.out, "");
        }
        // Only the rows before the line that ended the run (under --json
        // the failure follows them as an object of its own).
        if (c.args.find("--batch -") != std::string::npos && !c.out.empty()) {
            const std::vector<nlohmann::json> rows = Rows(r.out);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows[0]["line"], 1);
            const bool json = c.args.find("--json") != std::string::npos;
            ASSERT_EQ(rows.size(), json ? 2u : 1u) << r.out;
            if (json) {
                EXPECT_EQ(rows[1]["error"]["kind"], "Error");
            }
        }
    }
}

// An overlong line is reported as soon as its 64 KiB are passed, not when
// it ends: here it never does, and the run is stopped by the time limit.
TEST(TirvaloCli, OverlongLineReportedAtOnce) {
    const Outcome r = Guarded("yes 7 | tr -d '\\n'", "--batch -", 3);
    EXPECT_EQ(r.code, 124);
    EXPECT_EQ(r.err, "tirvalo-cli: -:1: the line is more than 65536 bytes long: '" + std::string(80, '7') + "…'\n");
    const std::vector<nlohmann::json> rows = Rows(r.out);
    ASSERT_EQ(rows.size(), 1u) << r.out;
    EXPECT_EQ(rows[0]["error"]["kind"], "LineTooLong");
}
