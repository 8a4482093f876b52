#pragma once
// The program's options, their help in the user's language, and the
// parser's own words and failures translated.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "messages.h"

namespace tirvalo::cli {

struct Options {
    std::vector<std::string> words, bytes;
    bool erase = false, write = false, json = false, c = false, nearest = false, strict = false;
    bool helpForMan = false;  // the help without its closing notes
    std::string batch, clock;
};

// Sets up `app` to fill `o`; returns the decode subcommand.
CLI::App* Describe(CLI::App& app, Options& o);

// The parser's failure in English and in the user's language: its known
// forms are matched with their variable parts kept, any other is passed on
// as it is.
Text TranslatedParseError(const CLI::ParseError& e);

}  // namespace tirvalo::cli
