/*
 * Writes a whole sweep as CSV through a QSaveFile, which replaces the target only on commit. Rows
 * come from a cursor starting at row 0 and collect in a string stream that is flushed, and the
 * cancel flag checked, every 4096 rows.
 */
#include "sweep_file.h"

#include <QSaveFile>
#include <sstream>

#include "sweep_csv.h"

using namespace tirvalo;

bool WriteSweepCsvFile(const Sweep& sweep, const QString& path, const output::CsvStyle& style,
                       const std::atomic<bool>* cancel, QString* reason) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        // Rows go out in blocks.
        std::ostringstream block;
        SweepCursor cursor(sweep, 0);
        SweepRow row;
        block << SweepCsv::HeaderLine(style) << "\r\n";
        for (std::uint64_t k = 1; ok && cursor.Next(row); ++k) {
            block << SweepCsv::RowLine(row, style) << "\r\n";
            if (k % 4096 == 0) {
                // A cancel sets ok to false: the loop stops before the next row, and the final
                // write and the commit are skipped, so no file appears.
                if (cancel && cancel->load()) ok = false;
                const std::string text = block.str();
                ok =
                    ok && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
                block.str(std::string());
            }
        }
        const std::string rest = block.str();
        ok = ok && file.write(rest.data(), static_cast<qint64>(rest.size())) == static_cast<qint64>(rest.size());
        ok = ok && file.commit();
    }
    // A cancel leaves no file error, so *reason becomes empty rather than staying as it was.
    if (!ok && reason) *reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("");
    return ok;
}
