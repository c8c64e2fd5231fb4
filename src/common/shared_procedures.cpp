/*
 * Gathers the free helpers the windows call. Folders, sounds, help, today's date and the locale
 * come through the platform services; month names, amounts, dates, the old password form, and the
 * splitting, replacing and capitalising of text are worked out here. Only klang and
 * zusatzfeldanzahl read the shared state.
 */
#include "common/shared_procedures.h"

#include "common/leading_number.h"

#include "common/locale_date.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "common/windows1252.h"
#include "platform/services.h"

#include <QFileInfo>
#include <array>
#include <optional>

using platform::services;

namespace {

const std::array<QString, 12>& monatsnamen()
{
    static const std::array<QString, 12> namen = {
        QStringLiteral("Januar"),    QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
        QStringLiteral("Mai"),       QStringLiteral("Juni"),    QStringLiteral("Juli"),     QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    return namen;
}

QString passwortschlüssel()
{
    // Fixed 12-character key of the old scrambled form.
    return QStringLiteral("Zlv#Hb2008!k");
}

// Only ASCII letters, the German umlauts and ß count as word letters for grossschreiben, so
// digits, apostrophes, hyphens and other accented letters all end a word.
bool istWortbuchstabe(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == u'Ä' || u == u'Ö' || u == u'Ü' || u == u'ä'
        || u == u'ö' || u == u'ü' || u == u'ß';
}

} // namespace

QString spezialordner(int ordner) { return services().specialFolders->folder(ordner); }
QString programmordner() { return services().specialFolders->programFolder(); }

void klangspielen(const QString& pfad) { services().sound->play(pfad, false); }
void klangspielenwarten(const QString& pfad) { services().sound->play(pfad, true); }

QString klangdatei(int nummer)
{
    return programmordner() + QStringLiteral("/sds/") + QString::number(nummer) + QStringLiteral(".WAV");
}

void klang(int nummer)
{
    if (zustand().sounds == 1) klangspielen(klangdatei(nummer));
}

// Returns 1 whenever the path names no regular file, so a folder of that name counts as missing
// too.
int dateifehlt(const QString& pfad) { return QFileInfo(pfad).isFile() ? 0 : 1; }

float maximum(double a, double b) { return static_cast<float>(a > b ? a : b); }
float minimum(double a, double b) { return static_cast<float>(a > b ? b : a); }

QString datumheute() { return services().clock->today().toString(QStringLiteral("dd.MM.yy")); }

// The comparison is exact and case-sensitive; any other spelling gives 0.
int monatsnummer(const QString& name)
{
    const auto& namen = monatsnamen();
    for (int i = 0; i < 12; ++i)
        if (namen[i] == name) return i + 1;
    return 0;
}

QString monatsname(int nummer) { return nummer >= 1 && nummer <= 12 ? monatsnamen()[nummer - 1] : QString(); }

// A leading minus is taken off before the locale reading and put back on the result; text the
// reading rejects gives the zero amount.
Betrag betragwert(const QString& text, QChar dezimal, QChar tausender)
{
    QString rest = text;
    const bool negativ = rest.startsWith(QLatin1Char('-'));
    if (negativ) rest.remove(0, 1);
    const auto cent = centAusBetragstext(rest, dezimal, tausender);
    if (!cent) return Betrag();
    // Eight integer digits from the locale reading, the cents as typed.
    const QString ganz = QString::number(*cent / 100).rightJustified(8, QLatin1Char('0'));
    // An integer part longer than eight digits keeps only its last eight; the last two typed
    // characters follow, and führendeZahl reads the ten characters, rounded to whole hundredths.
    const QString zehnStellen = ganz.right(8) + rest.right(2);
    const qint64 hundertstel = qRound64(führendeZahl(zehnStellen));
    const Betrag wert = Betrag::ausCent(hundertstel);
    return negativ ? -wert : wert;
}

Betrag betragwert(const QString& text)
{
    auto* locale = services().locale;
    return betragwert(text, locale->decimalSeparator(), locale->thousandsSeparator());
}

// Steps back one day at a time from datum itself, so a Saturday comes back unchanged, and the
// fraction of the day is kept.
double letztersamstag(double datum)
{
    for (int i = 0; i >= -8; --i)
        if (oledate::toQDate(datum + i).dayOfWeek() == Qt::Saturday) return datum + i;
    return datum; // not reached: every week has a Saturday
}

// XORs each Windows-1252 byte with the key byte at the same position modulo the key length; a byte
// equal to its key byte would give 0 and is left as it is, so the result holds no zero byte.
QString passwortkodieren(const QString& text)
{
    const QByteArray schlüssel = cp1252::encode(passwortschlüssel());
    QByteArray bytes = cp1252::encode(text);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char kodiert = static_cast<char>(bytes[i] ^ schlüssel[i % schlüssel.size()]);
        if (kodiert != 0) bytes[i] = kodiert;
    }
    return cp1252::decode(bytes);
}

QString ersetzen(const QString& text, const QString& suche, const QString& ersatz)
{
    if (suche.isEmpty()) return text;
    if (ersatz.contains(suche)) return QString(text).replace(suche, ersatz); // would never end otherwise
    if (!text.contains(suche)) return text;
    // Replaces the leftmost occurrence until none is left, so a replacement may join new
    // ones with its neighbours. Done in one pass: the result grows at its end, and only its
    // end can complete an occurrence; a replacement is read again before the rest of the text.
    QString ergebnis;
    ergebnis.reserve(text.size());
    // Holds the replacement still to be read, reversed, so back() yields its next character and
    // chop removes it.
    QString wiederlesen; // reversed
    const QChar letztes = suche.back();
    qsizetype pos = 0;
    // Example: text "aab", suche "ab", ersatz "b". After "aab" the end matches, leaving "a" with
    // "b" to read again; that makes "ab" match once more, and the result is "b", where a single
    // replace would give "ab".
    while (pos < text.size() || !wiederlesen.isEmpty()) {
        QChar c;
        if (wiederlesen.isEmpty()) {
            c = text[pos++];
        } else {
            c = wiederlesen.back();
            wiederlesen.chop(1);
        }
        ergebnis += c;
        if (c == letztes && ergebnis.endsWith(suche)) {
            ergebnis.chop(suche.size());
            for (qsizetype i = ersatz.size() - 1; i >= 0; --i) wiederlesen += ersatz[i];
        }
    }
    return ergebnis;
}

void hilfe(int kontext) { services().help->showHelp(programmordner() + QStringLiteral("/haushalt.chm"), kontext); }

// Returns at most grenze parts, the last holding the rest; a negative grenze means no limit. Empty
// text or grenze 0 gives an empty list, and vergleich 1 matches the separator regardless of case.
// Example: "a;b;c" at ";" with grenze 2 gives "a" and "b;c".
QStringList zerlegen(const QString& text, const QString& trenner, int grenze, int vergleich)
{
    if (text.isEmpty() || grenze == 0) return {};
    if (trenner.isEmpty()) return {text};
    const Qt::CaseSensitivity fall = vergleich == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QStringList teile;
    qsizetype anfang = 0;
    for (qsizetype pos = text.indexOf(trenner, 0, fall); pos >= 0 && (grenze < 0 || teile.size() < grenze - 1);
         pos = text.indexOf(trenner, anfang, fall)) {
        teile << text.mid(anfang, pos - anfang);
        anfang = pos + trenner.size();
    }
    teile << text.mid(anfang);
    return teile;
}

// Returns 1 when the locale reading fails or the year lies outside 1950 to 2050, else 0; this
// year's number goes to the reading with the text.
int datumungueltig(const QString& text)
{
    const auto datum = oledate::parseLocaleDate(text, services().clock->today().year());
    if (!datum) return 1;
    return datum->year() < 1950 || datum->year() > 2050 ? 1 : 0;
}

QString ohneFührendeLeerzeichen(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

QString ohneNachgestellteLeerzeichen(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
    return text.left(n);
}

// Each run of word letters starts upper case and goes on lower case; ß keeps its form but still
// counts as a letter. Example: "hans-peter o'neil" becomes "Hans-Peter O'Neil".
QString grossschreiben(const QString& text)
{
    QString ergebnis = text;
    bool wortanfang = true;
    for (QChar& c : ergebnis) {
        if (!istWortbuchstabe(c)) {
            wortanfang = true;
            continue;
        }
        if (c != u'ß') c = wortanfang ? c.toUpper() : c.toLower();
        wortanfang = false;
    }
    return ergebnis;
}

// Counts slots 1 to 5 that are exactly 1; slots 0 and 6 are not looked at.
int zusatzfeldanzahl()
{
    int anzahl = 0;
    for (int i = 1; i <= 5; ++i)
        if (zustand().zusatzfeldaktiv[i] == 1) ++anzahl;
    return anzahl;
}

QString herstellerseite(const QString& pfad) { return QStringLiteral("https://www.zelvora-haushaltsbuch.de") + pfad; }
