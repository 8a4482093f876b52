#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "decimal_symbol.h"

void PrepareApplication() {
    Q_INIT_RESOURCE(resources);  // the icon lives in a static library
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    DecimalSymbol::ReadFromSystem();
    LoadStandardTranslations();
}

void LoadStandardTranslations() {
    static QTranslator* translator = nullptr;
    if (translator) return;
    translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
