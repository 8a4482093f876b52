#pragma once
// A calibration as a person reads it, the same for the command line and
// the browser page.
#include <string>

#include "calibration.h"
#include "number_text.h"

namespace tirvalo::output {

// The report under its title: the loaded bytes, the real clock (and its
// error in ppm), each candidate at the real clock with its period and
// duration (or the calculation's refusal there), then the advice: its
// prescaler, «Исправленные байты» («(те же)» where they are the loaded
// ones), kLoadedAlreadyNearest where the advice is the loaded bytes, and
// its warnings.
std::string CalibrationText(const Calibration& c, const ControllerBytes& loaded, const NumberStyle& style);

}  // namespace tirvalo::output
