#pragma once
// An editable drop-down of units. No item is selected until the user picks
// or types one; the text part may show a text of its own meanwhile.
#include <QComboBox>

class UnitSelector : public QComboBox {
    Q_OBJECT
    // What the text part shows while no item is selected at start.
    Q_PROPERTY(QString initialText READ initialText WRITE setInitialText)
public:
    explicit UnitSelector(QWidget* parent = nullptr);

    QString initialText() const { return initialText_; }
    void setInitialText(const QString& text) { initialText_ = text; }

    // No item selected, the initial text shown. Call once the items exist.
    void showInitialState();
    // Selects an item and always shows its text.
    void selectItem(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void takeOverLineEdit();
    bool completeWith(QChar typed);
    void backspace();

    QString initialText_;
};
