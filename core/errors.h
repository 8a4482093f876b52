#pragma once
// Errors that leave the calculation. Each carries the exact text that the
// window shows in its error report.
#include <stdexcept>
#include <string>

#include "extended.h"

namespace tirvalo {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A field text that is no number.
class ConvertError : public Error {
public:
    explicit ConvertError(const std::string& text) : Error("'" + text + "' is not a valid floating point value") {}
};

class OverflowError : public Error {
public:
    OverflowError() : Error("Floating point overflow") {}
};

class ZeroDivideError : public Error {
public:
    ZeroDivideError() : Error("Floating point division by zero") {}
};

class InvalidOperationError : public Error {
public:
    InvalidOperationError() : Error("Invalid floating point operation") {}
};

// Rounds an extended result to double the way a trapping FPU would:
// a finite value that no double can hold is an overflow, not infinity.
double RoundToDouble(Extended value);

}  // namespace tirvalo
