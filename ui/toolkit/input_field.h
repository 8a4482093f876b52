#pragma once
// A single-line entry field that hands every typed character to its key
// handler before it handles the character itself.
#include <QLineEdit>
#include <functional>

class InputField : public QLineEdit {
    Q_OBJECT
public:
    // Gets the character by reference; setting it to QChar() discards it.
    // Returns false when the handler failed, which also discards it.
    using KeyHandler = std::function<bool(QChar& key)>;

    explicit InputField(QWidget* parent = nullptr);
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    // The characters a key event types, or an empty text for keys that only
    // edit or navigate (Delete, arrows, clipboard and undo shortcuts).
    static QString typedText(const QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    KeyHandler keyHandler_;
};
