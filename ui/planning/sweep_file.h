#pragma once
// A sweep written to a CSV file whole or not at all: the file appears only
// once every row is in, and memory stays flat in the row count.
#include <QString>
#include <atomic>

#include "csv_writer.h"
#include "sweep.h"

// *reason: the system's words, empty (not null) where there are none (a
// cancelled write).
bool WriteSweepCsvFile(const tirvalo::Sweep& sweep, const QString& path, const tirvalo::output::CsvStyle& style,
                       const std::atomic<bool>* cancel, QString* reason);
