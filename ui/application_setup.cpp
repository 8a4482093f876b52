#include "application_setup.h"

#include <QApplication>
#include <QIcon>

#include "decimal_symbol.h"

void PrepareApplication() {
    Q_INIT_RESOURCE(resources);  // the icon lives in a static library
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    DecimalSymbol::ReadFromSystem();
}
