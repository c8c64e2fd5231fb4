#pragma once
// Fonts by the names and point sizes the windows were laid out for. Each name
// is drawn in an installed family with the same (or the closest) metrics, at
// the pixel size the point size has at the twips scale (96 pixels an inch),
// so text takes the room the twip layouts give it whatever the desktop's font
// settings are.

#include <QFont>
#include <QString>

namespace platform {

inline const QString standardFontName = QStringLiteral("MS Sans Serif");
constexpr double standardFontSize = 8.25;

// Installed family that draws `name` ("Arial" -> "Liberation Sans").
QString installedFamily(const QString& name);
// Pixel height of the em at the twips scale: 8.25 pt -> 11 px.
int pointsToPixels(double points);
QFont vbFont(const QString& name, double points);

// The application's default font (message boxes, menus, dialogs) becomes the
// standard control font.
void installStandardFont();
// Loads Qt's German translations of its own dialogs and context menus.
// False when the translation files are not installed.
bool installGermanQtTranslations();

} // namespace platform
