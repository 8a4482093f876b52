#pragma once
// What the program sets up before its window exists: the application icon
// and the decimal symbol of the user's regional settings.
void PrepareApplication();

// The icon lives in a static library: its resource is registered here,
// once, by whatever needs it first.
void RegisterResources();

// Qt's own Russian texts (context menus, standard buttons), whatever the
// locale: every text the user sees is Russian.
void LoadStandardTranslations();
