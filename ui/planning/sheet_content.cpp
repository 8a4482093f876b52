/*
 * Converts the core's sheet texts for one evaluated case into a SheetContent of Qt strings. The
 * tolerance lines go to the core as std::string for its text, and the content also keeps them
 * exactly as passed. The picture's period and duration come from the nearest bytes' achieved
 * timing, not from the inputs.
 */
#include "sheet_content.h"

#include "number_text.h"
#include "sheet_text.h"

using namespace tirvalo;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QStringList Qs(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << Q(line);
    return list;
}

QList<QStringList> Rows(const std::vector<std::vector<std::string>>& rows) {
    QList<QStringList> list;
    for (const std::vector<std::string>& row : rows) list << Qs(row);
    return list;
}

}  // namespace

QStringList WarningTexts(const CaseResult& r) { return Qs(output::WarningLines(r, CurrentNumberStyle())); }

SheetContent SheetFor(const CaseInput& in, const CaseResult& r, const QStringList& tolerance,
                      const QString& frequencyNote) {
    std::vector<std::string> lines;
    // toStdString gives UTF-8, the encoding Q reads back with fromStdString.
    for (const QString& line : tolerance) lines.push_back(line.toStdString());
    const output::SheetText t = output::SheetTextFor(in, r, lines, frequencyNote.toStdString(), CurrentNumberStyle());
    SheetContent s;
    s.inputs = Qs(t.inputs);
    s.bytesHex = Q(t.bytesHex);
    s.bytes = Rows(t.bytes);
    s.bitFields = Qs(t.bitFields);
    s.timing = Rows(t.timing);
    s.calculated = Qs(t.calculated);
    s.tolerance = tolerance;
    s.warnings = Qs(t.warnings);
    // The picture is drawn to the nearest bytes' scale.
    s.period = r.Nearest.Achieved.Period;
    s.duration = r.Nearest.Achieved.Duration;
    s.periodText = Q(t.periodText);
    s.durationText = Q(t.durationText);
    return s;
}
