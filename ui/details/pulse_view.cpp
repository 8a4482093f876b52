/*
 * Draws the pulse train to scale and saves it as PNG or SVG. setPulse stores the period, the
 * duration and their texts; drawing works out every line and text box on one time scale for a
 * given area. render paints that drawing into any painter, and the widget's paint event, savePng
 * and saveSvg all go through it. saveSvg renders without texts and then writes each text as its
 * own element before the closing tag.
 */
#include "pulse_view.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "png_picture.h"
#include "saved_file.h"

namespace {

// The number of periods the plot spans, unless the duration is longer.
constexpr int kPeriods = 3;
constexpr Qt::Alignment kAboveArrow = Qt::AlignHCenter | Qt::AlignBottom;
constexpr Qt::Alignment kUnderArrow = Qt::AlignHCenter | Qt::AlignTop;

void Arrow(QPainter& p, const QLineF& line) {
    p.drawLine(line);
    const qreal head = 5;
    // Each end gets two strokes 5 px long and 2.5 px off the line; the head at p1 opens to the
    // right and the head at p2 to the left, so p1 is taken as the left end.
    for (const auto& [tip, sign] : {std::pair{line.p1(), 1.0}, std::pair{line.p2(), -1.0}}) {
        p.drawLine(tip, tip + QPointF(sign * head, -head / 2));
        p.drawLine(tip, tip + QPointF(sign * head, head / 2));
    }
}

// The text's box beside an arrow, wider than the arrow so that a short one
// still has room for its value.
QRectF TextBox(const QLineF& arrow, bool above) {
    // Reaches 60 px past each end of the arrow and is 18 px high, with a 2 px gap from the arrow;
    // an arrow from x 20 to 80 gets a box from -40 to 140.
    return {arrow.x1() - 60, above ? arrow.y1() - 20 : arrow.y1() + 2, arrow.dx() + 120, 18};
}

QString SvgText(const QString& text, const QRectF& box, Qt::Alignment align, const QFont& font, qreal pixels) {
    const QFontMetricsF metrics(font);
    // SVG places text by its baseline, so it is moved up by the descent from the bottom of the
    // box, or down by the ascent from its top.
    const qreal baseline = align & Qt::AlignBottom ? box.bottom() - metrics.descent() : box.top() + metrics.ascent();
    return QStringLiteral(
               "<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-family=\"%3\" font-size=\"%4px\" "
               "font-weight=\"%5\" fill=\"#000000\" xml:space=\"preserve\">%6</text>\n")
        .arg(QString::number(box.center().x()), QString::number(baseline), font.family().toHtmlEscaped(),
             QString::number(pixels), QString::number(font.weight()), text.toHtmlEscaped());
}

}  // namespace

PulseView::PulseView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Рисунок импульсов"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PulseView::setPulse(double period, double duration, const QString& periodText, const QString& durationText) {
    period_ = period;
    // A period of zero or less leaves hasPulse false and draws nothing.
    duration_ = duration;
    periodText_ = periodText;
    durationText_ = durationText;
    setAccessibleDescription(QStringLiteral("Импульсы: период %1, длительность %2").arg(periodText, durationText));
    // Schedules a repaint with the new values.
    update();
}

void PulseView::clear() {
    // The texts stay set, but with no period nothing draws them.
    period_ = duration_ = 0;
    setAccessibleDescription(QString());
    update();
}

PulseView::Drawing PulseView::drawing(const QRectF& area) const {
    Drawing d;
    // With no period the drawing is left empty.
    if (period_ <= 0) return d;
    // The margins leave 34 px on top for the duration text and 42 px below for the period arrow
    // and its text.
    const QRectF plot = area.adjusted(20, 34, -20, -42);
    const qreal high = plot.top(), low = plot.bottom();
    // For a 1 ms period, a 0.4 ms duration and a 440 px plot, shown is 3 ms, a period is about
    // 146.7 px and a pulse about 58.7 px.
    const double shown = std::max(kPeriods * period_, duration_);  // seconds across the plot
    const qreal periodWidth = plot.width() * (period_ / shown);
    // A negative duration is drawn as zero.
    const qreal pulseWidth = plot.width() * (std::max(duration_, 0.0) / shown);

    if (duration_ >= period_) {
        // The output never falls: high the whole period, period after period.
        d.wave << QPointF(plot.left(), high) << QPointF(plot.right(), high);
    } else {
        d.wave << QPointF(plot.left(), pulseWidth > 0 ? high : low);
        // The 0.5 px slack keeps rounding in the sum from starting a sliver of a period at the
        // right edge; the last period is cut off at the edge.
        for (qreal start = plot.left(); start < plot.right() - 0.5; start += periodWidth) {
            const qreal end = std::min(start + periodWidth, plot.right());
            if (pulseWidth > 0)
                d.wave << QPointF(start, high) << QPointF(start + pulseWidth, high) << QPointF(start + pulseWidth, low);
            d.wave << QPointF(end, low);
        }
    }
    d.axis = QLineF(plot.left(), low, plot.right(), low);
    // Each arrow is at least 1 px long, so a zero duration still has one; the duration arrow sits
    // 8 px above the high level and the period arrow 14 px below the axis.
    d.durationArrow = QLineF(plot.left(), high - 8, plot.left() + std::max<qreal>(pulseWidth, 1), high - 8);
    d.periodArrow = QLineF(plot.left(), low + 14, plot.left() + std::max<qreal>(periodWidth, 1), low + 14);
    d.durationTextBox = TextBox(d.durationArrow, true);
    d.periodTextBox = TextBox(d.periodArrow, false);
    return d;
}

void PulseView::render(QPainter& p, const QRectF& area, bool withTexts) const {
    // Saving and restoring the painter keeps its state as the caller had it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The background is white even with no pulse, so a saved picture is never transparent.
    p.fillRect(area, Qt::white);
    if (period_ <= 0) {
        p.restore();
        return;
    }
    const Drawing d = drawing(area);
    p.setPen(QPen(QColor(0x1E, 0x4F, 0xB4), 2));
    p.drawPolyline(d.wave);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(d.axis);
    Arrow(p, d.durationArrow);
    Arrow(p, d.periodArrow);
    // saveSvg passes false and writes the texts itself.
    if (withTexts) {
        p.drawText(d.durationTextBox, kAboveArrow, durationText_);
        p.drawText(d.periodTextBox, kUnderArrow, periodText_);
    }
    p.restore();
}

void PulseView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The painter draws with the widget's own font, the same font saveSvg sizes its texts by.
    p.setFont(font());
    render(p, rect());
}

bool PulseView::savePng(const QString& path, QString* reason) const {
    // The image has the widget's size and font, and render fills it through the callback.
    return SavePngPicture(
        path, size(), font(), [this](QPainter& p, const QRectF& area) { render(p, area); }, reason);
}

bool PulseView::saveSvg(const QString& path, QString* reason) const {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size());
    // A view box the size of the widget keeps the SVG's coordinates the same as those drawing
    // works out for the area.
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setTitle(QStringLiteral("Импульсы"));
    svg.setDescription(accessibleDescription());
    QPainter p;
    if (!p.begin(&svg)) return false;
    const QRectF area(QPointF(0, 0), QSizeF(size()));
    render(p, area, false);
    if (!p.end()) return false;
    // The texts go last, in the picture's own coordinates.
    QByteArray text = buffer.data();
    // The texts are inserted before the closing tag; without that tag nothing is written.
    const int end = text.lastIndexOf("</svg>");
    if (end < 0) return false;
    const Drawing d = drawing(area);
    const QFont f = font();
    // Point sizes become pixels at the logical DPI, 72 points to the inch: 9 pt at 96 DPI gives 12
    // px.
    const qreal pixels = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * logicalDpiY() / 72.0;
    if (hasPulse())
        text.insert(end, (SvgText(durationText_, d.durationTextBox, kAboveArrow, f, pixels) +
                          SvgText(periodText_, d.periodTextBox, kUnderArrow, f, pixels))
                             .toUtf8());
    return WriteWholeFile(path, text, reason);
}
