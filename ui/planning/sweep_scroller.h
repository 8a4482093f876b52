#pragma once
// Scrolls a table over a SweepModel's window along the whole sweep: a
// scroll bar of its own counts the sweep's rows, the table's own one (kept
// hidden while the sweep is longer than the window) the window's. As the
// view nears an end of the window, the window moves on; Ctrl+Home and
// Ctrl+End go to the sweep's ends.
#include <QObject>
#include <cstdint>

class QScrollBar;
class QTableView;
class SweepModel;

class SweepScroller : public QObject {
    Q_OBJECT
public:
    // `bar` stands beside `table`; neither is owned.
    SweepScroller(QTableView* table, SweepModel* model, QScrollBar* bar, QObject* parent = nullptr);

    // Sweep row k's index, scrolled into view.
    QModelIndex scrollToRow(std::uint64_t k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sweepReset();
    void barMoved(int top);
    void tableScrolled();
    void recentre();
    void showTop();

    QTableView* table_;
    SweepModel* model_;
    QScrollBar* bar_;
    bool windowed_ = false;
    bool syncing_ = false;
    bool recentrePending_ = false;
};
