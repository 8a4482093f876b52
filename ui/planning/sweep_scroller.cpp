#include "sweep_scroller.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "sweep_model.h"

SweepScroller::SweepScroller(QTableView* table, SweepModel* model, QScrollBar* bar, QObject* parent)
    : QObject(parent), table_(table), model_(model), bar_(bar) {
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->hide();
    connect(model_, &QAbstractItemModel::modelReset, this, &SweepScroller::sweepReset);
    QScrollBar* own = table_->verticalScrollBar();
    connect(own, &QScrollBar::valueChanged, this, &SweepScroller::tableScrolled);
    connect(own, &QScrollBar::rangeChanged, this, &SweepScroller::showTop);
    connect(bar_, &QScrollBar::valueChanged, this, &SweepScroller::barMoved);
    table_->installEventFilter(this);
}

void SweepScroller::sweepReset() {
    windowed_ = model_->sweepRows() > static_cast<std::uint64_t>(model_->rowCount());
    table_->setVerticalScrollBarPolicy(windowed_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    bar_->setVisible(windowed_);
    showTop();
}

// The sweep's bar shows the sweep row at the top of the view; its range
// ends where the view's own does, at the last page.
void SweepScroller::showTop() {
    if (!windowed_) return;
    const QScrollBar* own = table_->verticalScrollBar();
    const std::uint64_t tail = static_cast<std::uint64_t>(model_->rowCount() - own->maximum());
    syncing_ = true;
    // At most 10^9 rows: within an int.
    bar_->setRange(0, static_cast<int>(model_->sweepRows() - tail));
    bar_->setPageStep(std::max(1, own->pageStep()));
    bar_->setSingleStep(1);
    bar_->setValue(static_cast<int>(model_->firstRow() + static_cast<std::uint64_t>(own->value())));
    syncing_ = false;
}

void SweepScroller::barMoved(int top) {
    if (syncing_) return;
    QScrollBar* own = table_->verticalScrollBar();
    const std::uint64_t k = static_cast<std::uint64_t>(top);
    const std::uint64_t rows = static_cast<std::uint64_t>(model_->rowCount());
    if (k < model_->firstRow() || k - model_->firstRow() > static_cast<std::uint64_t>(own->maximum()))
        model_->moveWindow(k > rows / 2 ? k - rows / 2 : 0);
    syncing_ = true;
    own->setValue(static_cast<int>(k - model_->firstRow()));
    syncing_ = false;
}

void SweepScroller::tableScrolled() {
    if (syncing_) return;
    showTop();
    // Moved later, outside whatever the view is in the middle of.
    if (!recentrePending_) {
        recentrePending_ = true;
        QTimer::singleShot(0, this, &SweepScroller::recentre);
    }
}

// Within a quarter window of an end that is not the sweep's: the window
// moves to have the view in its middle.
void SweepScroller::recentre() {
    recentrePending_ = false;
    QScrollBar* own = table_->verticalScrollBar();
    const int rows = model_->rowCount(), top = own->value();
    const bool nearStart = top < rows / 4 && model_->firstRow() > 0;
    const bool nearEnd =
        top > own->maximum() - rows / 4 && model_->firstRow() + static_cast<std::uint64_t>(rows) < model_->sweepRows();
    if (!nearStart && !nearEnd) return;
    const std::uint64_t k = model_->firstRow() + static_cast<std::uint64_t>(top);
    model_->moveWindow(k > static_cast<std::uint64_t>(rows / 2) ? k - static_cast<std::uint64_t>(rows / 2) : 0);
    syncing_ = true;
    own->setValue(static_cast<int>(k - model_->firstRow()));
    syncing_ = false;
    showTop();
}

QModelIndex SweepScroller::scrollToRow(std::uint64_t k) {
    const QModelIndex index = model_->reveal(k);
    if (index.isValid()) table_->scrollTo(index);
    return index;
}

bool SweepScroller::eventFilter(QObject* watched, QEvent* event) {
    // The window goes to the sweep's end first; the view then moves to its
    // own end as ever, which is the sweep's.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool end = key->key() == Qt::Key_End, home = key->key() == Qt::Key_Home;
        if ((key->modifiers() & Qt::ControlModifier) && (end || home) && table_->selectionModel()) {
            const int column = std::max(0, table_->currentIndex().column());
            model_->moveWindow(end ? model_->sweepRows() : 0);
            // A current row left behind by the window is none: the view
            // would go to its first row instead.
            if (!table_->currentIndex().isValid())
                table_->selectionModel()->setCurrentIndex(model_->index(end ? 0 : model_->rowCount() - 1, column),
                                                          QItemSelectionModel::NoUpdate);
        }
    }
    return QObject::eventFilter(watched, event);
}
