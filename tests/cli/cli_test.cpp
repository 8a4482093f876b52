// tirvalo-cli as a user runs it: arguments or input lines in, standard
// output, standard error and exit code out; and beside the core, so the
// program and the window's arithmetic can never drift apart.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
Outcome Invoke(const std::string& args, const std::string& input = "") {
    // Names of this process's own: ctest runs the cases side by side.
    static int count = 0;
    const std::string stem = ::testing::TempDir() + "cli_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    const std::string in = stem + "_in", out = stem + "_out", err = stem + "_err";
    std::ofstream(in) << input;
    // Another build's program in place of this one's: arm64 under qemu, say.
    const char* program = std::getenv("TIRVALO_CLI_UNDER_TEST");
    const std::string command = std::string("LC_ALL=C '") + (program ? program : TIRVALO_CLI) + "' " + args + " <'" +
                                in + "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Outcome result{Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const std::string& file : {in, out, err}) std::remove(file.c_str());
    return result;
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
        {"--c 4МГц 1000мкс 250мкс", "", "{0x24, 0xF9, 0x3E}\n", "", 0},
        {"--erase --write --c 20МГц 100мкс 10мкс", "", "{0xE4, 0x7C, 0x0C}\n", "", 0},
        {"0МГц 1000мкс 250мкс", "", "", "Ну и что ты хочешь увидеть?\n", 1},
        {"16384Гц 1с 0,5с", "", "", "Период больше максимально возможного,\n", 1},
        {"4МГц 1мс 2мс", "", "", "Длительность больше максимально возможной,\n", 1},
        {"4МГц -1мс 2мс", "", "", "Частота, период и длительность\n", 1},
        {"4МГц 1,,5мс 2мс", "", "", "'1..5' is not a valid floating point value\n", 1},
        {"4Мс 1мс 2мс", "", "", "tirvalo-cli: '4Мс': unknown unit 'Мс'; accepted units: МГц", 2},
        {"4МГц 1мс", "", "", "tirvalo-cli: needs CLOCK PERIOD DURATION", 2},
        {"decode 0x24 0xF9 0x3E", "", "Стереть EEPROM: нет\nЗаписать EEPROM: нет\nПредделитель: 1:4\n", "", 0},
        {"decode --clock 4МГц 36 249 62", "", "Стереть EEPROM: нет\n", "", 0},
        {"decode 0x0C 0 0", "", "", "Биты 3..2 байта 1 равны 11", 1},
        {"decode 0x25 0 0", "", "", "Биты 1..0 байта 1 должны быть нулевыми\n", 1},
        {"decode 256 0 0", "", "", "tirvalo-cli: '256' is no byte", 2},
        {"--batch -", "4МГц; 1000мкс; 250мкс\n4МГц; 1мс; x\n\n1МГц; 500мкс; 13мкс; write\n",
         "{\"achieved\":", "строка 2: ", 1},
        {"--version", "", "tirvalo-cli 1.0.0\n", "", 0},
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
    EXPECT_EQ(rows[1]["error"]["kind"], "UsageError");
    EXPECT_EQ(rows[2]["bytes"], nlohmann::json::parse("[80, 124, 3]"));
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
