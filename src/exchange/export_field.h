#pragma once
// The one rule for a text field of the export and of the fixed-format import
// that reads it back, so that every text survives the round trip unchanged:
// - a text a spreadsheet would evaluate (beginning with = + - @, also after
//   apostrophes, Tabs or carriage returns) is written with one apostrophe more,
//   which the import removes;
// - a NUL is written as a blank;
// - only where a reader needs them, a text stands between double quotes, each
//   quote inside doubled: when it holds the separator or a line break, begins with
//   a quote, or (in the comma form, whose reader drops them) begins or ends with a
//   blank or Tab. Every other text is written as it is, quotes inside included, and
//   the readers take it as it stands.

#include "common/booking_record.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace exportfeldregel {

// Whether the text must stand between quotes (see above).
bool zitieren(QByteArrayView text, QByteArrayView trenner);

// The most bytes a text of `länge` bytes can take as written.
constexpr qsizetype höchstlänge(qsizetype länge) { return 2 * länge + 3; }

// Writes the field at `ziel` (room for höchstlänge) and returns the end of what it wrote.
char* schreiben(char* ziel, QByteArrayView text, QByteArrayView trenner);

// schreiben for a text as it lies in a record, `breite` bytes padded with blanks.
// The export writes 800,000 of them for a large book, so the common field (no
// character that needs quotes or an apostrophe) is found and copied in one pass
// over 16 bytes at a time; any other goes to schreiben.
class Satzfeldschreiber {
public:
    // How far past a field of `breite` bytes the blocks reach, reading and writing.
    static constexpr int blockbreite(int breite) { return (breite + 15) / 16 * 16; }

    explicit Satzfeldschreiber(QByteArrayView trenner) : m_trenner(trenner)
    {
        // A blank separator would need quotes inside the text, where the trailing blanks are cut: not for the one pass.
        m_schnell = trenner.isEmpty() || trenner[0] != ' ';
#if defined(__SSE2__)
        m_trennzeichen = _mm_set1_epi8(trenner.isEmpty() ? '\n' : trenner[0]);
#endif
    }

    // Writes the field at `feld` to `ziel` (room for höchstlänge(breite)) and returns the end
    // of what it wrote. It reads blockbreite(breite) bytes at `feld`, past the field's end.
    template <int breite>
    char* schreiben(char* ziel, const char* feld) const
    {
        static_assert(blockbreite(breite) <= höchstlänge(breite), "the blocks written stay within the room");
#if defined(__SSE2__)
        if (m_schnell) {
            const auto block = [feld](int b) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(feld + 16 * b));
            };
            const auto imFeld = [](int b) { return breite - 16 * b >= 16 ? 0xffffu : (1u << (breite - 16 * b)) - 1; };
            const __m128i blank = _mm_set1_epi8(' ');
            // The padding first, from the back: most fields are mostly blanks.
            int blöcke = blockbreite(breite) / 16;
            unsigned keinBlank = 0; // of the last block holding more than blanks
            for (; blöcke > 0; --blöcke) {
                keinBlank = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block(blöcke - 1), blank))) & imFeld(blöcke - 1);
                if (keinBlank) break;
            }
            if (blöcke == 0) return ziel;
            const int länge = 16 * blöcke + 16 - __builtin_clz(keinBlank);
            const __m128i wagenrücklauf = _mm_set1_epi8('\r'), zeilenvorschub = _mm_set1_epi8('\n'),
                          nul = _mm_setzero_si128();
            unsigned sonder = 0; // bits of line breaks, NULs and the separator's (first) character
            for (int b = 0; b < blöcke; ++b) {
                const __m128i bytes = block(b);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + 16 * b), bytes);
                const __m128i treffer =
                    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, m_trennzeichen), _mm_cmpeq_epi8(bytes, nul)),
                                 _mm_or_si128(_mm_cmpeq_epi8(bytes, wagenrücklauf), _mm_cmpeq_epi8(bytes, zeilenvorschub)));
                sonder |= unsigned(_mm_movemask_epi8(treffer)) & imFeld(b);
            }
            if (sonder == 0 && !besondererAnfang(feld[0]) && feld[länge - 1] != '\t') return ziel + länge;
            return exportfeldregel::schreiben(ziel, QByteArrayView(feld, länge), m_trenner);
        }
#endif
        return exportfeldregel::schreiben(ziel, ohneNachgestellteBlanks(QByteArrayView(feld, breite)), m_trenner);
    }

private:
    // A leading quote needs quotes, a blank or Tab perhaps (in the comma form); a formula character, an
    // apostrophe or a Tab perhaps one more apostrophe.
    static bool besondererAnfang(char c)
    {
        return c == '"' || c == ' ' || c == '=' || c == '+' || c == '-' || c == '@' || c == '\'' || c == '\t';
    }

    QByteArrayView m_trenner;
    bool m_schnell;
#if defined(__SSE2__)
    __m128i m_trennzeichen;
#endif
};

// Reads a field opening with a double quote at `anfang`: its text up to the
// closing quote, a doubled quote read as one. Returns the position after the
// closing quote, or the text's end when the quote is never closed.
qsizetype zitiertLesen(QStringView text, qsizetype anfang, QString& feld);

// The text as it was before the export protected it from spreadsheets.
QString formelschutzEntfernen(const QString& feld);

} // namespace exportfeldregel
