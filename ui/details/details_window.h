#pragma once
// "Подробности расчёта": what the bytes of the last calculation really give
// beside what was wanted, the pulses drawn, the bytes to copy, and a decoder
// for bytes found in a device. A separate, non-modal window.
#include <QWidget>
#include <optional>
#include <string>

#include "calculation_record.h"
#include "evaluation.h"
#include "ui_details_window.h"

class DetailsWindow : public QWidget, public Ui::DetailsWindow {
    Q_OBJECT
public:
    explicit DetailsWindow(QWidget* parent = nullptr);

    // The whole content where the screen has room for it; otherwise the
    // screen's available height, with the content scrolling.
    QSize sizeHint() const override;

    void showCalculation(const CalculationRecord& record);
    const std::optional<CalculationRecord>& shown() const { return shown_; }

    // Reads the decode fields and shows what they set, or what is wrong.
    void decode();

signals:
    // «Подбор параметров…»: the main window opens the planning window.
    void planningRequested();

private:
    void showTiming(const tirvalo::CaseResult& c);
    // FrequencyFieldNote for the case shown, or empty.
    QString frequencyNote() const;
    void showBytes(const tirvalo::BytesOutcome& o);
    void showNearest(const tirvalo::CaseResult& c);
    void sheetAsked(bool print);
    void copy(const std::string& text);
    void savePicture(bool svg);
    void decodeFailed(QWidget* field, const QString& message);
    void revealDecodeOutcome();

    std::optional<CalculationRecord> shown_;
    std::optional<tirvalo::CaseInput> input_;
    std::optional<tirvalo::CaseResult> result_;
};
