#pragma once
// tirvalo-cli run as a user runs it: a shell-quoted argument list and
// standard input in; standard output, standard error and exit code out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace cli_test {

struct Outcome {
    std::string out, err;
    int code;
};

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline Outcome RunProgram(const std::string& program, const std::string& args, const std::string& input,
                          const char* locale) {
    // Names of this process's own: ctest runs the cases side by side.
    static int count = 0;
    const std::string stem = ::testing::TempDir() + "cli_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    const std::string in = stem + "_in", out = stem + "_out", err = stem + "_err";
    std::ofstream(in, std::ios::binary) << input;
    // A Russian locale of the build's own (LOCPATH): none need be generated
    // on the system.
    const std::string command = std::string("LOCPATH='") + TIRVALO_TEST_LOCALES + "' LANGUAGE= LC_ALL=" + locale +
                                " '" + program + "' " + args + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Outcome result{Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const std::string& file : {in, out, err}) std::remove(file.c_str());
    return result;
}

// Another build's program in place of this one's (TIRVALO_CLI_UNDER_TEST);
// with TIRVALO_CLI_SAME_BYTES set, it must also give this one's bytes.
inline Outcome Invoke(const std::string& args, const std::string& input = "", const char* locale = "C.UTF-8") {
    const char* program = std::getenv("TIRVALO_CLI_UNDER_TEST");
    const Outcome r = RunProgram(program ? program : TIRVALO_CLI, args, input, locale);
    if (program && std::getenv("TIRVALO_CLI_SAME_BYTES")) {
        const Outcome here = RunProgram(TIRVALO_CLI, args, input, locale);
        EXPECT_EQ(r.out, here.out) << args << " under " << locale;
        EXPECT_EQ(r.err, here.err) << args << " under " << locale;
        EXPECT_EQ(r.code, here.code) << args << " under " << locale;
    }
    return r;
}

}  // namespace cli_test
