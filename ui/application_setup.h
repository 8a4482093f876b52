#pragma once
// What the program sets up before its window exists: the application icon
// and the decimal symbol of the user's regional settings.
void PrepareApplication();
