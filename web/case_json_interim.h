#pragma once
// A case's JSON from its texts, as tirvalo-cli --json --nearest prints it, until the shared writer's
// library takes their place.
#include <string>

#include "evaluation.h"

namespace tirvalo::web {

std::string CaseJson(const CaseTexts& texts);

}  // namespace tirvalo::web
