#include "exchange/export_field.h"

#include <cstring>

namespace exportfeldregel {

namespace {

bool formelzeichen(char16_t c) { return c == u'=' || c == u'+' || c == u'-' || c == u'@'; }

// Apostrophes, then a formula character.
bool wieFormel(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == '\'') ++i;
    return i < text.size() && formelzeichen(char16_t(text[i]));
}

bool wieFormel(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'') ++i;
    return i < text.size() && formelzeichen(text[i].unicode());
}

// True when `text` holds a double quote, a line break or `zeichen`. The export asks this
// of every field, so it looks at eight bytes at a time.
bool enthältSonderzeichen(QByteArrayView text, char zeichen)
{
    constexpr quint64 einsen = 0x0101010101010101ull;
    const auto null = [](quint64 w) { return (w - einsen) & ~w & (einsen << 7); }; // a zero byte in w
    const quint64 anführung = einsen * '"', wagenrücklauf = einsen * '\r', zeilenvorschub = einsen * '\n',
                  gesucht = einsen * quint8(zeichen);
    const char* p = text.data();
    qsizetype i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        if (null(w ^ anführung) | null(w ^ wagenrücklauf) | null(w ^ zeilenvorschub) | null(w ^ gesucht)) return true;
    }
    for (; i < text.size(); ++i)
        if (p[i] == '"' || p[i] == '\r' || p[i] == '\n' || p[i] == zeichen) return true;
    return false;
}

bool zitieren(QByteArrayView text, QByteArrayView trenner)
{
    if (text.isEmpty()) return false;
    if (text[0] == ' ') return true;
    if (enthältSonderzeichen(text, trenner.size() == 1 ? trenner[0] : '"')) return true;
    return trenner.size() > 1 && text.contains(trenner);
}

} // namespace

char* schreiben(char* ziel, QByteArrayView text, QByteArrayView trenner)
{
    const bool zitiert = zitieren(text, trenner);
    if (zitiert) *ziel++ = '"';
    if (wieFormel(text)) *ziel++ = '\'';
    if (!zitiert) {
        std::memcpy(ziel, text.data(), size_t(text.size()));
        return ziel + text.size();
    }
    for (char c : text) {
        if (c == '"') *ziel++ = '"';
        *ziel++ = c;
    }
    *ziel++ = '"';
    return ziel;
}

qsizetype zitiertLesen(QStringView text, qsizetype anfang, QString& feld)
{
    qsizetype i = anfang + 1;
    while (i < text.size()) {
        const QChar c = text[i++];
        if (c != u'"') {
            feld += c;
        } else if (i < text.size() && text[i] == u'"') {
            feld += c;
            ++i;
        } else {
            return i;
        }
    }
    return i;
}

QString formelschutzEntfernen(const QString& feld)
{
    if (feld.startsWith(QLatin1Char('\'')) && wieFormel(feld)) return feld.mid(1);
    return feld;
}

} // namespace exportfeldregel
