#pragma once
// A subcommand of tirvalo-cli: its options on the program's parser, and
// what runs when the command line named it. Help texts and messages in
// the user's language (Tr).
#include <CLI/CLI.hpp>
#include <functional>

namespace tirvalo::cli {

struct Subcommand {
    CLI::App* command;
    std::function<int(bool json, bool strict)> run;  // the exit code; json: --json anywhere on the line
};

Subcommand AddSweepCommand(CLI::App& program);
Subcommand AddCrystalsCommand(CLI::App& program);
Subcommand AddToleranceCommand(CLI::App& program);
Subcommand AddCalibrateCommand(CLI::App& program);

}  // namespace tirvalo::cli
