#pragma once
// The pulses drawn to scale: a few periods of the rectangular wave, the
// duration and the period marked with their values. Vector drawing, so it
// is crisp at any scale factor and saves as PNG or SVG.
#include <QString>
#include <QWidget>

class PulseView : public QWidget {
    Q_OBJECT
public:
    explicit PulseView(QWidget* parent = nullptr);

    // Seconds, with the texts to mark them by; a duration of zero or one not
    // shorter than the period is drawn as it is (no pulse, or always high).
    void setPulse(double period, double duration, const QString& periodText, const QString& durationText);
    void clear();
    bool hasPulse() const { return period_ > 0; }

    // Draws into any painter: the widget, an image, an SVG file.
    void render(QPainter& painter, const QRectF& area) const;
    bool savePng(const QString& path) const;
    bool saveSvg(const QString& path) const;

    QSize sizeHint() const override { return {480, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double period_ = 0, duration_ = 0;
    QString periodText_, durationText_;
};
