/*
 * Writes and reads single fields of delimited export lines. zitieren decides whether a field needs
 * quotes. schreiben puts the field into the caller's buffer, doubling any quotes and putting an
 * apostrophe before text a spreadsheet would read as a formula. zitiertLesen reads a quoted field
 * back, and formelschutzEntfernen drops that apostrophe again. schreiben needs room for twice the
 * text plus three characters: two quotes, the apostrophe and every character doubled.
 */
#include "exchange/export_field.h"

#include <cstring>

namespace exportfeldregel {

namespace {

bool formelzeichen(char16_t c) { return c == u'=' || c == u'+' || c == u'-' || c == u'@'; }

// The byte is widened as unsigned, so bytes above 127 do not turn into negative code units.
char16_t zeichen(char c) { return char16_t(static_cast<unsigned char>(c)); }
char16_t zeichen(QChar c) { return c.unicode(); }

// Apostrophes, then Tabs and carriage returns (a spreadsheet skips them), then a formula character.
template <typename Text>
bool wieFormel(Text text)
{
    qsizetype i = 0;
    while (i < text.size() && zeichen(text[i]) == u'\'') ++i;
    while (i < text.size() && (zeichen(text[i]) == u'\t' || zeichen(text[i]) == u'\r')) ++i;
    // For example "''\t=A1" counts as a formula: the apostrophes and the Tab are skipped before
    // the '='.
    return i < text.size() && formelzeichen(zeichen(text[i]));
}

bool randblank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool zitieren(QByteArrayView text, QByteArrayView trenner)
{
    if (text.isEmpty()) return false;
    if (text[0] == '"') return true;
    // The comma form's reader drops blanks and Tabs at an item's ends.
    if (trenner == QByteArrayView(",") && (randblank(text.front()) || randblank(text.back()))) return true;
    // With a separator of several characters, the single-character test only repeats the carriage
    // return check, and the whole separator is looked for at the end.
    const char einzeln = trenner.size() == 1 ? trenner[0] : '\r';
    for (char c : text)
        if (c == '\r' || c == '\n' || c == einzeln) return true;
    return trenner.size() > 1 && text.contains(trenner);
}

char* schreiben(char* ziel, QByteArrayView text, QByteArrayView trenner)
{
    if (text.contains('\0')) {
        // A NUL ends a text for many readers: it is written as a blank.
        QByteArray ohneNul = text.toByteArray();
        ohneNul.replace('\0', ' ');
        // The copy holds no NUL, so this recursion goes only one level deep.
        return schreiben(ziel, ohneNul, trenner);
    }
    const bool zitiert = zitieren(text, trenner);
    if (zitiert) *ziel++ = '"';
    // The apostrophe is written inside the quotes, so a reader takes it as part of the field's
    // text.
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
    // anfang is the opening quote. A doubled quote yields one quote. The result is the index after
    // the closing quote, or the text's end where no closing quote follows.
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
    // Only an apostrophe that schreiben would have added is dropped: "'=A1" becomes "=A1", while
    // "'abc" stays as it is.
    if (feld.startsWith(QLatin1Char('\'')) && wieFormel(QStringView(feld))) return feld.mid(1);
    return feld;
}

} // namespace exportfeldregel
