/*
 * Returns the version string the build defines as TIRVALO_VERSION.
 */
#include "version.h"

namespace tirvalo::output {

const char* ProgramVersion() { return TIRVALO_VERSION; }

}  // namespace tirvalo::output
