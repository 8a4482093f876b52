// Saves pictures of the real windows after typing an example into them, as
// a person would: keys into the fields found by name, a click on the button,
// Ctrl+I for the details window. Nothing here knows where a control sits.
//   tirvalo_screenshot [--decode=B1,B2,B3,CLOCK] MAIN.png [DETAILS.png] [clock period duration]
// With --decode the bytes (and the clock, may be empty) are typed into the
// details window's decoder and Enter is pressed before its picture is taken.
//   tirvalo_screenshot --planning FOLDER
// types 4 МГц, 1000 мкс and 250 мкс, opens the planning window with Ctrl+R,
// sweeps the period from 200 мкс to 5000 мкс in 1 мкс steps, and saves each
// tab and the settings sheet (sheet.pdf) there.
#include <QApplication>
#include <QtTest>
#include <cstdio>

#include "application_setup.h"
#include "details/details_window.h"
#include "planning/planning_window.h"
#include "planning/settings_sheet.h"
#include "planning/sweep_model.h"
#include "tform1.h"

namespace {

int Planning(TForm1& form, const QString& folder) {
    const QStringList values = {"4", "1000", "250"};
    QLineEdit* fields[] = {form.Edit10, form.Edit11, form.Edit12};
    for (int i = 0; i < 3; ++i) {
        fields[i]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(fields[i], values[i]);
    }
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    PlanningWindow* p = form.findChild<PlanningWindow*>();
    if (!p || !QTest::qWaitForWindowExposed(p)) return 1;
    p->resize(1366, 706);  // a 1366 x 768 screen less a panel and the title bar
    for (auto [field, text] :
         {std::pair{p->sweepTab->fromEdit, "200"}, {p->sweepTab->toEdit, "5000"}, {p->sweepTab->stepEdit, "1"}}) {
        field->clear();
        QTest::keyClicks(field, text);
    }
    if (!QTest::qWaitFor([p] { return !p->sweepTab->overviewPending() && p->sweepTab->sweepPlot->hasSweep(); }, 30000))
        return 1;
    // Rows around the change to 1:4.
    p->sweepTab->sweepTable->scrollTo(p->sweepTab->sweepModel()->index(50, 0), QAbstractItemView::PositionAtTop);
    p->sweepTab->sweepTable->selectRow(57);
    QApplication::processEvents();
    if (!p->grab().save(folder + "/planning_sweep.png")) return 1;
    p->tabs->setCurrentWidget(p->crystalsTab);
    QApplication::processEvents();
    if (!p->grab().save(folder + "/planning_crystals.png")) return 1;
    p->tabs->setCurrentWidget(p->toleranceTab);
    QTest::keyClicks(p->toleranceTab->ppmEdit, "50");
    QTest::keyClicks(p->toleranceTab->measuredEdit, "1002");
    QTest::qWait(50);  // the layout makes room for the results, level by level
    if (!p->grab().save(folder + "/planning_tolerance.png")) return 1;
    const auto sheet = p->sheet();
    QString error;
    if (!sheet || !SaveSheetPdf(*sheet, folder + "/sheet.pdf", &error)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc == 3 && QString(argv[1]) == "--planning") {
        PrepareApplication();
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 1;
        if (!QTest::qWaitForWindowActive(&form, 1000)) QApplication::setActiveWindow(&form);
        return Planning(form, QString::fromLocal8Bit(argv[2]));
    }
    QStringList args = QApplication::arguments();
    QStringList decode;
    for (int i = 1; i < args.size(); ++i)
        if (args[i].startsWith(QLatin1String("--decode="))) decode = args.takeAt(i--).mid(9).split(QLatin1Char(','));
    if (args.size() < 2 || (!decode.isEmpty() && decode.size() != 4)) {
        std::fprintf(stderr, "usage: %s [--decode=B1,B2,B3,CLOCK] MAIN.png [DETAILS.png] [clock period duration]\n",
                     argv[0]);
        return 2;
    }
    PrepareApplication();
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    // Keys go to the focused control of the active window; without a window
    // manager (a bare X server) no window is ever activated.
    if (!QTest::qWaitForWindowActive(&form, 1000)) QApplication::setActiveWindow(&form);
    const bool details = args.size() == 3 || args.size() == 6;
    const QStringList values = args.mid(details ? 3 : 2);
    if (values.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            QLineEdit* field = std::initializer_list<QLineEdit*>{form.Edit10, form.Edit11, form.Edit12}.begin()[i];
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, values[i]);
        }
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }
    QApplication::processEvents();
    if (!form.grab().save(args[1])) return 1;
    if (details) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        DetailsWindow* window = form.findChild<DetailsWindow*>();
        if (!window || !QTest::qWaitForWindowExposed(window)) return 1;
        if (!decode.isEmpty()) {
            QLineEdit* fields[] = {window->decodeByte1, window->decodeByte2, window->decodeByte3, window->decodeClock};
            for (int i = 0; i < 4; ++i) {
                fields[i]->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(fields[i], decode[i]);
            }
            QTest::keyClick(window->decodeClock, Qt::Key_Return);
            QTest::qWait(50);  // the layout and the scrolling to the message
        }
        if (!window->grab().save(args[2])) return 1;
    }
    return 0;
}
