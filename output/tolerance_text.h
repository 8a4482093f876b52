#pragma once
// A tolerance band as a person reads it, the same for the command line and
// the browser page.
#include <string>
#include <vector>

#include "number_text.h"
#include "text_table.h"
#include "tolerance.h"

namespace tirvalo::output {

// Граница, Тактовая частота, Период, Частота, Длительность, Откл. периода,
// Откл. длительности.
const std::vector<TextTable::Column>& ToleranceColumns();
// A bound's cells in the columns' order; name is «нижняя» or «верхняя».
std::vector<std::string> ToleranceBoundCells(const std::string& name, const ToleranceBound& bound,
                                             const NumberStyle& style);

// The whole report under its title: the bytes and the clock ± ppm, the
// calculation's bytes where they differ, the table of the two bounds, the
// band of periods and durations, a line for each warning at a bound.
// clock is the nominal clock in Hz.
std::string ToleranceText(const ToleranceBand& band, double clock, double ppm, const NumberStyle& style);

}  // namespace tirvalo::output
