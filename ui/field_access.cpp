#include "field_access.h"

#include "number_text.h"

namespace Fields {

double Number(const QLineEdit* field) { return tirvalo::ParseNumber(field->text().toStdString()); }

void SetText(QLineEdit* field, const std::string& utf8) {
    field->setText(QString::fromStdString(utf8));
    field->setCursorPosition(0);  // a long number shows its leading digits
}

int UnitPosition(const UnitSelector* selector) { return tirvalo::UnitFromSelection(selector->currentIndex()); }

}  // namespace Fields
