#pragma once
// A read-only result field: selectable and copyable, still a tab stop.
#include <QLineEdit>

class OutputField : public QLineEdit {
    Q_OBJECT
    // False for fields whose text is not selected when entered by keyboard.
    Q_PROPERTY(bool selectOnEntry READ selectOnEntry WRITE setSelectOnEntry)
public:
    explicit OutputField(QWidget* parent = nullptr);
    bool selectOnEntry() const { return selectOnEntry_; }
    void setSelectOnEntry(bool on) { selectOnEntry_ = on; }
    // Added below the standard menu (which keeps Copy).
    void setExtraMenuActions(QList<QAction*> actions) { extraMenuActions_ = std::move(actions); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool selectOnEntry_ = true;
    QList<QAction*> extraMenuActions_;
};
