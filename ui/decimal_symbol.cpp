/*
 * Sets the calculation's decimal separator from the system locale's decimal point, using "."
 * unless that point is exactly one code point.
 */
#include "decimal_symbol.h"

#include <QLocale>

#include "number_text.h"

namespace DecimalSymbol {

void ReadFromSystem() {
    const QString symbol = QLocale::system().decimalPoint();
    tirvalo::SetDecimalSeparator(symbol.toUcs4().size() == 1 ? symbol.toStdString() : std::string("."));
}

}  // namespace DecimalSymbol
