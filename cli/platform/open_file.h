#pragma once
// A file opened for reading, its bytes as they are; a folder fails with
// EISDIR on every system (Windows refuses to open one at all, with EACCES,
// where Linux opens it and fails the first read with EISDIR).
#include <string>

namespace tirvalo::cli {

// As open(path, O_RDONLY), binary and not inherited by children where that
// can be said; -1 and errno on failure.
int OpenDescriptorForReading(const std::string& path);

}  // namespace tirvalo::cli
