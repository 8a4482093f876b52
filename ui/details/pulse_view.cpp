#include "pulse_view.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>

namespace {

constexpr int kPeriods = 3;

void Arrow(QPainter& p, QPointF from, QPointF to, const QString& text, bool textAbove) {
    p.drawLine(from, to);
    const qreal head = 5;
    for (const auto& [tip, sign] : {std::pair{from, 1.0}, std::pair{to, -1.0}}) {
        p.drawLine(tip, tip + QPointF(sign * head, -head / 2));
        p.drawLine(tip, tip + QPointF(sign * head, head / 2));
    }
    const QRectF box(std::min(from.x(), to.x()) - 60, textAbove ? from.y() - 20 : from.y() + 2,
                     std::fabs(to.x() - from.x()) + 120, 18);
    p.drawText(box, Qt::AlignHCenter | (textAbove ? Qt::AlignBottom : Qt::AlignTop), text);
}

}  // namespace

PulseView::PulseView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Рисунок импульсов"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PulseView::setPulse(double period, double duration, const QString& periodText, const QString& durationText) {
    period_ = period;
    duration_ = duration;
    periodText_ = periodText;
    durationText_ = durationText;
    setAccessibleDescription(QStringLiteral("Импульсы: период %1, длительность %2").arg(periodText, durationText));
    update();
}

void PulseView::clear() {
    period_ = duration_ = 0;
    setAccessibleDescription(QString());
    update();
}

void PulseView::render(QPainter& p, const QRectF& area) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    if (period_ <= 0) {
        p.restore();
        return;
    }
    const QRectF plot = area.adjusted(20, 34, -20, -42);
    const qreal periodWidth = plot.width() / kPeriods;
    const qreal high = plot.top(), low = plot.bottom();
    const qreal pulseWidth = periodWidth * std::clamp(duration_ / period_, 0.0, 1.0);

    QPainterPath wave(QPointF(plot.left(), pulseWidth > 0 ? high : low));
    for (int k = 0; k < kPeriods; ++k) {
        const qreal start = plot.left() + k * periodWidth;
        if (pulseWidth > 0) {
            wave.lineTo(start, high);
            wave.lineTo(start + pulseWidth, high);
            wave.lineTo(start + pulseWidth, low);
        }
        wave.lineTo(start + periodWidth, low);
    }
    p.setPen(QPen(QColor(0x1E, 0x4F, 0xB4), 2));
    p.drawPath(wave);

    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(plot.left(), low), QPointF(plot.right(), low));
    Arrow(p, QPointF(plot.left(), high - 8), QPointF(plot.left() + std::max<qreal>(pulseWidth, 1), high - 8),
          durationText_, true);
    Arrow(p, QPointF(plot.left(), low + 14), QPointF(plot.left() + periodWidth, low + 14), periodText_, false);
    p.restore();
}

void PulseView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    render(p, rect());
}

bool PulseView::savePng(const QString& path) const {
    // Twice the widget's size, so the picture stays sharp when printed.
    QImage image(size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    QPainter p(&image);
    p.setFont(font());
    render(p, QRectF(QPointF(0, 0), QSizeF(size())));
    p.end();
    return image.save(path, "PNG");
}

bool PulseView::saveSvg(const QString& path) const {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size());
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setTitle(QStringLiteral("Импульсы"));
    svg.setDescription(accessibleDescription());
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.setFont(font());
    render(p, QRectF(QPointF(0, 0), QSizeF(size())));
    return p.end();
}
