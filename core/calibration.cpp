#include "calibration.h"

#include <cmath>

#include "errors.h"
#include "extended.h"

namespace tirvalo {

std::variant<Calibration, ErrorReport> Calibrate(const CalibrationInput& in) {
    if (!IsEncodable(in.Loaded)) return ErrorReport{ErrorKind::BadByte, "Счёты вне формата байтов управления"};
    if (!std::isfinite(in.NominalClock) || !std::isfinite(in.T) || !std::isfinite(in.D))
        return ErrorReport{ErrorKind::NotFinite, "Тактовая частота, период и длительность должны быть конечными"};
    if (!std::isfinite(in.Value) || !(in.Value > 0))
        return ErrorReport{ErrorKind::BadMeasured, "Измеренное значение должно быть больше нуля"};
    const Counts& c = in.Loaded;
    if (in.What == Measured::Duration && c.Duration == 0)
        return ErrorReport{ErrorKind::NoDurationCount,
                           "Длительность нельзя измерить: счёт длительности загруженных байтов равен нулю"};
    const Extended periodCycles = Extended(4) * Extended(c.Prescaler) * Extended(c.Period + 1);
    Extended real(0);
    switch (in.What) {
        case Measured::Period: real = periodCycles / in.Value; break;
        case Measured::Frequency: real = periodCycles * in.Value; break;
        case Measured::Duration: real = Extended(c.Duration) * Extended(c.Prescaler) / in.Value; break;
    }
    Calibration cal;
    try {
        cal.RealClock = RoundToDouble(real);
        cal.ClockError = DeviationOf(cal.RealClock, in.NominalClock);
    } catch (...) {
        return ReportOfCurrentException();
    }
    cal.Loaded = OutcomeOf(c, in.Erase, in.Write, cal.RealClock, in.T, in.D);
    cal.Corrected = Evaluate({cal.RealClock, in.T, in.D, in.Erase, in.Write});
    return cal;
}

}  // namespace tirvalo
