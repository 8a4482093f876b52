#pragma once
// A file opened for reading as fopen(path, "rb") opens it; a folder fails
// with EISDIR on every system (Windows refuses to open one at all, with
// EACCES, where Linux opens it and fails the first read with EISDIR).
#include <cstdio>
#include <string>

namespace tirvalo::cli {

std::FILE* OpenForReading(const std::string& path);

}  // namespace tirvalo::cli
