/*
 * Writes booking dates as the system's short and long texts and reads typed text back into a date.
 * It reads first with a pattern built from the short-date format's field order and separators, and
 * then as the long form. It also picks the single character the overtype date box selects after
 * each key and checks the year range. Finally it holds the texts of the warnings shown when a date
 * or the system's format fails.
 */
#include "entry/date_input.h"

#include "common/date_box.h"
#include "common/ole_date.h"
#include "platform/services.h"
#include "platform/key_codes.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

using platform::services;

namespace {

// VB key codes of the left and right arrow keys.
constexpr int tasteLinks = 37;
constexpr int tasteRechts = 39;

bool istZiffertaste(int taste)
{
    return (taste >= platform::vbKey0 && taste <= platform::vbKey0 + 9)
        || (taste >= platform::vbKeyNumpad0 && taste <= platform::vbKeyNumpad0 + 9);
}

// Separators a short date may use: the usual ones and the pattern's own.
QString trennzeichenKlasse(const QString& muster)
{
    QString zeichen = QStringLiteral("./-");
    bool zitat = false;
    for (const QChar c : muster) {
        if (c == QLatin1Char('\'')) zitat = !zitat;
        // Quoted literal text, letters, digits and spaces add nothing. For example, "dd,MM,yy"
        // adds ',', so the class matches '.', '/', '-' and ','.
        if (zitat || c.isLetterOrNumber() || c == QLatin1Char('\'') || c.isSpace()) continue;
        if (!zeichen.contains(c)) zeichen += c;
    }
    return QLatin1Char('[') + QRegularExpression::escape(zeichen) + QLatin1Char(']');
}

std::optional<QDate> kurzLesen(const QString& text, const QString& muster)
{
    const QString trenner = trennzeichenKlasse(muster);
    const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,4})\s*%1\s*(\d{1,4})\s*%1\s*(\d{1,4})\s*$)").arg(trenner));
    const auto treffer = form.match(text);
    if (!treffer.hasMatch()) return std::nullopt;
    const auto folge = datumsreihenfolge(muster);
    int tag = 0, monat = 0, jahr = 0;
    for (int i = 0; i < 3; ++i) {
        const QString feld = treffer.captured(i + 1);
        const int wert = feld.toInt();
        // The i-th captured run goes to the field named by the i-th letter of the order that
        // datumsreihenfolge derives from the pattern.
        if (folge[i] == QLatin1Char('y')) {
            // A one- or two-digit year is expanded by fourDigitYear against the current year;
            // three or four digits are taken as they stand.
            jahr = feld.size() <= 2 ? oledate::fourDigitYear(wert, services().clock->today().year()) : wert;
        } else {
            // A day or month written with more than two digits rejects the whole text.
            if (feld.size() > 2) return std::nullopt;
            (folge[i] == QLatin1Char('d') ? tag : monat) = wert;
        }
    }
    const QDate datum(jahr, monat, tag);
    // Impossible dates such as 31.02. or month 13 fail here instead of rolling over.
    if (!datum.isValid()) return std::nullopt;
    return datum;
}

} // namespace

QString langesDatum(const QDate& datum) { return QLocale().toString(datum, services().locale->longDateFormat()); }

QString kurzesDatum(const QDate& datum) { return QLocale().toString(datum, services().locale->shortDateFormat()); }

std::optional<QDate> datumLesen(const QString& text)
{
    if (auto datum = kurzLesen(text, services().locale->shortDateFormat())) return datum;
    // The long form is tried only after the short pattern fails, and only on the trimmed text.
    const QDate lang = QLocale().toDate(text.trimmed(), services().locale->longDateFormat());
    if (lang.isValid()) return lang;
    return std::nullopt;
}

// This passes the date through its short text, so a two-digit-year format yields the year the box
// would read back. If that text does not read back, the date is kept unchanged.
QDate kurzZurückgelesen(const QDate& datum) { return datumLesen(kurzesDatum(datum)).value_or(datum); }

// Bounds are inclusive.
bool jahrErlaubt(const QDate& datum) { return datum.year() >= 1900 && datum.year() <= 2100; }

bool datumsformatUngeeignet(const QDate& datum)
{
    // The text is always written day.month.two-digit-year, for example "30.09.00". Under a short
    // format with another field order or century rule, it fails to read or lands outside 1950 to
    // 2050.
    const auto gelesen = datumLesen(datum.toString(QStringLiteral("dd.MM.yy")));
    return !gelesen || gelesen->year() < 1950 || gelesen->year() > 2050;
}

int datumsfeldAuswahl(const QString& text, int p, int taste)
{
    // Positions outside the text never count as a dot.
    const auto istPunkt = [&text](int i) { return i >= 0 && i < text.size() && text[i] == QLatin1Char('.'); };
    if (taste == tasteLinks) {
        // Left selects the character before p and skips back over a dot. In "30.09.2000" with p =
        // 3, index 2 is the dot, so 1 is selected.
        int i = std::max(0, p - 1);
        if (istPunkt(i)) i = std::max(0, i - 1);
        return i;
    }
    if (taste == tasteRechts) {
        // Right selects the character before p, or the one after it when that is a dot. With p =
        // 6, index 5 is the dot, so 6 is selected.
        int i = std::max(0, p - 1);
        if (istPunkt(i)) ++i;
        return i;
    }
    // Typing runs on to the next digit; the century "20" of a four-digit year is skipped.
    if (text.mid(p, 3) == QLatin1String(".20") && text.size() > 8) return p + 3;
    // A year typed in full: its "20" lands on the skipped century's place. When
    // that ends the text with "2020", the two year digits may still follow, so
    // they go where they belong; when none follow the year stays 2020.
    if (istZiffertaste(taste) && p == text.size() && text.size() > 8 && text.endsWith(QLatin1String(".2020")))
        return p - 2;
    // After the day's second digit p is 2, a dot, so the month's first digit at 3 is selected.
    return istPunkt(p) ? p + 1 : p;
}

QString datumsformatWarnung()
{
    // Paragraphs are separated by two CRLF line breaks for the message box.
    return QStringList{
        QStringLiteral("Eine Überprüfung des Datumsformats hat einen ungültigen Wert ergeben. Bevor Sie einen "
                       "Datensatz abspeichern, sollten Sie das Format Ihres Systemdatums überprüfen, da es sonst zu "
                       "fehlerhaften Daten kommen kann."),
        QStringLiteral("Sie finden die entsprechenden Einstellungen bei Windows XP/Vista unter:"),
        QStringLiteral("'Start/Einstellungen/Systemsteuerung/Regions- und Sprachoptionen/Regionale "
                       "Einstellungen/Anpassen/Datum/Kurzes Datumsformat'"),
        QStringLiteral("Hier sollten Sie bitte TT.MM.JJ oder TT.MM.JJJJ wählen. "),
        QStringLiteral("Oder Sie stellen den Standard insgesamt auf Deutsch (Deutschland) um."),
        QStringLiteral("In älteren Windows-Versionen finden sie diese Einstellungen unter:"),
        QStringLiteral("'Start/Einstellungen/Systemsteuerung/Ländereinstellungen/Datum/Kurzes Datumsformat'")}
        .join(QStringLiteral("\r\n\r\n"));
}

QString ungültigesJahrText()
{
    return QStringLiteral(
        "Sie haben kein gültiges Jahr eingegeben. Das Datum wird daher auf den heutigen Tag geändert.");
}

QString ungültigesFormatText()
{
    return QStringLiteral(
        "Sie haben kein gültiges Datum eingegeben. Das Datum wird daher auf den heutigen Tag geändert.");
}
