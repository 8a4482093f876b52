#pragma once
// The main window. Its members are the controls under their designer names
// and the event handlers; all state is what the controls show.
#include <QPointer>
#include <QWidget>
#include <optional>

#include "details/calculation_record.h"
#include "ui_tform1.h"

class QAction;
class DetailsWindow;

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click(QObject* Sender);
    void Edit11KeyPress(QObject* Sender, QChar& Key);
    void Edit12KeyPress(QObject* Sender, QChar& Key);
    void Edit10KeyPress(QObject* Sender, QChar& Key);
    void Edit13KeyPress(QObject* Sender, QChar& Key);
    void Label22Click(QObject* Sender);

    // The details window, made and shown on request (Ctrl+I).
    DetailsWindow* showDetails();
    void copyControllerBytes();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyFonts();
    void keepOnScreen();
    void setUpDetailsActions();
    // Called by the Calculate command after it has written every result.
    void recordCalculation(const CalculationRecord& record);

    std::optional<CalculationRecord> lastCalculation_;
    QPointer<DetailsWindow> details_;
    QAction* detailsAction_ = nullptr;
    QAction* copyBytesAction_ = nullptr;
    void connectHandlers();
};

// The one main window, set before its controls are created.
extern TForm1* Form1;

// Rewrites the duty ratio from the period and duration fields.
void UpdateDutyRatio();
