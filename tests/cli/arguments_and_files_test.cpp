// Where other systems pass text and files differently: Cyrillic and both
// micro signs in the arguments, batches with CR LF line ends, files in a
// folder with Cyrillic letters. With TIRVALO_CLI_UNDER_TEST (and
// TIRVALO_CLI_SAME_BYTES) another build's program must give this one's bytes.
#include <sys/stat.h>

#include <string>

#include "invoke.h"

using cli_test::Invoke;

namespace {

// Output expected for 4 МГц, 1000 мкс, 250 мкс: each byte in binary, decimal and hex. For example,
// 36 is 00100100 and 0x24.
const char* kBytes = "Байт 1: 00100100 36 24\nБайт 2: 11111001 249 F9\nБайт 3: 00111110 62 3E\n";

// The process id keeps parallel runs apart. mkdir's result is not checked, so a folder that
// already exists is reused.
std::string Folder(const std::string& name) {
    const std::string path = ::testing::TempDir() + "cli_" + std::to_string(getpid()) + "_" + name;
    mkdir(path.c_str(), 0700);
    return path;
}

// Binary mode writes the line ends exactly as given, so the CR LF file really contains CR LF.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const std::string kLines = "4МГц; 1000мкс; 250мкс\n4МГц; 1мс; x\n\n# a note\n1МГц; 500мкс; 13мкс; write\n";

// Each LF becomes CR LF. The input is expected to contain no CR of its own.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

}  // namespace

// out and err are checked by their beginnings, and an empty expected text means the whole stream
// must be empty. Usage errors exit with 2 and successful runs with 0.
TEST(ArgumentsAndFiles, CyrillicAndMicroArguments) {
    const struct {
        const char* args;
        const char* locale;
        const char* out;  // its beginning, or "" for none
        const char* err;  // its beginning
        int code;
    } cases[] = {
        {"4МГц 1000мкс 250мкс", "C.UTF-8", "Предделитель: 1:4\n", "", 0},
        {"4МГц 1000µs 250μs", "C.UTF-8", "Предделитель: 1:4\n", "", 0},  // the micro sign and the Greek mu
        {"4МГц 1мс 250 µs", "C.UTF-8", "Предделитель: 1:4\n", "", 0},
        {"4MHz 1ms 250мкc", "C.UTF-8", "Предделитель: 1:4\n", "", 0},  // Latin c, as the program writes it
        {"'4 МГц' '1 кГц' '250 мкс'", "C.UTF-8", "Предделитель: 1:4\n", "", 0},
        {"4МГц 1000µс 250мкс", "C.UTF-8", "", "tirvalo-cli: '1000µс': unknown unit 'µс'; accepted units: мкс", 2},
        {"4МГц 1мс 2μμs", "C.UTF-8", "", "tirvalo-cli: '2μμs': unknown unit 'μμs'", 2},
        {"4Мгн 1мс 1мс", "ru_RU.UTF-8", "", "tirvalo-cli: «4Мгн»: неизвестная единица «Мгн»; единицы: мкс", 2},
        {"32,768кГц 3мс 1мс", "ru_RU.UTF-8", "Предделитель: 1:1\n", "", 0},
        {"--json 4МГц 1000мкс 250мкс", "ru_RU.UTF-8", "{", "", 0},
        {"--erase decode 1 2 3", "ru_RU.UTF-8", "", "tirvalo-cli: --erase не используется с decode\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " under " + c.locale);
        const cli_test::Outcome r = Invoke(c.args, "", c.locale);
        EXPECT_EQ(r.out.substr(0, std::string(c.out).size()), c.out);
        if (!*c.out) {
            EXPECT_EQ(r.out, "");
        }
        EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err);
        if (!*c.err) {
            EXPECT_EQ(r.err, "");
        }
        EXPECT_EQ(r.code, c.code);
    }
    // Run with the default locale, the three bytes must appear somewhere in the output.
    EXPECT_NE(Invoke("4МГц 1000мкс 250мкс").out.find(kBytes), std::string::npos);
    EXPECT_NE(Invoke("--help", "", "ru_RU.UTF-8").out.find("Использование: tirvalo-cli [ПАРАМЕТРЫ]"),
              std::string::npos);
}

// CR LF line ends give the rows LF ones give, from a file and from standard
// input, whatever the system's line ends.
TEST(ArgumentsAndFiles, BatchWithCrLf) {
    const std::string folder = Folder("crlf");
    Write(folder + "/lf.txt", kLines);
    Write(folder + "/crlf.txt", WithCrLf(kLines));
    const cli_test::Outcome lf = Invoke("--batch '" + folder + "/lf.txt'");
    const cli_test::Outcome crlf = Invoke("--batch '" + folder + "/crlf.txt'");
    // One bad line makes the whole batch exit with 1, for both line ends.
    EXPECT_EQ(lf.code, 1);
    EXPECT_EQ(crlf.code, 1);
    EXPECT_EQ(crlf.out, lf.out);
    EXPECT_NE(crlf.out.find("\"bytes\":[80,124,3]"), std::string::npos) << crlf.out;
    const std::string lfLine2 = "tirvalo-cli: " + folder + "/lf.txt:2: 'x'";
    // LF's error text must start with the file and line prefix. CR LF's must match it after that
    // prefix, so no CR leaks into the message.
    ASSERT_EQ(lf.err.rfind(lfLine2, 0), 0u) << lf.err;
    EXPECT_EQ(crlf.err, "tirvalo-cli: " + folder + "/crlf.txt:2: 'x'" + lf.err.substr(lfLine2.size()));
    // "-" reads standard input, and messages name it "-".
    const cli_test::Outcome piped = Invoke("--batch -", WithCrLf(kLines));
    EXPECT_EQ(piped.out, lf.out);
    EXPECT_EQ(piped.err, "tirvalo-cli: -:2: 'x'" + lf.err.substr(lfLine2.size()));
}

TEST(ArgumentsAndFiles, CyrillicPaths) {
    const std::string folder = Folder("Пакеты мкс");
    Write(folder + "/расчёт.txt", kLines);
    const cli_test::Outcome r = Invoke("--batch '" + folder + "/расчёт.txt'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("\"bytes\":[36,249,62]"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.rfind("tirvalo-cli: " + folder + "/расчёт.txt:2: 'x'", 0), 0u) << r.err;
    // Under ru_RU the system's error text for a missing file comes out in Russian.
    const cli_test::Outcome missing = Invoke("--batch '" + folder + "/нет.txt'", "", "ru_RU.UTF-8");
    EXPECT_EQ(missing.err, "tirvalo-cli: " + folder + "/нет.txt: Нет такого файла или каталога\n");
    EXPECT_EQ(missing.code, 1);
    // A folder given as a batch file fails with the system's message, here in the default locale.
    EXPECT_EQ(Invoke("--batch '" + folder + "'").err, "tirvalo-cli: " + folder + ": Is a directory\n");
    // A clocks file with CR LF line ends and a comment line must still be read for both clocks.
    Write(folder + "/частоты.txt", "# кварцы\r\n4МГц\r\n3,6864МГц\r\n");
    const cli_test::Outcome clocks = Invoke("crystals --json --clocks '" + folder + "/частоты.txt' 1000мкс 250мкс");
    EXPECT_EQ(clocks.code, 0) << clocks.err;
    EXPECT_NE(clocks.out.find("[36,249,62]"), std::string::npos) << clocks.out;
}
