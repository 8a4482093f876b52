#pragma once
// A subcommand of tirvalo-cli: its options on the program's parser, and
// what runs when the command line named it.
#include <CLI/CLI.hpp>
#include <functional>

namespace tirvalo::cli {

struct Subcommand {
    CLI::App* command;
    std::function<int()> run;  // the exit code
};

Subcommand AddSweepCommand(CLI::App& program);
Subcommand AddCrystalsCommand(CLI::App& program);
Subcommand AddToleranceCommand(CLI::App& program);
Subcommand AddCalibrateCommand(CLI::App& program);

}  // namespace tirvalo::cli
