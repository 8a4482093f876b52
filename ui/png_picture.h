#pragma once
// A drawing saved as PNG at twice its on-screen size, so that it stays
// sharp when printed.
#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// The PNG file's bytes; empty where the image cannot be encoded.
QByteArray PngPicture(QSize size, const QFont& font, const std::function<void(QPainter&, const QRectF&)>& render);

// Written whole or not at all; *reason gets the system's words on failure.
bool SavePngPicture(const QString& path, QSize size, const QFont& font,
                    const std::function<void(QPainter&, const QRectF&)>& render, QString* reason = nullptr);
