// What only a process of its own shows: where the window opens on screens of
// several sizes and scale factors, and that closing it ends the program while
// boxes are open. Each case runs this executable again as a child.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "application_setup.h"
#include "tform1.h"

namespace {

int CountVisibleBoxes() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
    return n;
}

// Prints the frame, the client size and the screen's available area.
int PlacementChild() {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 2;
    const QRect f = form.frameGeometry(), a = form.screen()->availableGeometry();
    std::printf("%d %d %d %d %d %d %d %d %d %d\n", f.x(), f.y(), f.width(), f.height(), form.x(), form.y(), a.x(),
                a.y(), a.width(), a.height());
    std::printf("client %d %d\n", form.width(), form.height());
    return 0;
}

// Opens the plain box, then the error report over it, then closes the main
// window: the event loop must return.
int CloseChild() {
    TForm1 form;
    form.show();
    QTimer::singleShot(15000, [] {
        std::puts("still running");
        std::fflush(stdout);
        std::_Exit(3);
    });
    QTimer::singleShot(0, &form, [&form] {
        QTimer::singleShot(100, &form, [&form] {
            QTimer::singleShot(100, &form, [&form] {
                std::printf("boxes %d\n", CountVisibleBoxes());
                form.close();
            });
            form.Edit11->setText("1,,");
            QTest::keyClick(form.Edit11, Qt::Key_1, Qt::NoModifier);  // the report opens
        });
        form.Button1->click();  // no clock: the plain box opens
        std::puts("box returned");
    });
    QApplication::exec();
    const QWidgetList windows = QApplication::topLevelWidgets();
    std::printf("ended, windows visible %d\n",
                int(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); })));
    return 0;
}

}  // namespace

class WindowProcessTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Runs the child under a screen of the given size (offscreen platform).
    QString runChild(const QString& mode, QSize screen, const QString& scale, int* exitCode) {
        const QString config =
            dir.filePath(QStringLiteral("screen-%1x%2.json").arg(screen.width()).arg(screen.height()));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(QStringLiteral(R"({"screens":[{"name":"S","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
        file.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        if (scale.isEmpty())
            env.remove("QT_SCALE_FACTOR");
        else
            env.insert("QT_SCALE_FACTOR", scale);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--child", mode});
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
        }
        *exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        return QString::fromUtf8(child.readAllStandardOutput());
    }

private slots:
    void theWindowLiesWithinTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<bool>("designed");
        QTest::newRow("1920x1080: the designed place") << QSize(1920, 1080) << "" << true;
        QTest::newRow("1600x1000 at 1.5") << QSize(1600, 1000) << "1.5" << false;
        QTest::newRow("1024x768") << QSize(1024, 768) << "" << false;
        QTest::newRow("640x480, smaller than the window") << QSize(640, 480) << "" << false;
        QTest::newRow("1280x720 at 2") << QSize(1280, 720) << "2" << false;
    }
    void theWindowLiesWithinTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QFETCH(bool, designed);
        int code = 0;
        const QStringList lines = runChild("place", screen, scale, &code).split('\n');
        QCOMPARE(code, 0);
        const QStringList n = lines.value(0).split(' ');
        QCOMPARE(n.size(), 10);
        const QRect frame(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        const QRect available(n[6].toInt(), n[7].toInt(), n[8].toInt(), n[9].toInt());
        QVERIFY2(available.contains(frame), qPrintable(lines.value(0)));
        if (designed) {
            QCOMPARE(QPoint(n[4].toInt(), n[5].toInt()), QPoint(843, 104));
            QCOMPARE(lines.value(1), QString("client 407 615"));
        } else {
            // Moved just enough: against the right edge, and the bottom too
            // when the window is taller than what is left below 104.
            // (The designed frame is allowed for; this platform's is thinner.)
            QVERIFY2(frame.right() >= available.right() - 8, qPrintable(lines.value(0)));
            if (frame.height() + 104 <= available.height()) QCOMPARE(n[5].toInt(), 104);
        }
    }

    void closingTheMainWindowEndsTheProgramWithBoxesOpen() {
        int code = -1;
        const QString out = runChild("close", QSize(1920, 1080), "", &code);
        QVERIFY2(out.contains("boxes 2"), qPrintable(out));
        QVERIFY2(out.contains("box returned"), qPrintable(out));
        QVERIFY2(out.contains("ended, windows visible 0"), qPrintable(out));
        QCOMPARE(code, 0);
    }
};

int main(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        QApplication app(argc, argv);
        PrepareApplication();
        return QByteArray(argv[2]) == "place" ? PlacementChild() : CloseChild();
    }
    QApplication app(argc, argv);
    WindowProcessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_process_test.moc"
