/*
 * Returns the version string that the build defines as TIRVALO_VERSION.
 */
#include "version.h"

namespace tirvalo::cli {

const char* ProgramVersion() { return TIRVALO_VERSION; }

}  // namespace tirvalo::cli
