#pragma once
// A button pressed by a click, or by Enter or Space while it has the focus;
// never the window's default button.
#include <QPushButton>

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
