/*
 * Draws the deviations of a sweep and saves the picture as PNG or SVG. setSweep stores the range,
 * labels, columns and marks and asks for a repaint. render does all the drawing into any painter
 * and area, so paintEvent, savePng and saveSvg produce the same picture. Only an on-screen render
 * records the data rectangle in data_, which mouseMoveEvent uses to turn the pointer position into
 * a fraction of the range for the pointed signal. RoundTicks picks the grid values on both axes.
 */
#include "deviation_plot.h"

#include <QBuffer>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "png_picture.h"
#include "saved_file.h"

namespace {
// One colour per series, used by both the legend and the strokes.
const QColor kPeriodColour(0x1E, 0x4F, 0xB4);
const QColor kDurationColour(0xE0, 0x8A, 0x1E);
}  // namespace

// Mouse tracking makes mouseMoveEvent fire without a button held, so pointed follows the pointer.
DeviationPlot::DeviationPlot(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("График отклонения периода"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMouseTracking(true);
}

// Replaces the whole sweep. Columns are drawn left to right in equal widths, so their order is
// their order along the wanted axis, while marks are placed by their wanted value.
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

// The step is the raw interval rounded up to 1, 2, 5 or 10 times its power of ten, and the ticks
// start at the first multiple of the step at or above low. For example, low 0, high 7 and count 4
// give raw 1.75, power 1, step 2 and ticks 0, 2, 4, 6.
std::vector<double> RoundTicks(double low, double high, int count) {
    std::vector<double> ticks;
    // An empty, reversed or infinite range, or a count below one, gives no ticks.
    if (!(high > low) || count < 1 || !std::isfinite(high - low)) return ticks;
    const double raw = (high - low) / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    // A relative slack of 1e-12 keeps a tick that lands on high despite rounding, and at most 100
    // ticks are made. k is whole, and the ceiling of a small negative ratio is -0, so k near zero
    // is written as a plain 0 to keep the label from reading as negative.
    for (double k = std::ceil(low / step); k * step <= high * (1 + 1e-12) && ticks.size() < 100; ++k)
        ticks.push_back(std::fabs(k) < 1e-9 ? 0.0 : k * step);
    return ticks;
}

void DeviationPlot::setAxisUnit(double factor, const QString& unit) {
    // A zero or negative factor falls back to 1. There is no repaint here; the new unit shows at
    // the next paint.
    unitFactor_ = factor > 0 ? factor : 1;
    unitText_ = unit;
}

// With no columns, render paints only the background, and hasSweep turns false, so pointing emits
// nothing.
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
    // low and high start at zero, so the vertical range always includes zero. It covers the period
    // deviations, and the duration deviations where present, of columns with bytes only.
    double low = 0, high = 0;
    for (const PlotColumn& c : columns_)
        if (c.hasBytes) {
            low = std::min(low, c.low), high = std::max(high, c.high);
            if (c.hasDuration) low = std::min(low, c.durationLow), high = std::max(high, c.durationHigh);
        }
    // For example, all deviations zero give low 0 and high 1.
    if (high - low <= 0) high = low + 1;  // all exact: a flat line at zero, mid-height
    const auto percent = [](double v) {
        return QString::fromStdString(tirvalo::FormatRough(v)) + QStringLiteral(" %");
    };
    // About four value lines. The label column is as wide as the widest of their labels, plus 8
    // pixels.
    const std::vector<double> yTicks = RoundTicks(low, high, 4);
    qreal labelWidth = 0;
    for (double v : yTicks) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(percent(v)));
    const qreal left = area.left() + labelWidth + 8;
    // Title and legend on the first line, the prescaler labels on the second,
    // above the data they mark.
    const QRectF plot(QPointF(left, area.top() + 2 * line + 6),
                      QPointF(area.right() - 10, area.bottom() - 2 * line - 6));
    // An area too small for the margins gets only the background.
    if (plot.width() <= 0 || plot.height() <= 0) {
        p.restore();
        return;
    }
    // Only painting onto the widget records where the data lies; drawing into a PNG or an SVG
    // leaves data_ as the screen last set it.
    if (p.device() == this) data_ = plot;
    // A zero or reversed range counts as width 1, so xOf never divides by zero.
    const double span = to_ > from_ ? to_ - from_ : 1;
    const auto xOf = [&](double wanted) { return plot.left() + (wanted - from_) / span * plot.width(); };
    // A higher deviation sits higher on screen: low maps to the plot's bottom and high to its top.
    const auto yOf = [&](double deviation) { return plot.bottom() - (deviation - low) / (high - low) * plot.height(); };

    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignHCenter, QStringLiteral("Отклонения, %"));
    // The legend: the two series and the refusals, right of the title.
    {
        const QString series[] = {QStringLiteral("отклонение периода"), QStringLiteral("отклонение длительности")};
        const QColor colours[] = {kPeriodColour, kDurationColour};
        const QString refused = QStringLiteral("отказ");
        // The legend is laid out from the right edge. Its total width (each series text plus 30,
        // the refusal text plus 18) is subtracted first, then the entries are drawn left to right
        // with the same advances.
        qreal x = area.right() - 10 - metrics.horizontalAdvance(refused) - 18;
        for (const QString& s : series) x -= metrics.horizontalAdvance(s) + 30;
        const qreal y = area.top() + line / 2;
        for (int i = 0; i < 2; ++i) {
            p.setPen(QPen(colours[i], 2));
            p.drawLine(QPointF(x, y), QPointF(x + 14, y));
            p.setPen(Qt::black);
            p.drawText(QRectF(x + 18, area.top(), metrics.horizontalAdvance(series[i]) + 4, line), Qt::AlignLeft,
                       series[i]);
            x += 18 + metrics.horizontalAdvance(series[i]) + 12;
        }
        p.fillRect(QRectF(x, area.top() + 2, 14, line - 4), QBrush(QColor(0xB0, 0xB0, 0xB0), Qt::BDiagPattern));
        p.drawText(QRectF(x + 18, area.top(), metrics.horizontalAdvance(refused) + 4, line), Qt::AlignLeft, refused);
    }
    // The grid at round values on both axes, labelled with their units.
    const QPen grid(QColor(0xE0, 0xE0, 0xE0), 1);
    for (double v : yTicks) {
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), yOf(v) - line / 2, left - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                   percent(v));
    }
    // Roughly one x label per 110 pixels, and at least two. The ticks are chosen in the display
    // unit and mapped back through the factor.
    const int xCount = std::max(2, static_cast<int>(plot.width() / 110));
    for (double v : RoundTicks(from_ / unitFactor_, to_ / unitFactor_, xCount)) {
        const qreal x = xOf(v * unitFactor_);
        p.setPen(grid);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(Qt::black);
        const QString text = QString::fromStdString(tirvalo::FormatRough(v)) +
                             (unitText_.isEmpty() ? QString() : QLatin1Char(' ') + unitText_);
        // Kept inside the picture at either end.
        const qreal half = metrics.horizontalAdvance(text) / 2 + 2;
        // A label near either end is shifted inward, so it stays whole inside the area.
        const qreal centre = std::clamp(x, area.left() + half, area.right() - half);
        p.drawText(QRectF(centre - half, plot.bottom() + 2, 2 * half, line), Qt::AlignHCenter, text);
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 2 + line, plot.width(), line), Qt::AlignHCenter, axisTitle_);

    // Refused stretches: hatched, so they read without colour.
    const qreal columnWidth = plot.width() / static_cast<qreal>(columns_.size());
    // Columns share the width equally. A refused column is hatched over its full height, half a
    // pixel wider so no gap shows between neighbours.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (!columns_[i].hasBytes)
            p.fillRect(QRectF(plot.left() + i * columnWidth, plot.top(), columnWidth + 0.5, plot.height()),
                       QBrush(QColor(0xB0, 0xB0, 0xB0), Qt::BDiagPattern));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(plot);
    // The zero line is drawn only when the range strictly spans zero.
    if (low < 0 && high > 0) p.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));

    // The duration first, so the period stays readable where they meet.
    const auto series = [&](const QColor& colour, double PlotColumn::*lowOf, double PlotColumn::*highOf,
                            bool PlotColumn::*has) {
        // The pen width follows the column width, between 1 and 2 pixels.
        p.setPen(QPen(colour, std::max<qreal>(1, std::min<qreal>(2, columnWidth))));
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const PlotColumn& c = columns_[i];
            if (!c.hasBytes || !(c.*has)) continue;
            const qreal x = plot.left() + (i + 0.5) * columnWidth;
            const qreal y1 = yOf(c.*lowOf), y2 = yOf(c.*highOf);
            // A range less than one pixel tall is drawn as a short horizontal dash across its
            // column, so it stays visible.
            if (std::fabs(y1 - y2) < 1)
                p.drawLine(QPointF(x - columnWidth / 2, y1), QPointF(x + columnWidth / 2, y1));
            else
                p.drawLine(QPointF(x, y1), QPointF(x, y2));
        }
    };
    series(kDurationColour, &PlotColumn::durationLow, &PlotColumn::durationHigh, &PlotColumn::hasDuration);
    series(kPeriodColour, &PlotColumn::low, &PlotColumn::high, &PlotColumn::hasBytes);

    // Each mark is a dashed line at its wanted value, with its text just above the plot on the
    // second header line.
    p.setPen(QPen(QColor(0xB0, 0x30, 0x00), 1.5, Qt::DashLine));
    for (const PlotMark& m : marks_) {
        const qreal x = xOf(m.wanted);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.drawText(QRectF(x + 3, plot.top() - line - 2, 80, line), Qt::AlignLeft, m.text);
    }
    p.restore();
}

// The fraction is 0 at the plot's left edge and 1 at its right edge. Pointing outside the data, or
// before any sweep, emits nothing.
void DeviationPlot::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (hasSweep() && data_.width() > 0 && data_.contains(at)) emit pointed((at.x() - data_.left()) / data_.width());
}

// A press reports its position the same way, so a click also points.
void DeviationPlot::mousePressEvent(QMouseEvent* event) { mouseMoveEvent(event); }

void DeviationPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The widget font is set on the painter, so the metrics in render match what is drawn.
    p.setFont(font());
    render(p, rect());
}

// The PNG is drawn by render at the widget's current size and font.
bool DeviationPlot::savePng(const QString& path, QString* reason) const {
    return SavePngPicture(
        path, size(), font(), [this](QPainter& p, const QRectF& area) { render(p, area); }, reason);
}

// The SVG is built in memory and written in one piece only when the painter began and ended
// without failure; either failure returns false without touching reason.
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
