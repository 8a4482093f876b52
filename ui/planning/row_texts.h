#pragma once
// The texts of the planning tables, in the program's number text.
#include <QString>
#include <cstdint>

#include "achieved_timing.h"
#include "error_report.h"
#include "sweep.h"
#include "unit_table.h"

namespace RowTexts {

// "1 строка", "3 строки", "11 строк".
QString Rows(std::uint64_t n);
// "1000 мкc", auto-ranged like the details window.
QString Time(double seconds);
// "1 кГц".
QString Frequency(double hz);
// A sweep row's text ("0.25 мс") with the locale's decimal symbol: "0,25 мс".
QString Wanted(const std::string& wantedText);
// The same without its unit: "0,25".
QString WantedNumber(const std::string& wantedText);
// "-0,3003 %", "0 %"; "—" without a relative value.
QString Percent(const tirvalo::Deviation& d);
// The report's message on one line.
QString Message(const tirvalo::ErrorReport& report);
// "смена предделителя на 1:4", "те же байты", or the refusal.
QString Mark(const tirvalo::SweepRow& row);

}  // namespace RowTexts
