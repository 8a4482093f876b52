#pragma once
// A drawing saved as PNG at twice its on-screen size, so that it stays
// sharp when printed.
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

bool SavePngPicture(const QString& path, QSize size, const QFont& font,
                    const std::function<void(QPainter&, const QRectF&)>& render);
