/*
 * Pads a day or month to two digits when a dot follows a single typed digit. Datumsfeldtasten
 * remembers where the last digit was typed, and datumsfeldPunkt checks the text and the kind of
 * part, taken from the display pattern, before it moves the digit and the cursor.
 */
#include "common/date_box.h"

#include <algorithm>
#include <utility>

// The first d, M and y of the pattern give the order, so "yyyy-MM-dd" gives y, M, d. A pattern
// lacking one of them falls back to day, month, year.
std::array<QChar, 3> datumsreihenfolge(const QString& muster)
{
    std::array<QChar, 3> folge{};
    int n = 0;
    for (const QChar c : muster) {
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y')) continue;
        if (std::find(folge.begin(), folge.begin() + n, c) != folge.begin() + n) continue;
        folge[n++] = c;
        if (n == 3) return folge;
    }
    return {QLatin1Char('d'), QLatin1Char('M'), QLatin1Char('y')};
}

std::optional<Datumsfeldpunkt> datumsfeldPunkt(const QString& text, int ziffer, const QString& muster)
{
    const auto istZiffer = [&text](int i) { return i >= 0 && i < text.size() && text[i].isDigit(); };
    const auto istTrenner = [&text, &istZiffer](int i) { return i >= 0 && i < text.size() && !istZiffer(i); };
    // Two places of the part, the digit typed on the first.
    if (!istZiffer(ziffer) || !istZiffer(ziffer + 1) || !istTrenner(ziffer + 2)) return std::nullopt;
    if (ziffer > 0 && !istTrenner(ziffer - 1)) return std::nullopt;
    int teil = 0;
    for (int i = 0; i < ziffer; ++i)
        if (istTrenner(i) && istZiffer(i + 1)) ++teil;
    // A year part is never padded, and a part beyond the third is ignored.
    if (teil > 2 || datumsreihenfolge(muster)[teil] == QLatin1Char('y')) return std::nullopt;
    QString neu = text;
    // For example, a 7 typed over the day's first digit turns 41 into 71; the dot then makes it
    // 07, and the cursor goes to 3, past the separator.
    neu[ziffer + 1] = text[ziffer];
    neu[ziffer] = QLatin1Char('0');
    return Datumsfeldpunkt{neu, ziffer + 2};
}

std::optional<Datumsfeldpunkt> Datumsfeldtasten::getippt(int zeichen, const QString& text, int p, const QString& muster)
{
    // Any key uses up the remembered digit, so only a dot typed directly after it counts, with the
    // cursor still just behind it.
    const int ziffer = std::exchange(m_ziffer, -1);
    if (zeichen >= '0' && zeichen <= '9') {
        m_ziffer = p;
        return std::nullopt;
    }
    if (zeichen != '.' || ziffer < 0 || p != ziffer + 1) return std::nullopt;
    return datumsfeldPunkt(text, ziffer, muster);
}
