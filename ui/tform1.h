#pragma once
// The main window. Its members are the controls under their designer names
// and the event handlers; all state is what the controls show.
//
//   Edit10 + ComboBox1   clock frequency and its unit (МГц, кГц, Гц)
//   Edit11 + ComboBox2   pulse period and its unit (мкс, мс, с)
//   Edit13 + ComboBox4   pulse frequency and its unit, the period's reciprocal
//   Edit12 + ComboBox3   pulse duration and its unit
//   Edit14               duty ratio, period / duration
//   CheckBox1, CheckBox2 erase and write the controller's EEPROM
//   Edit19               prescaler, "1:4"
//   Edit1, Edit4, Edit7  byte 1 (control byte) in bin, dec, hex
//   Edit2, Edit5, Edit8  byte 2 (period byte)
//   Edit3, Edit6, Edit9  byte 3 (duration byte)
//   Edit16 + Edit17      duration step and its unit
//   Edit15 + Edit18      longest period and its unit
#include <QPointer>
#include <QWidget>
#include <optional>

#include "details/calculation_record.h"
#include "ui_tform1.h"

class QAction;
class DetailsWindow;
class PlanningWindow;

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

    // Every field the Calculate command writes, in one fixed order.
    QList<QLineEdit*> calculatedFields() const {
        return {Edit19, Edit1, Edit4, Edit7, Edit2, Edit5, Edit8, Edit3, Edit6, Edit9, Edit15, Edit18, Edit16, Edit17};
    }

    // The details window, made and shown on request (Ctrl+I).
    DetailsWindow* showDetails();
    // The planning window, likewise (Ctrl+R).
    PlanningWindow* showPlanning();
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
    QPointer<PlanningWindow> planning_;
    QAction* detailsAction_ = nullptr;
    QAction* planningAction_ = nullptr;
    QAction* copyBytesAction_ = nullptr;
    void connectHandlers();
};

// The one main window, set before its controls are created.
extern TForm1* Form1;

// Rewrites the duty ratio from the period and duration fields.
void UpdateDutyRatio();
