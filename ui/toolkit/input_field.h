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

    // What a key press is to a field: an editing or navigation key that the
    // field handles itself (Delete, arrows, clipboard and undo shortcuts),
    // characters typed for the key handler, or nothing at all (a character
    // key with Alt or Meta, or with Ctrl where it gives no control
    // character: no text, no handler).
    enum class KeyKind { Editing, Typed, Inert };
    static KeyKind kindOf(const QKeyEvent* event);
    // The characters a Typed key press hands to the handler.
    static QString typedText(const QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    KeyHandler keyHandler_;
};
