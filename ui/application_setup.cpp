/*
 * Registers the embedded resources, sets the window icon from them, reads the system decimal
 * symbol and installs Qt's Russian texts; the icon needs the resources registered first.
 */
#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "decimal_symbol.h"

static void InitResources() { Q_INIT_RESOURCE(resources); }

void RegisterResources() {
    // The static's initializer runs InitResources only on the first call.
    static const bool registered = (InitResources(), true);
    (void)registered;
}

void PrepareApplication() {
    RegisterResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    DecimalSymbol::ReadFromSystem();
    LoadStandardTranslations();
}

void LoadStandardTranslations() {
    static QTranslator* translator = nullptr;
    // Later calls return here, so a failed load is never retried.
    if (translator) return;
    translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
