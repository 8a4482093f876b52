#pragma once
// A sweep row in the text table, the same cells for the command line and
// the browser page's own table.
#include <string>
#include <vector>

#include "number_text.h"
#include "sweep.h"
#include "text_table.h"

namespace tirvalo::output {

// №, Задано, Предделитель, Байты (to load: the nearest), Расчёт (the
// calculation's, only where they differ), Период, Длительность, Откл.
// периода, Откл. длительности, Отметки.
const std::vector<TextTable::Column>& SweepColumns();
TextTable SweepTable(std::string& out);

// The row's cells in the columns' order. lastPrescaler is that of the
// nearest row before with bytes (for the mark «смена предделителя 1:4 →
// 1:16»). A refused row has four: №, Задано, "—" and its message on one line.
std::vector<std::string> SweepRowCells(const SweepRow& row, int lastPrescaler, const NumberStyle& style);
// The row into the table; lastPrescaler follows the rows with bytes.
void WriteSweepTextRow(TextTable& table, const SweepRow& row, int& lastPrescaler, const NumberStyle& style);

}  // namespace tirvalo::output
