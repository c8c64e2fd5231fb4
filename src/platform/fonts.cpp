#include "platform/fonts.h"

#include "platform/twips.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct FontMapping {
    const char* name;
    const char* family;
};

// Liberation Sans/Serif/Mono share the advance widths of the fonts they stand
// in for; the bitmap fonts of old dialogs are closest to Liberation Sans too.
// DejaVu Sans is the wide Verdana-like family.
const FontMapping mappings[] = {
    {"ms sans serif", "Liberation Sans"},
    {"ms sansserif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"small fonts", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"segoe ui", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"verdana", "DejaVu Sans"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},
    {"terminal", "Liberation Mono"},
    {"lucida console", "Liberation Mono"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
};

} // namespace

QString installedFamily(const QString& name)
{
    const QString key = name.trimmed().toLower();
    for (const auto& m : mappings)
        if (key == QLatin1String(m.name)) return QString::fromLatin1(m.family);
    return name;
}

int pointsToPixels(double points)
{
    // A point is 20 twips.
    constexpr double pixelsPerPoint = 20.0 / twipsPerPixel;
    return std::max(1, int(std::lround(points * pixelsPerPoint)));
}

QFont vbFont(const QString& name, double points)
{
    QFont f(installedFamily(name));
    f.setPixelSize(pointsToPixels(points));
    // Whole-pixel advances, as the layouts' fonts had on the desktop they were made for.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void installStandardFont() { QApplication::setFont(vbFont(standardFontName, standardFontSize)); }

bool installGermanQtTranslations()
{
    auto* qtbase = new QTranslator(qApp);
    if (!qtbase->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtbase;
        return false;
    }
    QCoreApplication::installTranslator(qtbase);
    return true;
}

} // namespace platform
