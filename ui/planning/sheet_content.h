#pragma once
// The settings sheet's texts for one evaluated case.
#include <QStringList>

#include "evaluation.h"
#include "settings_sheet.h"

// in and result are one evaluation; tolerance holds the band's lines, or
// nothing where no tolerance was given; frequencyNote, where not empty,
// goes first among the warnings (FrequencyFieldNote).
SheetContent SheetFor(const tirvalo::CaseInput& in, const tirvalo::CaseResult& result,
                      const QStringList& tolerance = {}, const QString& frequencyNote = {});

// The warnings in words a person acts on: the one about a step missed by
// truncation names the bytes and what each gives.
QStringList WarningTexts(const tirvalo::CaseResult& result);
