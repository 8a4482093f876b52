// The planning window: reached without a control of its own, starting from
// the main window's last calculation, checking what is typed into it.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "byte_texts.h"
#include "calibration.h"
#include "clock_list.h"
#include "crystal_search.h"
#include "form_fixture.h"
#include "planning/planning_window.h"
#include "planning/row_texts.h"
#include "planning/settings_sheet.h"
#include "planning/sweep_model.h"
#include "sweep.h"
#include "tolerance.h"
#include "units.h"

using namespace tirvalo;

namespace {

// The sweep of the window's example, made by the core directly.
Sweep CoreSweep(double fromUs, double toUs, double stepUs, double durationUs = 250) {
    SweepSettings settings;
    settings.F = 4e6;
    settings.Start = ToSeconds(fromUs, TimeUnit::Microsecond);
    settings.Stop = ToSeconds(toUs, TimeUnit::Microsecond);
    settings.Step = ToSeconds(stepUs, TimeUnit::Microsecond);
    settings.Fixed = ToSeconds(durationUs, TimeUnit::Microsecond);
    auto made = Sweep::Make(settings);
    return std::get<Sweep>(made);
}

QString Cell(const PlanningWindow* p, int row, int column) {
    return p->sweepModel()->index(row, column).data().toString();
}

}  // namespace

class PlanningTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    TForm1* f() { return fx->form; }

    void activateMain() {
        QApplication::setActiveWindow(f());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f()));
    }
    void calculate(const QString& clock, const QString& period, const QString& duration) {
        activateMain();
        for (QLineEdit* e : {f()->Edit10, f()->Edit11, f()->Edit12}) e->clear();
        TypeInto(f()->Edit10, clock);
        TypeInto(f()->Edit11, period);
        TypeInto(f()->Edit12, duration);
        Click(f()->Button1);
    }
    PlanningWindow* planning() { return f()->findChild<PlanningWindow*>(); }
    PlanningWindow* openWithCtrlR(QWidget* from) {
        activateMain();
        Focus(from);
        TypeKey(from, Qt::Key_R, QString(QChar(0x12)), Qt::ControlModifier);
        PlanningWindow* p = planning();
        if (p && !QTest::qWaitForWindowExposed(p)) return nullptr;
        return p;
    }
    PlanningWindow* openedAfter(const QString& clock, const QString& period, const QString& duration) {
        calculate(clock, period, duration);
        PlanningWindow* p = f()->showPlanning();
        QApplication::setActiveWindow(p);
        return p;
    }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void madeOnlyOnRequestAndOpenedByCtrlRFromAnyControl() {
        calculate("4", "1000", "250");
        QVERIFY(!planning());
        for (QWidget* from : std::initializer_list<QWidget*>{f()->Edit10, f()->ComboBox3, f()->Edit8, f()->Button1}) {
            const QStringList before = ResultTexts(f()) << f()->Edit10->text() << f()->Edit13->text();
            PlanningWindow* p = openWithCtrlR(from);
            QVERIFY2(p && p->isVisible(), qPrintable(from->objectName()));
            // The key typed nothing and ran no handler.
            QCOMPARE(ResultTexts(f()) << f()->Edit10->text() << f()->Edit13->text(), before);
            p->hide();
        }
        QCOMPARE(f()->findChildren<PlanningWindow*>().size(), 1);
        QVERIFY(fx->reports.isEmpty());
    }

    void theMenusOpenIt() {
        calculate("4", "1000", "250");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f()->Edit5->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f()->Edit5, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8("Подбор параметров…")) entry = a;
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        entry->trigger();
        menu->close();
        QVERIFY(planning() && planning()->isVisible());
        QVERIFY(f()->Edit5->toolTip().contains("Ctrl+R"));
        // The window's own menu has it too.
        bool inWindowMenu = false;
        for (QAction* a : f()->actions()) inWindowMenu = inWindowMenu || a == entry;
        QVERIFY(inWindowMenu);
    }

    void startsFromTheLastCalculationAndLeavesTheMainWindowAlone() {
        activateMain();
        f()->CheckBox2->setChecked(true);
        f()->ComboBox2->setCurrentIndex(1);  // мс
        PlanningWindow* p = openedAfter("4", "1,5", "250");
        QCOMPARE(p->clockEdit->text(), QString("4"));
        QCOMPARE(p->periodEdit->text(), QString("1,5"));
        QCOMPARE(p->periodUnit->currentIndex(), 1);
        QCOMPARE(p->durationEdit->text(), QString("250"));
        QCOMPARE(p->durationUnit->currentIndex(), 0);
        QVERIFY(!p->eraseCheck->isChecked());
        QVERIFY(p->writeCheck->isChecked());
        const auto in = p->readInputs();
        QVERIFY(in);
        QCOMPARE(in->F, 4e6);
        QCOMPARE(in->T, 1.5e-3);
        QCOMPARE(in->D, 250e-6);
        QVERIFY(in->write && !in->erase);

        const QStringList before = ResultTexts(f()) << f()->Edit11->text();
        p->periodEdit->setText("2");
        p->clockEdit->setText("8");
        QCOMPARE(ResultTexts(f()) << f()->Edit11->text(), before);
        // The next calculation replaces what was typed here.
        calculate("8", "1", "0,5");
        QCOMPARE(p->clockEdit->text(), QString("8"));
        QCOMPARE(p->periodEdit->text(), QString("1"));
        QVERIFY(fx->reports.isEmpty());
    }

    void badInputsGetTheirMessagesBesideTheField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "clockEdit"
                                      << "4,,"
                                      << "«4,,» — не число.";
        QTest::newRow("empty") << "periodEdit"
                               << ""
                               << "Введите число.";
        QTest::newRow("zero clock") << "clockEdit"
                                    << "0"
                                    << "Нужно число больше нуля.";
        QTest::newRow("negative duration") << "durationEdit"
                                           << "-1"
                                           << "Нужно число не меньше нуля.";
        QTest::newRow("beyond the range") << "periodEdit"
                                          << "1E400"
                                          << "«1E400» — слишком большое число.";
        QTest::newRow("full stop") << "durationEdit"
                                   << "2.5"
                                   << "«2.5» — не число.";
    }
    void badInputsGetTheirMessagesBesideTheField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        auto* edit = p->findChild<QLineEdit*>(field);
        auto* label = p->findChild<QLabel*>(QString(field).replace("Edit", "Message"));
        QVERIFY(edit && label);
        edit->setText(text);
        QCOMPARE(label->text(), message);
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), message);
        QVERIFY(!p->readInputs());
        edit->setText("5");
        QCOMPARE(label->text(), QString());
        QVERIFY(p->readInputs());
        QVERIFY(fx->reports.isEmpty());
    }

    void theSweepTableHoldsTheCoresRows() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->fromEdit->setText("200");
        p->toEdit->setText("5000");
        p->stepEdit->setText("1");
        QCOMPARE(p->sweepUnit->currentText(), QString::fromUtf8("мкс"));
        const Sweep core = CoreSweep(200, 5000, 1);
        QCOMPARE(p->sweepModel()->rowCount(), 4801);
        QCOMPARE(std::uint64_t(p->sweepModel()->rowCount()), core.RowCount());
        // Every row where the core marks a change or first refuses, with
        // the rows either side.
        std::vector<std::uint64_t> changes, checked = {0, 4800};
        bool refused = false;
        for (std::uint64_t k = 0; k < core.RowCount(); ++k) {
            const SweepRow r = core.Row(k);
            if (r.PrescalerChange) changes.push_back(k);
            if (r.PrescalerChange || (!r.Case.Result() && !refused)) checked.insert(checked.end(), {k - 1, k, k + 1});
            refused = refused || !r.Case.Result();
        }
        QCOMPARE(changes.size(), std::size_t(2));
        for (std::uint64_t k : checked) {
            const SweepRow r = core.Row(k);
            const int row = int(k);
            QCOMPARE(Cell(p, row, SweepModel::Wanted), RowTexts::InUnit(r.Wanted, UnitOf(TimeUnit::Microsecond)));
            QCOMPARE(Cell(p, row, SweepModel::Mark), RowTexts::Mark(r));
            const QModelIndex mark = p->sweepModel()->index(row, SweepModel::Mark);
            if (const CaseResult* c = r.Case.Result()) {
                QCOMPARE(Cell(p, row, SweepModel::Byte2), QString::fromStdString(FormatHex(c->Nearest.Bytes[1])));
                QCOMPARE(Cell(p, row, SweepModel::Prescaler), QStringLiteral("1:%1").arg(c->Nearest.Count.Prescaler));
                QCOMPARE(Cell(p, row, SweepModel::Period), RowTexts::Time(c->Nearest.Achieved.Period));
                QCOMPARE(Cell(p, row, SweepModel::PeriodDeviation), RowTexts::Percent(c->Nearest.Shown.Period));
                // A change is told apart by more than colour.
                QCOMPARE(mark.data(Qt::FontRole).value<QFont>().bold(), r.PrescalerChange);
                QCOMPARE(Cell(p, row, SweepModel::Mark).contains("смена предделителя"), r.PrescalerChange);
            } else {
                QCOMPARE(Cell(p, row, SweepModel::Byte1), QString::fromUtf8("отказ"));
                QVERIFY(Cell(p, row, SweepModel::Mark).startsWith(QString::fromUtf8("отказ: ")));
            }
        }
        // The plot and its description follow once the rows are gathered.
        QTRY_VERIFY_WITH_TIMEOUT(!p->overviewPending(), 20000);
        QTRY_VERIFY(p->sweepPlot->hasSweep());
        const QString description = p->sweepPlot->accessibleDescription();
        QVERIFY2(description.contains(QString::fromUtf8("4801 строка от 200 мкс до 5000 мкс")),
                 qPrintable(description));
        for (std::uint64_t k : changes) {
            const SweepRow r = core.Row(k);
            const QString at = QStringLiteral("на 1:%1 при %2 мкс (строка %3)")
                                   .arg(r.Case.Result()->Nearest.Count.Prescaler)
                                   .arg(RowTexts::InUnit(r.Wanted, UnitOf(TimeUnit::Microsecond)))
                                   .arg(k);
            QVERIFY2(description.contains(at), qPrintable(description + " / " + at));
        }
        QCOMPARE(p->sweepSummary->text(), description.mid(description.indexOf(QString::fromUtf8("4801"))));
        QVERIFY(fx->reports.isEmpty());
    }

    void aMillionRowsOpenWithoutComputingThemAll() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->resize(900, 700);
        p->fromEdit->setText("100");
        p->toEdit->setText("4099,999");
        p->stepEdit->setText("0,004");
        QVERIFY(p->sweepModel()->rowCount() >= 1000000);
        QTest::qWait(50);
        QApplication::processEvents();
        const std::uint64_t shown = p->sweepModel()->rowsAsked();
        QVERIFY2(shown > 0 && shown < 500, qPrintable(QString::number(shown)));
        p->sweepTable->scrollToBottom();
        QApplication::processEvents();
        QTest::qWait(50);
        QVERIFY2(p->sweepModel()->rowsAsked() < 1000, qPrintable(QString::number(p->sweepModel()->rowsAsked())));
        const int last = p->sweepModel()->rowCount() - 1;
        const SweepRow core = p->sweepModel()->sweep()->Row(std::uint64_t(last));
        QCOMPARE(Cell(p, last, SweepModel::Mark), RowTexts::Mark(core));
        // A new range while the overview is still being gathered: the old
        // one is dropped, and closing the window does not wait for it long.
        p->toEdit->setText("4000");
        QVERIFY(fx->reports.isEmpty());
    }

    void badSweepInputsGetAMessageAndNoTable_data() {
        QTest::addColumn<QStringList>("range");  // from, to, step
        QTest::addColumn<QString>("message");    // empty: the core's
        QTest::newRow("not a number") << QStringList{"2x0", "5000", "1"} << QString::fromUtf8("От: «2x0» — не число.");
        QTest::newRow("empty step") << QStringList{"200", "5000", ""} << QString::fromUtf8("Шаг: Введите число.");
        QTest::newRow("zero step") << QStringList{"200", "5000", "0"} << QString();
        QTest::newRow("negative step") << QStringList{"200", "5000", "-1"} << QString();
        QTest::newRow("stop before start") << QStringList{"5000", "200", "1"} << QString();
    }
    void badSweepInputsGetAMessageAndNoTable() {
        QFETCH(QStringList, range);
        QFETCH(QString, message);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->fromEdit->setText(range[0]);
        p->toEdit->setText(range[1]);
        p->stepEdit->setText(range[2]);
        if (message.isEmpty()) {
            SweepSettings settings;
            settings.F = 4e6;
            settings.Start = ToSeconds(range[0].toDouble(), TimeUnit::Microsecond);
            settings.Stop = ToSeconds(range[1].toDouble(), TimeUnit::Microsecond);
            settings.Step = ToSeconds(range[2].toDouble(), TimeUnit::Microsecond);
            settings.Fixed = 250e-6;
            const auto made = Sweep::Make(settings);
            QVERIFY(std::holds_alternative<tirvalo::ErrorReport>(made));
            message = RowTexts::Message(std::get<tirvalo::ErrorReport>(made));
        }
        QCOMPARE(p->sweepMessage->text(), message);
        QCOMPARE(p->sweepModel()->rowCount(), 0);
        QVERIFY(!p->saveCsvButton->isEnabled());
        QVERIFY(fx->reports.isEmpty());
    }

    void aFixedDutyRatioAndAFrequencySweep() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QCOMPARE(p->dutyEdit->text(), QString("4"));
        p->sweepFrequencyRadio->setChecked(true);
        QCOMPARE(p->sweepUnit->itemText(1), QString::fromUtf8("кГц"));
        p->sweepUnit->setCurrentIndex(1);
        p->fixedDutyRadio->setChecked(true);
        p->fromEdit->setText("1");
        p->toEdit->setText("2");
        p->stepEdit->setText("0,25");
        SweepSettings settings;
        settings.F = 4e6;
        settings.Of = SweepOf::Frequency;
        settings.Start = 1000, settings.Stop = 2000, settings.Step = 250;
        settings.Holds = SweepHolds::DutyRatio;
        settings.Fixed = 4;
        const Sweep core = std::get<Sweep>(Sweep::Make(settings));
        QCOMPARE(std::uint64_t(p->sweepModel()->rowCount()), core.RowCount());
        for (int k = 0; k < p->sweepModel()->rowCount(); ++k) {
            const SweepRow r = core.Row(std::uint64_t(k));
            QCOMPARE(Cell(p, k, SweepModel::Wanted), RowTexts::InUnit(r.Wanted, UnitOf(FrequencyUnit::Kilohertz)));
            QCOMPARE(Cell(p, k, SweepModel::Duration), RowTexts::Time(r.Case.Result()->Nearest.Achieved.Duration));
        }
        p->dutyEdit->setText("0");
        QCOMPARE(p->sweepModel()->rowCount(), 0);
        QVERIFY(!p->sweepMessage->text().isEmpty());
    }

    // Every field of every row read back against the core's row, across a
    // prescaler change and into the refusals.
    void theCsvReadsBackToTheCoresRowsAndTheCopyToo() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->fromEdit->setText("1020");
        p->toEdit->setText("4100");
        p->stepEdit->setText("1");
        QTemporaryDir dir;
        QString error;
        QVERIFY(p->saveCsv(dir.filePath("s.csv"), &error));
        QFile file(dir.filePath("s.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        const Sweep core = CoreSweep(1020, 4100, 1);
        // The header first, as CSV readers take it; no comment line.
        QCOMPARE(lines.size(), int(core.RowCount()) + 1);
        const QStringList header = lines[0].split(',');
        QCOMPARE(header.mid(0, 8),
                 QStringList({"row", "wanted", "period", "duration", "prescaler", "byte1", "byte2", "byte3"}));
        QCOMPARE(header.mid(16), QStringList({"prescaler_change", "same_bytes", "error_kind", "warnings", "calc_byte1",
                                              "calc_byte2", "calc_byte3", "wanted_text"}));
        const auto number = [](const QString& text) { return std::strtod(text.toUtf8().constData(), nullptr); };
        int changes = 0, refused = 0;
        for (std::uint64_t k = 0; k < core.RowCount(); ++k) {
            const QStringList f = lines[int(k) + 1].split(',');
            QCOMPARE(f.size(), header.size());
            const SweepRow r = core.Row(k);
            QCOMPARE(f[0].toULongLong(), k);
            QCOMPARE(number(f[1]), r.Wanted);  // bit for bit: the shortest text reads back
            QCOMPARE(number(f[2]), r.Case.Input.T);
            if (const CaseResult* c = r.Case.Result()) {
                // The bytes to load, the nearest; the calculation's beside them where they differ.
                QCOMPARE(f[4].toInt(), c->Nearest.Count.Prescaler);
                for (int b = 0; b < 3; ++b) QCOMPARE(f[5 + b].toInt(), int(c->Nearest.Bytes[b]));
                for (int b = 0; b < 3; ++b)
                    QCOMPARE(f[20 + b], c->NearestSame ? QString() : QString::number(c->Calculated.Bytes[b]));
                QCOMPARE(number(f[header.indexOf("achieved_period")]), c->Nearest.Achieved.Period);
                QCOMPARE(number(f[header.indexOf("period_deviation_relative")]), *c->Nearest.Exact.Period.Relative);
                QCOMPARE(f[16], QString(r.PrescalerChange ? "true" : "false"));
                QCOMPARE(f[17], QString(r.SameBytes ? "true" : "false"));
                QCOMPARE(f[18], QString());
                changes += r.PrescalerChange;
            } else {
                QCOMPARE(f[18], QString(ErrorKindName(r.Case.Error()->Kind)));
                QCOMPARE(f.mid(4, 14).join(""), QString());
                ++refused;
            }
        }
        QCOMPARE(changes, 1);
        QVERIFY(refused > 0);

        p->sweepTable->selectRow(6);
        p->sweepTable->selectionModel()->select(p->sweepModel()->index(3080, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        p->copyRowsButton->click();
        const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied, QStringList({QString(lines[0]).replace(',', '\t'), QString(lines[7]).replace(',', '\t'),
                                      QString(lines[3081]).replace(',', '\t')}));
    }

    // The same rows as the command line writes them, once it has the sweep.
    void theCsvIsTheCommandLines() {
        QProcess help;
        help.start(TIRVALO_CLI, {"--help"});
        QVERIFY(help.waitForFinished(10000));
        if (!QString::fromUtf8(help.readAllStandardOutput()).contains("sweep"))
            QSKIP("this tirvalo-cli has no sweep subcommand yet");
        QProcess cli;
        cli.start(TIRVALO_CLI,
                  {"sweep", "4МГц", "--period", "250мкс", "260мкс", "1мкс", "--duration", "250мкс", "--csv"});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
        const QStringList expected =
            QString::fromUtf8(cli.readAllStandardOutput()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->fromEdit->setText("250");
        p->toEdit->setText("260");
        p->stepEdit->setText("1");
        QTemporaryDir dir;
        QString error;
        QVERIFY(p->saveCsv(dir.filePath("s.csv"), &error));
        QFile file(dir.filePath("s.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        // The rows are the values as typed, 250 to 260 мкс: eleven after the
        // header, byte for byte the command line's: one writer for both.
        QCOMPARE(lines.size(), 12);
        // The window sweeps its values, not texts: its wanted_text, the last
        // column, is in seconds ("0.00025 с" for "250 мкс").
        const auto withoutWantedText = [](QStringList list) {
            for (QString& line : list) line.truncate(line.lastIndexOf(','));
            return list;
        };
        QCOMPARE(withoutWantedText(lines), withoutWantedText(expected));
    }

    void theCrystalRankingFollowsTheList() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->resetClocksButton->click();
        auto* model = static_cast<QStandardItemModel*>(p->crystalsTable->model());
        const CrystalSearch shipped = SearchCrystals(1e-3, 250e-6, false, false, ShippedClockList());
        QVERIFY(shipped.ExactCount > 0);
        QCOMPARE(model->rowCount(), int(shipped.Ranked.size() + shipped.Refused.size()));
        for (int i = 0; i < int(shipped.Ranked.size()); ++i) {
            QCOMPARE(model->item(i, 1)->text(), QString::fromStdString(shipped.Ranked[i].Clock.Text));
            QCOMPARE(model->item(i, 2)->text(), shipped.Ranked[i].Exact ? QString::fromUtf8("точно") : QString());
            QCOMPARE(model->item(i, 4)->text(),
                     QString::fromStdString(BytesAsHex(shipped.Ranked[i].Case.Result()->Nearest.Bytes)));
        }
        QVERIFY(
            p->crystalsSummary->text().startsWith(QStringLiteral("Точных совпадений: %1 ").arg(shipped.ExactCount)));

        // Down to two clocks and one added: the ranking and the kept list follow.
        p->clockList->clear();
        p->clockList->addItems({"3,6864 МГц", "12 МГц"});
        p->newClockEdit->setText("8");
        p->newClockUnit->setCurrentIndex(0);
        p->addClockButton->click();
        QCOMPARE(p->clockListMessage->text(), QString());
        const auto list = std::get<std::vector<ClockEntry>>(ParseClockList("3,6864 МГц\n12 МГц\n8 МГц"));
        const CrystalSearch mine = SearchCrystals(1e-3, 250e-6, false, false, list);
        QCOMPARE(model->rowCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(model->item(i, 1)->text(), QString::fromStdString(mine.Ranked[i].Clock.Text));
        // The one exact clock, added last, comes first.
        QCOMPARE(model->item(0, 1)->text(), QString::fromUtf8("8 МГц"));
        QCOMPARE(model->item(0, 2)->text(), QString::fromUtf8("точно"));
        QVERIFY(p->crystalsSummary->text().startsWith(QString::fromUtf8("Точных совпадений: 1 из 3 ")));
        QCOMPARE(QSettings("Tirvalo", "tirvalo").value("planning/clocks").toStringList(),
                 QStringList({"3,6864 МГц", "12 МГц", "8 МГц"}));
        // A bad clock is refused at its field; the list stays.
        p->newClockEdit->setText("x");
        p->addClockButton->click();
        QCOMPARE(p->clockListMessage->text(), QString::fromUtf8("Частота: «x» — не число."));
        QCOMPARE(p->clockList->count(), 3);
        // The next window starts from the kept list; reset brings the shipped one back.
        delete p;
        p = f()->showPlanning();
        QCOMPARE(p->clockList->count(), 3);
        p->resetClocksButton->click();
        QCOMPARE(p->clockList->count(), int(ShippedClockList().size()));
        QVERIFY(!QSettings("Tirvalo", "tirvalo").contains("planning/clocks"));
    }

    void toleranceAndCalibrationShowTheCoresValues() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->ppmEdit->setText("50");
        const auto band = std::get<ToleranceBand>(ToleranceFor({4e6, 1e-3, 250e-6}, 50));
        const QString text = p->toleranceResult->text();
        for (const QString& part :
             {RowTexts::Time(band.Low.At.Achieved.Period), RowTexts::Time(band.High.At.Achieved.Period),
              RowTexts::Frequency(band.Low.Clock), RowTexts::Frequency(band.High.Clock),
              RowTexts::Time(band.Low.At.Achieved.Duration), QString("24 F9 3E")})
            QVERIFY2(text.contains(part), qPrintable(text + " / " + part));
        QVERIFY(text.contains(QString::fromUtf8("период: от 999,950002499875 мкc до 1000,05000250013 мкc")));
        p->ppmEdit->setText("1000000");
        QVERIFY(!p->ppmMessage->text().isEmpty());
        QVERIFY(p->toleranceResult->text().isEmpty());

        p->measuredEdit->setText("1002");
        CalibrationInput in;
        in.Loaded = {4, 249, 250};
        in.NominalClock = 4e6;
        in.T = 1e-3;
        in.D = 250e-6;
        in.Value = ToSeconds(1002, TimeUnit::Microsecond);
        const Calibration cal = std::get<Calibration>(Calibrate(in));
        const QString corrected = QString::fromStdString(BytesAsHex(cal.Corrected.Result()->Calculated.Bytes));
        QVERIFY2(p->calibrationResult->text().contains(RowTexts::Frequency(cal.RealClock)),
                 qPrintable(p->calibrationResult->text()));
        QVERIFY(p->calibrationResult->text().contains(QString::fromUtf8("Исправленные байты: ") + corrected));
        p->copyCorrectedButton->click();
        QCOMPARE(QApplication::clipboard()->text(), corrected);
        p->measuredUnit->setCurrentIndex(4);  // кГц: a frequency
        p->measuredEdit->setText("0");
        QCOMPARE(p->measuredMessage->text(), QString::fromUtf8("Нужно число больше нуля."));
        QVERIFY(!p->copyCorrectedButton->isEnabled());
    }

    void theSheetIsOnePdfPageWhoseTextHoldsTheBytes() {
        PlanningWindow* p = openedAfter("4", "999", "250");
        p->ppmEdit->setText("50");
        const auto content = p->sheet();
        QVERIFY(content);
        QTemporaryDir dir;
        QString error;
        QVERIFY(SaveSheetPdf(*content, dir.filePath("sheet.pdf"), &error));
        QProcess info;
        info.start("pdfinfo", {dir.filePath("sheet.pdf")});
        QVERIFY2(info.waitForFinished(10000), "pdfinfo (poppler-utils) is needed");
        QVERIFY(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
        QProcess text;
        text.start("pdftotext", {"-layout", dir.filePath("sheet.pdf"), "-"});
        QVERIFY(text.waitForFinished(10000));
        const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* part : {"24 F8 3E", "00100100", "11111000", "Ближайшие байты: 24 F9 3E", "996 мкc", "±50 ppm",
                                 "Tirvalo " TIRVALO_VERSION})
            QVERIFY2(sheet.contains(QString::fromUtf8(part)), qPrintable(QString::fromUtf8(part) + "\n" + sheet));
        // A file that cannot be written is an error, not a silent success.
        QVERIFY(!SaveSheetPdf(*content, dir.filePath("no/such/folder/sheet.pdf"), &error));
        QVERIFY(!error.isEmpty());
    }

    void aReaderHearsEachInputByItsLabelAndThePlotsRange() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        const struct {
            QWidget* w;
            const char* name;
        } cases[] = {
            {p->clockEdit, "Тактовая частота:"},
            {p->periodEdit, "Период импульсов:"},
            {p->durationEdit, "Длительность импульсов:"},
            {p->fromEdit, "От:"},
            {p->toEdit, "До:"},
            {p->stepEdit, "Шаг:"},
            {p->ppmEdit, "Допуск, ±ppm:"},
            {p->measuredEdit, "Измерено:"},
            {p->newClockEdit, "Частота:"},
            {p->dutyEdit, "Скважность развёртки"},
            {p->sweepTable, "Таблица развёртки"},
            {p->crystalsTable, "Кварцы по точности"},
        };
        for (const auto& c : cases)
            QCOMPARE(QAccessible::queryAccessibleInterface(c.w)->text(QAccessible::Name), QString::fromUtf8(c.name));
        QCOMPARE(QAccessible::queryAccessibleInterface(p->sweepTable)->role(), QAccessible::Table);
        p->fromEdit->setText("200");
        p->toEdit->setText("5000");
        p->stepEdit->setText("1");
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepPlot->hasSweep(), 20000);
        const QString description = QAccessible::queryAccessibleInterface(p->sweepPlot)->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QString::fromUtf8("Отклонение периода: 4801 строка от 200 мкс до 5000 мкс. "
                                                          "Предделитель меняется: на 1:4 при 257 мкс (строка 57)")),
                 qPrintable(description));
        // A cell reads as it shows.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(p->sweepTable);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->cellAt(57, SweepModel::Byte2)->text(QAccessible::Name), QString("3F"));
    }

    void thePlotSavesAsPngAndSvg() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(!p->savePlotPngButton->isEnabled());
        p->fromEdit->setText("200");
        p->toEdit->setText("5000");
        p->stepEdit->setText("1");
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepPlot->hasSweep(), 20000);
        QVERIFY(p->savePlotPngButton->isEnabled() && p->savePlotSvgButton->isEnabled());
        QTemporaryDir dir;
        QVERIFY(p->sweepPlot->savePng(dir.filePath("plot.png")));
        QVERIFY(p->sweepPlot->saveSvg(dir.filePath("plot.svg")));
        QCOMPARE(QImage(dir.filePath("plot.png")).size(), p->sweepPlot->size() * 2);
        QFile svg(dir.filePath("plot.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        // Vector text: the marks and the range are in the file as words.
        for (const char* part : {"<svg", "1:4", "1:16", "200 мкс", "5000 мкс", "4801 строка"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        QVERIFY(!p->sweepPlot->savePng(dir.filePath("no/such/folder/plot.png")));
    }

    void closesWithTheMainWindow() {
        PlanningWindow* p = f()->showPlanning();
        QCOMPARE(p->window(), static_cast<QWidget*>(p));
        QCOMPARE(p->parentWidget(), static_cast<QWidget*>(f()));
        QVERIFY(p->property("programWindow").toBool());
        QCOMPARE(QAccessible::queryAccessibleInterface(p)->text(QAccessible::Name),
                 QString::fromUtf8("Подбор параметров"));
    }
};

QTEST_MAIN(PlanningTest)
#include "planning_test.moc"
