#pragma once
// Where the running program is, for the files installed beside it.
#include <string>

namespace tirvalo::cli {

// The program's folder with a closing slash, or "" where it cannot be known.
std::string ProgramDirectory();

}  // namespace tirvalo::cli
