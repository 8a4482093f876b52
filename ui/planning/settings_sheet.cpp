#include "settings_sheet.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

#include "details/pulse_view.h"
#include "saved_file.h"

namespace {

// A number and its unit stay on one line: the space between them does not break.
QString Glued(const QString& text) {
    static const QRegularExpression unit(QString::fromUtf8("(\\d) (мкc|мкс|мс|нс|с|МГц|кГц|Гц|%|ppm)(?=$|[\\s,.;:)])"));
    QString glued = text;
    return glued.replace(unit, QStringLiteral("\\1\u00A0\\2"));
}

// Draws lines top down in a column, in points on the page's layout.
class Column {
public:
    Column(QPainter& p, qreal left, qreal width, qreal top) : p_(p), left_(left), width_(width), y_(top) {}

    void heading(const QString& text) {
        y_ += 6;
        p_.setFont(font(12, true));
        line(text);
        p_.setFont(font(10, false));
    }
    void line(const QString& text) {
        const QRectF box(left_, y_, width_, 1000);
        const QRectF used = p_.boundingRect(box, Qt::TextWordWrap, Glued(text));
        p_.drawText(box, Qt::TextWordWrap, Glued(text));
        y_ += used.height() + 1;
    }
    // Cells at the given offsets from the left. A cell never cuts its
    // text: one too long for its column wraps, and the row takes the
    // height of its tallest cell.
    void cells(const QStringList& texts, const QList<qreal>& at, bool bold = false) {
        p_.setFont(font(10, bold));
        qreal h = QFontMetricsF(p_.font(), p_.device()).height();
        QList<QRectF> boxes;
        for (int i = 0; i < texts.size() && i < at.size(); ++i) {
            const QRectF box(left_ + at[i], y_, (i + 1 < at.size() ? at[i + 1] - at[i] : width_ - at[i]) - 4, 1000);
            boxes << box;
            h = std::max(h, p_.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, Glued(texts[i])).height());
        }
        for (int i = 0; i < boxes.size(); ++i) p_.drawText(boxes[i], Qt::AlignLeft | Qt::TextWordWrap, Glued(texts[i]));
        y_ += h + 1;
        p_.setFont(font(10, false));
    }
    // Offsets for columns that hold their widest cell whole; where the
    // page is too narrow for that, the last column takes what is left and
    // its cells wrap.
    QList<qreal> stops(const QList<QStringList>& rows) const {
        const QFontMetricsF bold(font(10, true), p_.device()), plain(font(10, false), p_.device());
        QList<qreal> widths;
        for (const QStringList& row : rows)
            for (int i = 0; i < row.size(); ++i) {
                if (widths.size() <= i) widths << 0;
                widths[i] =
                    std::max(widths[i], std::max(bold.horizontalAdvance(row[i]), plain.horizontalAdvance(row[i])) + 12);
            }
        QList<qreal> at;
        qreal x = 0;
        for (qreal w : widths) at << x, x += w;
        return at;
    }
    qreal y() const { return y_; }
    void skip(qreal points) { y_ += points; }

    // The painter works in points: a pixel size of n is n points on paper.
    QFont font(int points, bool bold) const {
        QFont f = QApplication::font();
        f.setPixelSize(points);
        f.setBold(bold);
        return f;
    }

private:
    QPainter& p_;
    qreal left_, width_, y_;
};

}  // namespace

bool PaintSheet(QPagedPaintDevice& device, const SheetContent& c) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&device)) return false;
    // Lay out in points whatever the device's resolution.
    const qreal scale = device.logicalDpiX() / 72.0;
    p.scale(scale, scale);
    const qreal width = device.width() / scale, height = device.height() / scale;
    Column col(p, 0, width, 0);

    p.setFont(col.font(16, true));
    col.line(QStringLiteral("Лист настройки генератора импульсов"));
    p.setFont(col.font(10, false));
    col.line(QStringLiteral("Tirvalo %1, %2").arg(QStringLiteral(TIRVALO_VERSION), c.date.toString("dd.MM.yyyy")));

    col.heading(QStringLiteral("Исходные данные"));
    for (const QString& s : c.inputs) col.line(s);

    col.heading(QStringLiteral("Данные для загрузки в контроллер: %1").arg(c.bytesHex));
    for (const QString& s : c.calculated) col.line(s);
    // The main window's order: bin, dec, hex.
    const QStringList byteHeader = {QString(), QStringLiteral("bin"), QStringLiteral("dec"), QStringLiteral("hex")};
    const QList<qreal> byteColumns = col.stops(QList<QStringList>(c.bytes) << byteHeader);
    col.cells(byteHeader, byteColumns, true);
    for (const QStringList& row : c.bytes) col.cells(row, byteColumns, row.value(0).isEmpty());
    for (const QString& s : c.bitFields) col.line(s);

    col.heading(QStringLiteral("Что дадут байты"));
    const QStringList timingHeader = {QString(), QStringLiteral("Задано"), QStringLiteral("Получится"),
                                      QStringLiteral("Отклонение")};
    const QList<qreal> timingColumns = col.stops(QList<QStringList>(c.timing) << timingHeader);
    col.cells(timingHeader, timingColumns, true);
    for (const QStringList& row : c.timing) col.cells(row, timingColumns);

    if (!c.tolerance.isEmpty()) {
        col.heading(QStringLiteral("Допуск тактовой частоты"));
        for (const QString& s : c.tolerance) col.line(s);
    }
    col.heading(QStringLiteral("Предупреждения"));
    if (c.warnings.isEmpty())
        col.line(QStringLiteral("Предупреждений нет."));
    else
        for (const QString& s : c.warnings) col.line(s);

    if (c.period > 0) {
        col.heading(QStringLiteral("Импульсы"));
        PulseView pulses;
        pulses.setPulse(c.period, c.duration, c.periodText, c.durationText);
        const qreal pictureHeight = std::min<qreal>(150, height - col.y() - 4);
        if (pictureHeight > 60) {
            p.setFont(col.font(9, false));
            pulses.render(p, QRectF(0, col.y() + 2, width, pictureHeight));
        }
    }
    return p.end();
}

bool SaveSheetPdf(const SheetContent& content, const QString& path, QString* error) {
    // Drawn in memory and written in one go, so that a failed write has
    // the system's reason and leaves no half a file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted;
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Лист настройки %1").arg(content.bytesHex));
        pdf.setCreator(QStringLiteral("Tirvalo %1").arg(QStringLiteral(TIRVALO_VERSION)));
        pdf.setResolution(600);
        painted = PaintSheet(pdf, content);
    }
    QString reason = QStringLiteral("лист не удалось нарисовать");
    if (painted && buffer.data().startsWith("%PDF-") && WriteWholeFile(path, buffer.data(), &reason)) return true;
    if (error) *error = FailedSaveText(QFileInfo(path).fileName(), reason);
    return false;
}

SheetOutcome SaveSheetAsked(QWidget* parent, const SheetContent& content) {
    const QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить лист настройки"),
                                     QStringLiteral("лист настройки.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return {};
    QString error;
    if (SaveSheetPdf(content, path, &error))
        return {QStringLiteral("Лист настройки сохранён в «%1».").arg(QFileInfo(path).fileName()), path, false};
    return {error, path, true};
}

SheetOutcome PrintSheetAsked(QWidget* parent, const SheetContent& content) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать листа настройки"));
    if (dialog.exec() != QDialog::Accepted) return {};
    if (PaintSheet(printer, content)) return {QStringLiteral("Лист настройки отправлен на печать."), QString(), false};
    return {QStringLiteral("Не удалось напечатать лист настройки."), QString(), true};
}
