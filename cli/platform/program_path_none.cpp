/*
 * Where the program's place cannot be known, the folder is always empty.
 */
#include "program_path.h"

namespace tirvalo::cli {

std::string ProgramDirectory() { return ""; }

}  // namespace tirvalo::cli
