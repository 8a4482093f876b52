#pragma once
// "Лист настройки": one A4 page to file with the hardware. The inputs, the
// bytes to load (the nearest) in hex, decimal and binary with byte 1's
// fields, what they give, the main window's bytes where they differ, the
// tolerance band where one was given, the pulses drawn, the version and the
// date. Drawn as text and vectors, so a PDF reader can search and copy it.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;
class QWidget;

struct SheetContent {
    QStringList inputs;         // "Тактовая частота: 4 МГц", …
    QString bytesHex;           // "24 F9 3E"
    QList<QStringList> bytes;   // per byte: name, hex, dec, bin
    QStringList bitFields;      // byte 1 field by field
    QList<QStringList> timing;  // quantity, wanted, achieved, deviation
    QStringList calculated;     // the main window's bytes; empty: the same
    QStringList tolerance;      // empty: no tolerance given
    QStringList warnings;
    double period = 0, duration = 0;  // seconds, for the picture
    QString periodText, durationText;
    QDate date = QDate::currentDate();
};

// Paints the sheet onto a page device (a PDF writer or a printer).
bool PaintSheet(QPagedPaintDevice& device, const SheetContent& content);

// Saves the sheet as a one-page PDF; false with *error set when the file
// cannot be written.
bool SaveSheetPdf(const SheetContent& content, const QString& path, QString* error);

// What became of a sheet asked for: nothing to say where it was cancelled.
struct SheetOutcome {
    QString message, path;
    bool fault = false;
};

// Asks for a file (PDF) or a printer and produces the sheet there.
SheetOutcome SaveSheetAsked(QWidget* parent, const SheetContent& content);
SheetOutcome PrintSheetAsked(QWidget* parent, const SheetContent& content);
