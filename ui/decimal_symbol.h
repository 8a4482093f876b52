#pragma once
// Hands the decimal symbol of the user's regional settings to the
// calculation; "." where it is not a single character.
namespace DecimalSymbol {
void ReadFromSystem();
}
