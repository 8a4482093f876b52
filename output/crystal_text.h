#pragma once
// The crystal ranking in the text table, the same cells for the command
// line and the browser page's own table.
#include <string>
#include <vector>

#include "crystal_search.h"
#include "number_text.h"
#include "text_table.h"

namespace tirvalo::output {

// Место, Частота, Точно, Предделитель, Байты (to load: the nearest),
// Расчёт (the calculation's, only where they differ), Период,
// Длительность, Откл. периода and Откл. длительности (relative, in %),
// Отметки (the warnings).
const std::vector<TextTable::Column>& CrystalColumns();
TextTable CrystalTable(std::string& out);

// «Точных совпадений: 2 из 37» and a line end.
std::string ExactCountLine(const CrystalSearch& search);
// A ranked clock's cells, in the columns' order; rank counts from 1.
std::vector<std::string> RankedClockCells(int rank, const RankedClock& clock, const NumberStyle& style);
// A refused clock's three: "—", the clock, the refusal on one line.
std::vector<std::string> RefusedClockCells(const RefusedClock& clock, const NumberStyle& style);

}  // namespace tirvalo::output
