#pragma once
// The relative period and duration deviations of a sweep, one
// vertical stroke per column from the least to the largest deviation of the
// rows that fall in it, the prescaler changes as dashed lines and refused
// stretches shaded. Vector drawing, crisp at any scale factor; saves as PNG
// or SVG like the pulse picture.
#include <QString>
#include <QWidget>
#include <vector>

struct PlotColumn {
    double wanted;                             // the first wanted value of the column
    double low, high;                          // relative deviation, least and largest, in %
    bool hasBytes = false;                     // false: every sampled row was refused
    double durationLow = 0, durationHigh = 0;  // the same for the duration
    bool hasDuration = false;                  // false: no relative duration deviation
};

// Round values (1, 2 or 5 times a power of ten) from low to high, about
// `count` of them: where the grid lines and tick labels go.
std::vector<double> RoundTicks(double low, double high, int count);

struct PlotMark {
    double wanted;
    QString text;  // "1:4"
};

class DeviationPlot : public QWidget {
    Q_OBJECT
public:
    explicit DeviationPlot(QWidget* parent = nullptr);

    // from and to are the wanted values at either end, texts as shown.
    void setSweep(double from, double to, const QString& fromText, const QString& toText, const QString& axisTitle,
                  std::vector<PlotColumn> columns, std::vector<PlotMark> marks, const QString& description);
    void clear();
    // The wanted axis' ticks are in this unit: value / factor, then its name.
    void setAxisUnit(double factor, const QString& unit);
    bool hasSweep() const { return !columns_.empty(); }

    void render(QPainter& painter, const QRectF& area) const;
    bool savePng(const QString& path, QString* reason = nullptr) const;
    bool saveSvg(const QString& path, QString* reason = nullptr) const;

    QSize sizeHint() const override { return {640, 200}; }
    QSize minimumSizeHint() const override { return {320, 90}; }

signals:
    // The pointer is over the data at this fraction of the range, 0..1.
    void pointed(double fraction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double from_ = 0, to_ = 0;
    QString fromText_, toText_, axisTitle_;
    double unitFactor_ = 1;
    QString unitText_;
    std::vector<PlotColumn> columns_;
    std::vector<PlotMark> marks_;
    mutable QRectF data_;  // where the data was last drawn on screen
};
