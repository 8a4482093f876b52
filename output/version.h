#pragma once
// The program's version, written once in the project's CMake file.
namespace tirvalo::output {

// "1.0.0": what --version prints after the name.
const char* ProgramVersion();

}  // namespace tirvalo::output
