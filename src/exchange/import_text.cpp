#include "exchange/import_text.h"

#include "common/windows1252.h"
#include "common/shared_procedures.h"

#include <QStringDecoder>

#include <algorithm>

namespace importtext {

namespace {

bool nurAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

} // namespace

QString dekodieren(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder.decode(bytes.sliced(2));
    }
    // Windows-1252 text with umlauts is practically never valid UTF-8.
    if (!nurAscii(bytes) && bytes.isValidUtf8()) return QString::fromUtf8(bytes);
    return cp1252::decode(bytes);
}

Zeilen::Zeilen(QString text, const QString& trenner) : m_text(std::move(text)), m_trenner(trenner)
{
    const auto* z = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype n = m_text.size();
    if (n == 0) return;
    const auto* t = reinterpret_cast<const char16_t*>(trenner.constData());
    const qsizetype tl = trenner.size();
    // Whether the separator ends at position i.
    auto trennerEndetBei = [&](qsizetype i) {
        return tl > 0 && z[i] == t[tl - 1] && i + 1 >= tl && std::equal(t, t + tl, z + i + 1 - tl);
    };
    // Whether a quote opened at i is closed later ("" inside is one quote).
    bool keinSchlussMehr = false; // a search reached the end: no later quote closes either
    auto wirdGeschlossen = [&](qsizetype i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (z[j] != u'"') continue;
            if (j + 1 < n && z[j + 1] == u'"') {
                ++j;
                continue;
            }
            return true;
        }
        keinSchlussMehr = true;
        return false;
    };

    bool inAnführung = false;
    bool feldanfang = true;
    bool umbruch = false;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i];
        if (inAnführung) {
            if (c == u'"') {
                if (i + 1 < n && z[i + 1] == u'"') ++i;
                else inAnführung = false;
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < n && z[i + 1] == u'\n') ++i;
                umbruch = true;
            }
            continue;
        }
        if (trennerEndetBei(i)) {
            feldanfang = true;
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            const qsizetype ende = i;
            if (c == u'\r' && i + 1 < n && z[i + 1] == u'\n') ++i;
            m_bereiche.push_back({anfang, ende - anfang, umbruch});
            umbruch = false;
            feldanfang = true;
            anfang = i + 1;
            continue;
        }
        // Only a quote that opens a field opens a quoted field, as the field cutting reads it.
        if (c == u'"' && feldanfang && !keinSchlussMehr && wirdGeschlossen(i)) inAnführung = true;
        feldanfang = false;
    }
    m_bereiche.push_back({anfang, n - anfang, umbruch});
}

QString Zeilen::operator[](qsizetype index) const
{
    const Bereich& b = m_bereiche[size_t(index)];
    QString zeile = m_text.mid(b.anfang, b.länge);
    if (b.umbruch) {
        zeile.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        zeile.replace(QLatin1Char('\r'), QLatin1Char(' '));
        zeile.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return zeile;
}

bool Zeilen::leer(qsizetype index) const
{
    const Bereich& b = m_bereiche[size_t(index)];
    const QStringView zeile = QStringView(m_text).mid(b.anfang, b.länge);
    for (qsizetype i = 0; i < zeile.size();) {
        if (!m_trenner.isEmpty() && zeile.mid(i).startsWith(m_trenner)) {
            i += m_trenner.size();
            continue;
        }
        const QChar c = zeile[i++];
        if (c != u' ' && c != u'\t' && c != u'"' && c != u'\r' && c != u'\n') return false;
    }
    return true;
}

QStringList Zeilen::alle() const
{
    QStringList ergebnis;
    for (qsizetype i = 0; i < size(); ++i) ergebnis << (*this)[i];
    return ergebnis;
}

namespace {

// Where a quoted field that opens at `pos` is closed: the position after its closing
// quote, or -1 when the line ends inside it. Doubled quotes inside stand for one.
qsizetype nachSchlussquote(const QString& zeile, qsizetype pos)
{
    for (qsizetype i = zeile.indexOf(u'"', pos + 1); i >= 0; i = zeile.indexOf(u'"', i + 2))
        if (i + 1 >= zeile.size() || zeile[i + 1] != u'"') return i + 1;
    return -1;
}

// Walks the fields of a line as `felder` describes them. For each field, `feld(pos,
// gequotet, nach, ende)` is called: `pos` where it starts, whether it opens with a quote,
// `nach` after its closing quote (-1 when unquoted or unclosed) and `ende` where the
// separator after it starts (-1 at the line's end). Stops with true beyond the last
// field index.
template <class Feld>
bool felderDurchlaufen(const QString& zeile, const QString& trenner, Feld&& feld)
{
    const qsizetype n = zeile.size();
    qsizetype pos = 0;
    for (int anzahl = 0;; ++anzahl) {
        qsizetype nach = -1;
        qsizetype ende;
        const bool gequotet = pos < n && zeile[pos] == u'"';
        if (gequotet) {
            nach = nachSchlussquote(zeile, pos);
            ende = nach < 0 ? -1 : zeile.indexOf(trenner, nach);
        } else {
            ende = zeile.indexOf(trenner, pos);
            // The piece after the last separator is a field only when it holds something.
            if (ende < 0 && pos >= n) return false;
        }
        if (anzahl > höchsterFeldindex) return true;
        feld(pos, gequotet, nach, ende);
        if (ende < 0) return false;
        pos = ende + trenner.size();
    }
}

QString ohneDoppelteQuotes(QString text) { return text.replace(QStringLiteral("\"\""), QStringLiteral("\"")); }

} // namespace

Felder felder(const QString& zeile, const QString& trenner)
{
    Felder ergebnis;
    if (zeile.isEmpty()) return ergebnis;
    if (trenner.isEmpty()) {
        ergebnis.werte << QString(zeile).remove(QLatin1Char('"'));
        return ergebnis;
    }
    ergebnis.zuViele =
        felderDurchlaufen(zeile, trenner, [&](qsizetype pos, bool gequotet, qsizetype nach, qsizetype ende) {
            const qsizetype bis = ende < 0 ? zeile.size() : ende;
            if (gequotet) {
                if (nach < 0) {
                    ergebnis.werte << ohneDoppelteQuotes(zeile.mid(pos + 1));
                } else {
                    ergebnis.werte << ohneDoppelteQuotes(zeile.mid(pos + 1, nach - pos - 2))
                            + zeile.mid(nach, bis - nach).remove(QLatin1Char('"'));
                }
            } else {
                // Quotes inside an unquoted field are part of its text (12" Pizza).
                ergebnis.werte << zeile.mid(pos, bis - pos);
            }
        });
    return ergebnis;
}

qsizetype felderzahl(const QString& zeile, const QString& trenner)
{
    if (zeile.isEmpty()) return 0;
    if (trenner.isEmpty()) return 1;
    qsizetype anzahl = 0;
    felderDurchlaufen(zeile, trenner, [&](qsizetype, bool, qsizetype, qsizetype) { ++anzahl; });
    return anzahl;
}

QString ohneRandblanks(const QString& text) { return ohneFührendeLeerzeichen(ohneNachgestellteLeerzeichen(text)); }

} // namespace importtext
