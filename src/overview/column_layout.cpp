// The overview's column widths and the main window's state, position and size,
// kept in one layout file for all books; the reset button "S" restores the
// default widths.

#include "common/item_writer.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "overview/window_layout.h"
#include "platform/services.h"
#include "main_window/main_window.h"

#include <QFile>
#include <climits>
#include <cmath>

using namespace platform;

namespace {

// The two colours the reset button blinks between.
constexpr int weiß = 0xFFFFFF;
constexpr int grün = 0x00FF00;

// The current layout file. The older file name below is converted into it.
QString fensterdatei() { return zustand().datenpfad + QStringLiteral("/resizneu.dat"); }
QString fensterdateiAlt() { return zustand().datenpfad + QStringLiteral("/resiz.dat"); }

// Columns 5 to 9 are the optional ones. Column c uses switch zusatzfeldaktiv[c − 4].
bool optionaleSpalte(int c) { return c >= 5 && c <= 9; }

int fensterzustand(const QWidget& fenster)
{
    if (fenster.isMinimized()) return 1;
    if (fenster.isMaximized()) return 2;
    return 0;
}

void fensterzustandSetzen(QWidget& fenster, int wert)
{
    const Qt::WindowStates zustände[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    // Values outside 0 to 2 leave the state unchanged.
    if (wert >= 0 && wert <= 2) fenster.setWindowState(zustände[wert]);
}

// A value that fits a twips property; nullopt when it does not.
std::optional<int> ganzzahl(std::optional<double> wert)
{
    // A missing value or one beyond INT_MAX gives nullopt; others are rounded in the current
    // rounding mode.
    if (!wert || std::abs(*wert) > INT_MAX) return std::nullopt;
    return int(std::nearbyint(*wert));
}

// The layout is a convenience: a file that cannot be written is left as it was.
void stillSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    // Only Laufzeitfehler is swallowed.
    try {
        dateiErsetzen(pfad, inhalt);
    } catch (const Laufzeitfehler&) {
    }
}

// Sets the flag to 1 on construction and back to 0 on destruction, so it is cleared on every way
// out of resiz1, including an exception.
class Zurücksetzen {
public:
    explicit Zurücksetzen(int& flag) : m_flag(flag) { m_flag = 1; }
    ~Zurücksetzen() { m_flag = 0; }
    Zurücksetzen(const Zurücksetzen&) = delete;
    Zurücksetzen& operator=(const Zurücksetzen&) = delete;

private:
    int& m_flag;
};

} // namespace

void Form1::standardbreitenberechnen()
{
    const auto& z = zustand();
    standardbreiten = fensterlayout::standardbreiten(tab1.Width(), z.großeschrift != 0, z.zusatzfeldaktiv);
}

// Writes the 12 column widths, then the window state, left, top, height and width. Returns at once
// while resiz1 runs, so a layout that is being applied is not written back.
void Form1::resiz()
{
    if (resizaktiv == 1) return;
    const auto& z = zustand();
    std::array<int, 12> breiten{};
    for (int c = 0; c <= 11; ++c) {
        // A shown optional column dragged to zero stays at one twip, so reading keeps it narrow.
        if (optionaleSpalte(c) && tab1.ColWidth(c) == 0 && z.zusatzfeldaktiv[size_t(c - 4)] == 1)
            tab1.setColWidth(c, 1);
        breiten[size_t(c)] = tab1.ColWidth(c);
    }
    const fensterlayout::Fensterlage lage{fensterzustand(*this), double(Left()), double(Top()), double(Height()),
                                          double(Width())};
    stillSchreiben(fensterdatei(), fensterlayout::schreiben(breiten, lage));
}

void Form1::resiz1()
{
    if (resizaktiv == 1) return;
    const Zurücksetzen aktiv(resizaktiv);
    const auto& z = zustand();
    const bool groß = z.großeschrift != 0;
    standardbreitenberechnen();
    auto& bildschirm = *services().screen;
    // Screen size converted to twips at 15 twips per pixel.
    const int bildschirmbreite = bildschirm.widthPixels() * 15;
    const int bildschirmhöhe = bildschirm.heightPixels() * 15;
    const auto zentrieren = [&] {
        // Centres the window, placed 60 twips below the vertical middle.
        Move((bildschirmbreite - Width()) / 2, (bildschirmhöhe - Height()) / 2 + 60, Width(), Height());
    };

    if (dateifehlt(fensterdatei()) == 0) {
        QFile datei(fensterdatei());
        // A file that cannot be opened reads as -1 throughout.
        const QByteArray inhalt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
        // Index 0 to 11 are column widths, 12 the window state, then 13 left, 14 top, 15 height
        // and 16 width.
        const std::vector<std::optional<double>> werte = fensterlayout::lesen(inhalt);
        for (int c = 0; c <= 11; ++c) {
            const std::optional<int> x = ganzzahl(werte[size_t(c)]);
            if (x) tab1.setColWidth(c, *x);
            const int d = standardbreiten[size_t(c)];
            if (optionaleSpalte(c)) {
                // A switched-off optional column is hidden with width 0. A switched-on one stored
                // at 0 gets its default width.
                const int schalter = z.zusatzfeldaktiv[size_t(c - 4)];
                if (schalter == 0) tab1.setColWidth(c, 0);
                else if (schalter == 1 && tab1.ColWidth(c) == 0) tab1.setColWidth(c, d);
            }
            // Any column out of tolerance shows Picture5. A missing width is checked as -1.
            if (fensterlayout::außerhalbToleranz(c, x.value_or(-1), d, groß)) Picture5.setVisible(true);
        }
        if (const auto zustandswert = ganzzahl(werte[12])) fensterzustandSetzen(*this, *zustandswert);
        // In a minimized or maximized window, no stored position or size is applied.
        if (fensterzustand(*this) != 0) return;
        // Position and size come from the file only during load; later calls only set the widths
        // and may centre the window.
        const bool start = z.startphase == 1;
        const int links = ganzzahl(werte[13]).value_or(-1);
        if (links == -1) {
            zentrieren();
            if (start) return;
        } else if (start) {
            setLeft(links);
        }
        const std::optional<int> oben = ganzzahl(werte[14]);
        if (start && oben) setTop(*oben);
        const int höhe = ganzzahl(werte[15]).value_or(-1);
        // Stored sizes are capped at the screen. For example, a stored height of 20000 on a
        // 768-pixel-high screen becomes 11520.
        if (höhe != -1 && start) setHeight(std::min(höhe, bildschirmhöhe));
        const int breite = ganzzahl(werte[16]).value_or(-1);
        if (breite != -1 && start) setWidth(std::min(breite, bildschirmbreite));
        return;
    }
    // An old file is converted into the new one but not applied this time, so the widths stay as
    // they are.
    if (dateifehlt(fensterdateiAlt()) == 0) {
        QFile alt(fensterdateiAlt());
        if (alt.open(QIODevice::ReadOnly))
            stillSchreiben(fensterdatei(), fensterlayout::altesLayoutUmwandeln(alt.readAll()));
        return;
    }
    // With no layout file at all, the default widths apply and a normal window is centred.
    standardbreitenberechnen();
    for (int c = 0; c <= 11; ++c) tab1.setColWidth(c, standardbreiten[size_t(c)]);
    if (fensterzustand(*this) == 0) zentrieren();
}

void Form1::VBUSoftButton4_Click()
{
    standardbreitenberechnen();
    for (int c = 0; c <= 11; ++c) tab1.setColWidth(c, standardbreiten[size_t(c)]);
    // The default widths are written at once, and the tolerance warning is hidden.
    resiz();
    Picture5.setVisible(false);
}

void Form1::Timer4_Timer()
{
    ++blinkzähler;
    // Each tick swaps white and green. On the sixth tick the button ends white and the timer
    // stops. The counter is not reset here, and other colours are left alone.
    if (blinkzähler == 6) {
        VBUSoftButton4.setBackColor(weiß);
        Timer4.setInterval(0);
        return;
    }
    if (VBUSoftButton4.BackColor() == weiß) VBUSoftButton4.setBackColor(grün);
    else if (VBUSoftButton4.BackColor() == grün) VBUSoftButton4.setBackColor(weiß);
}
