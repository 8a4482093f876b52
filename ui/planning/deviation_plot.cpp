#include "deviation_plot.h"

#include <QBuffer>

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "png_picture.h"
#include "saved_file.h"

DeviationPlot::DeviationPlot(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("График отклонения периода"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DeviationPlot::setSweep(double from, double to, const QString& fromText, const QString& toText,
                             const QString& axisTitle, std::vector<PlotColumn> columns, std::vector<PlotMark> marks,
                             const QString& description) {
    from_ = from;
    to_ = to;
    fromText_ = fromText;
    toText_ = toText;
    axisTitle_ = axisTitle;
    columns_ = std::move(columns);
    marks_ = std::move(marks);
    setAccessibleDescription(description);
    update();
}

void DeviationPlot::clear() {
    columns_.clear();
    marks_.clear();
    setAccessibleDescription(QString());
    update();
}

void DeviationPlot::render(QPainter& p, const QRectF& area) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    if (columns_.empty()) {
        p.restore();
        return;
    }
    const QFontMetricsF metrics(p.font());
    const qreal line = metrics.height();
    double low = 0, high = 0;
    for (const PlotColumn& c : columns_)
        if (c.hasBytes) low = std::min(low, c.low), high = std::max(high, c.high);
    if (high - low <= 0) high = low + 1;  // all exact: a flat line at zero, mid-height
    const QString highText = QString::fromStdString(tirvalo::FormatRough(high)) + QStringLiteral(" %");
    const QString lowText = QString::fromStdString(tirvalo::FormatRough(low)) + QStringLiteral(" %");
    const qreal left =
        area.left() + std::max(metrics.horizontalAdvance(highText), metrics.horizontalAdvance(lowText)) + 8;
    const QRectF plot(QPointF(left, area.top() + line + 6), QPointF(area.right() - 10, area.bottom() - 2 * line - 6));
    if (plot.width() <= 0 || plot.height() <= 0) {
        p.restore();
        return;
    }
    const double span = to_ > from_ ? to_ - from_ : 1;
    const auto xOf = [&](double wanted) { return plot.left() + (wanted - from_) / span * plot.width(); };
    const auto yOf = [&](double deviation) { return plot.bottom() - (deviation - low) / (high - low) * plot.height(); };

    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignHCenter,
               QStringLiteral("Отклонение периода, %"));
    p.drawText(QRectF(area.left(), plot.top() - line / 2, left - 4, line), Qt::AlignRight | Qt::AlignVCenter, highText);
    p.drawText(QRectF(area.left(), plot.bottom() - line / 2, left - 4, line), Qt::AlignRight | Qt::AlignVCenter,
               lowText);
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignLeft, fromText_);
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignRight, toText_);
    p.drawText(QRectF(plot.left(), plot.bottom() + 2 + line, plot.width(), line), Qt::AlignHCenter, axisTitle_);

    // Refused stretches: hatched, so they read without colour.
    const qreal columnWidth = plot.width() / static_cast<qreal>(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (!columns_[i].hasBytes)
            p.fillRect(QRectF(plot.left() + i * columnWidth, plot.top(), columnWidth + 0.5, plot.height()),
                       QBrush(QColor(0xB0, 0xB0, 0xB0), Qt::BDiagPattern));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(plot);
    if (low < 0 && high > 0) p.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));

    p.setPen(QPen(QColor(0x1E, 0x4F, 0xB4), std::max<qreal>(1, std::min<qreal>(2, columnWidth))));
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const PlotColumn& c = columns_[i];
        if (!c.hasBytes) continue;
        const qreal x = plot.left() + (i + 0.5) * columnWidth;
        const qreal y1 = yOf(c.low), y2 = yOf(c.high);
        if (std::fabs(y1 - y2) < 1)
            p.drawLine(QPointF(x - columnWidth / 2, y1), QPointF(x + columnWidth / 2, y1));
        else
            p.drawLine(QPointF(x, y1), QPointF(x, y2));
    }

    p.setPen(QPen(QColor(0xB0, 0x30, 0x00), 1.5, Qt::DashLine));
    for (const PlotMark& m : marks_) {
        const qreal x = xOf(m.wanted);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.drawText(QRectF(x + 3, plot.top() + 2, 80, line), Qt::AlignLeft, m.text);
    }
    p.restore();
}

void DeviationPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    render(p, rect());
}

bool DeviationPlot::savePng(const QString& path, QString* reason) const {
    return SavePngPicture(
        path, size(), font(), [this](QPainter& p, const QRectF& area) { render(p, area); }, reason);
}

bool DeviationPlot::saveSvg(const QString& path, QString* reason) const {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size());
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setTitle(QStringLiteral("Отклонение периода"));
    svg.setDescription(accessibleDescription());
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.setFont(font());
    render(p, QRectF(QPointF(0, 0), QSizeF(size())));
    if (!p.end()) return false;
    return WriteWholeFile(path, buffer.data(), reason);
}
