#pragma once
// "Подробности расчёта": what the bytes of the last calculation really give
// beside what was wanted, the pulses drawn, the bytes to copy, and a decoder
// for bytes found in a device. A separate, non-modal window.
#include <QWidget>
#include <optional>
#include <string>

#include "calculation_record.h"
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

private:
    void showTiming(const CalculationRecord& r);
    void showBytes(const tirvalo::TimerSettings& s);
    void copy(const std::string& text);
    void savePicture(bool svg);
    void decodeFailed(QWidget* field, const QString& message);
    void revealDecodeOutcome();

    std::optional<CalculationRecord> shown_;
};
