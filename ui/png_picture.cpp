#include "png_picture.h"

#include <QImage>
#include <QPainter>

bool SavePngPicture(const QString& path, QSize size, const QFont& font,
                    const std::function<void(QPainter&, const QRectF&)>& render) {
    QImage image(size * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    render(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return image.save(path, "PNG");
}
