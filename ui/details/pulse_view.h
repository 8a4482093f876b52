#pragma once
// The pulses drawn to scale: a few periods of the rectangular wave, the
// duration and the period marked with their values. Vector drawing, so it
// is crisp at any scale factor and saves as PNG or SVG.
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>

class PulseView : public QWidget {
    Q_OBJECT
public:
    explicit PulseView(QWidget* parent = nullptr);

    // Seconds, with the texts to mark them by; a duration of zero or one not
    // shorter than the period is drawn as the output does it (never high, or
    // high all the time).
    void setPulse(double period, double duration, const QString& periodText, const QString& durationText);
    void clear();
    bool hasPulse() const { return period_ > 0; }

    // Where everything goes in an area, on one time scale: three periods
    // across, or the whole duration where it is longer. Each text is centred
    // over (duration) or under (period) its arrow, in its box.
    struct Drawing {
        QPolygonF wave;  // the output level over time; high is up
        QLineF axis;
        QLineF durationArrow, periodArrow;
        QRectF durationTextBox, periodTextBox;
    };
    Drawing drawing(const QRectF& area) const;

    // Draws into any painter: the widget, an image, an SVG file.
    void render(QPainter& painter, const QRectF& area, bool withTexts = true) const;
    bool savePng(const QString& path, QString* reason = nullptr) const;
    // The texts are written as one text element each, so that a label can
    // be found and edited whole (the painter splits text where the script
    // changes, as in "мкc" with its Latin c).
    bool saveSvg(const QString& path, QString* reason = nullptr) const;

    QSize sizeHint() const override { return {480, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double period_ = 0, duration_ = 0;
    QString periodText_, durationText_;
};
