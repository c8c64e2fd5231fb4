/*
 * Writes and reads the main window's layout file with ItemWriter and ItemReader: twelve column
 * widths, the window state, and four position and size values. Default widths come from the grid
 * width, the font size and the optional columns. außerhalbToleranz compares stored widths with
 * those defaults. Files with 13 values are converted to the newer layout by inserting two zeros.
 */
#include "overview/window_layout.h"

#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/runtime_error.h"

#include <algorithm>
#include <cmath>

namespace fensterlayout {

namespace {

int gerundet(double wert) { return int(std::nearbyint(wert)); }

// Values as the layout file holds them: whole twips as integers, others as written.
void zahlSchreiben(ItemWriter& w, double wert)
{
    // A whole number beyond 64 bits (from a damaged earlier file) is no integer to write.
    if (wert == std::floor(wert) && std::fabs(wert) < 9.2e18) {
        w.zahl(qint64(wert));
        return;
    }
    // Other values are written with up to 7 significant digits, a leading blank when not negative,
    // and a trailing blank.
    QString text = QString::number(wert, 'g', 7);
    if (wert >= 0) text.prepend(QLatin1Char(' '));
    w.text(text + QLatin1Char(' '));
}

std::vector<std::optional<double>> werteLesen(const QByteArray& inhalt, int anzahl)
{
    std::vector<std::optional<double>> werte;
    ItemReader leser(inhalt);
    for (int i = 0; i < anzahl; ++i) {
        QString text;
        try {
            // A read error counts as the end of the data: that position reads -1 and the loop goes
            // on, so the result always holds `anzahl` entries.
            text = leser.text();
        } catch (const Laufzeitfehler&) {
            werte.emplace_back(-1.0); // past the end
            continue;
        }
        bool ok = false;
        const double wert = text.trimmed().toDouble(&ok);
        // Non-numbers, infinities and NaN become nullopt.
        if (ok && std::isfinite(wert)) werte.emplace_back(wert);
        else werte.emplace_back(std::nullopt);
    }
    return werte;
}

} // namespace

std::array<int, 12> standardbreiten(double gitterbreite, bool groß, const std::array<int, 7>& aktiv)
{
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += aktiv[size_t(k)] == 1 ? 1 : 0;
    std::array<int, 12> d{};
    d[0] = groß ? 810 : 735;
    d[2] = groß ? 1005 : 795;
    d[9] = aktiv[5] == 1 ? (groß ? 1395 : 1125) : 0;
    d[10] = groß ? 1380 : 1125;
    // The width left after columns 0, 2, 9 and 10 is split into n + 2 shares. For example, with
    // width 9000, the small font and all five active, 5220 / 7 rounds to 746, and column 4 gets
    // 9000 - 7805 = 1195. Columns 1 and 11 stay 0.
    const int anteil = gerundet((gitterbreite - (d[0] + d[2] + d[9] + d[10])) / (n + 2));
    d[3] = anteil;
    // Columns 5 to 8 follow switches 1 to 4.
    for (int c = 5; c <= 8; ++c) d[size_t(c)] = aktiv[size_t(c - 4)] == 1 ? anteil : 0;
    d[4] = gerundet(gitterbreite - (d[0] + d[2] + d[3] + d[5] + d[6] + d[7] + d[8] + d[9] + d[10] + 295));
    // A grid too narrow for the fixed columns gets no negative widths.
    for (int& breite : d) breite = std::max(0, breite);
    return d;
}

bool außerhalbToleranz(int spalte, double x, int d, bool groß)
{
    switch (spalte) {
    case 3:
    case 4:
    case 5:
    case 6:
    // Columns 3 to 7 allow 20 twips either way. Column 8 allows 20 above and 430 below with the
    // large font, and 200 either way otherwise. Every other column must match exactly.
    case 7: return x > d + 20 || x < d - 20;
    case 8: return groß ? (x > d + 20 || x < d - 430) : (x > d + 200 || x < d - 200);
    default: return x != d;
    }
}

QByteArray schreiben(const std::array<int, 12>& breiten, const Fensterlage& lage)
{
    ItemWriter w;
    for (int breite : breiten) w.zahl(breite);
    w.zahl(lage.zustand);
    // Only state 0 writes the real position and size; any other state writes -1 four times.
    const bool normal = lage.zustand == 0;
    for (double wert : {lage.links, lage.oben, lage.höhe, lage.breite}) zahlSchreiben(w, normal ? wert : -1);
    return w.bytes();
}

std::vector<std::optional<double>> lesen(const QByteArray& inhalt) { return werteLesen(inhalt, layoutwerte); }

QByteArray altesLayoutUmwandeln(const QByteArray& alt)
{
    const std::vector<std::optional<double>> werte = werteLesen(alt, 13);
    ItemWriter w;
    // A missing or non-numeric old value is written as -1.
    const auto schreibe = [&](size_t i) { zahlSchreiben(w, werte[i].value_or(-1)); };
    for (size_t i = 0; i < 6; ++i) schreibe(i);
    // The two zeros become positions 6 and 7 of the new file, moving the old values 6 to 12 back
    // by two.
    w.zahl(0);
    w.zahl(0);
    for (size_t i = 6; i < 13; ++i) schreibe(i);
    return w.bytes();
}

} // namespace fensterlayout
