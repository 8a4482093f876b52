/*
 * Paints a caller's drawing into a transparent image with twice the pixels at device pixel ratio
 * 2, so the painter draws in logical units while the PNG holds double resolution. For example, 300
 * x 200 becomes a 600 x 400 image.
 */
#include "png_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "saved_file.h"

QByteArray PngPicture(QSize size, const QFont& font, const std::function<void(QPainter&, const QRectF&)>& render) {
    QImage image(size * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    render(p, QRectF(QPointF(0, 0), QSizeF(size)));
    // The painter must end before the image is encoded.
    p.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return data;
}

bool SavePngPicture(const QString& path, QSize size, const QFont& font,
                    const std::function<void(QPainter&, const QRectF&)>& render, QString* reason) {
    const QByteArray data = PngPicture(size, font, render);
    if (data.isEmpty()) {
        if (reason) *reason = QStringLiteral("рисунок не удалось закодировать");
        return false;
    }
    return WriteWholeFile(path, data, reason);
}
