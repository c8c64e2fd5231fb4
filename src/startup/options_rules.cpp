/*
 * Window-free helpers for the options window: fixed tables of currencies and highlight colours,
 * text checks, the currency-change decision, and one file call that gives the booking file's
 * length. The tables are function-local statics, built on the first call and returned by
 * reference. No other state is kept.
 */
#include "startup/options_rules.h"

#include "common/booking_file.h"
#include "common/leading_number.h"
#include "common/runtime_error.h"

#include <QDir>
#include <QFile>

const std::array<Währungseintrag, 13>& währungsliste()
{
    // Order matters: währungsindexAusText returns positions in this array, for example EUR at 3
    // and USD at 11. The last entry's empty code leaves the currency text for the user to type.
    static const std::array<Währungseintrag, 13> liste = {{
        {QStringLiteral("Brasilianischer Real"), QStringLiteral("BRL")},
        {QStringLiteral("Britische Pfund"), QStringLiteral("GBP")},
        {QStringLiteral("Dänische Kronen"), QStringLiteral("DKK")},
        {QStringLiteral("Euro"), QStringLiteral("EUR")},
        {QStringLiteral("Kanadische Dollar"), QStringLiteral("CAD")},
        {QStringLiteral("Norwegische Kronen"), QStringLiteral("NKR")},
        {QStringLiteral("Polnische Zloty"), QStringLiteral("PLN")},
        {QStringLiteral("Schwedische Kronen"), QStringLiteral("SKR")},
        {QStringLiteral("Schweizer Franken"), QStringLiteral("SFR")},
        {QStringLiteral("Thailändischer Baht"), QStringLiteral("THB")},
        {QStringLiteral("Ungarische Forint"), QStringLiteral("HUF")},
        {QStringLiteral("US Dollar"), QStringLiteral("USD")},
        {QStringLiteral("Sonstige (Abkürzung eingeben)"), QString()},
    }};
    return liste;
}

std::optional<int> währungsindexAusText(const QString& währung)
{
    // Only these texts decide the entry; the others keep the stored index.
    static const struct {
        const char* text;
        int index;
    } bestimmend[] = {{"EUR", 3}, {"CAD", 4}, {"NKR", 5}, {"PLN", 6}, {"SKR", 7}, {"SFR", 8}, {"USD", 11}};
    // The comparison is exact, so 'eur' or ' EUR' gives nullopt, as do BRL, GBP, DKK, THB and HUF,
    // which have no row here.
    for (const auto& b : bestimmend)
        if (währung == QLatin1String(b.text)) return b.index;
    return std::nullopt;
}

bool ausgabengrenzeAus(const QString& ausgabengrenze)
{
    return ausgabengrenze == QLatin1String("0") || ausgabengrenze == QLatin1String("0,00")
        || ausgabengrenze == QLatin1String("0.00");
}

QString ausgabengrenzeBeschriftung(const QString& währung)
{
    // The 18 blanks, '--' and 7 blanks leave the room that the amount box Text6 covers. For
    // example, 'EUR' gives 'Ausgaben über', 18 blanks, '--', 7 blanks, then 'EUR in der
    // Jahresübersicht ignorieren'.
    return QStringLiteral("Ausgaben über") + QString(18, QLatin1Char(' ')) + QStringLiteral("--")
        + QString(7, QLatin1Char(' ')) + währung + QStringLiteral(" in der Jahresübersicht ignorieren");
}

const std::array<int, 8>& markierungsfarben()
{
    static const std::array<int, 8> farben = {0xDCFEFE, 0xC0FFFF, 0x80FFFF, 0xC0FFC0,
                                              0x80FF80, 0xFFFFC0, 0xFFFF80, 0xE0E0E0};
    return farben;
}

Währungswechsel währungswechselPrüfen(int neuerIndex, int bisherigerIndex, qint64 buchungsdateiLänge,
                                      const QString& buchname)
{
    // An unchanged index or a length of 0 lets the change through. For example, index 3 to 11 with
    // length 0 gives Übernehmen. With length 430 it gives Gesperrt, or Beispielbuch for
    // '_Beispiel_'.
    if (neuerIndex == bisherigerIndex || buchungsdateiLänge <= 0) return Währungswechsel::Übernehmen;
    // Deleted records count: the file is not empty, so its amounts had a currency.
    return buchname == QLatin1String("_Beispiel_") ? Währungswechsel::Beispielbuch : Währungswechsel::Gesperrt;
}

QString aufHöchstwertBegrenzt(const QString& text, int höchstwert)
{
    // Only the leading number is compared. With höchstwert 39, '45' becomes '39', while '39' and
    // '12' stay as typed.
    return führendeZahl(text) > höchstwert ? QString::number(höchstwert) : text;
}

QString laufwerkVon(const QString& pfad)
{
    // A letter followed by a colon, as in 'D:/Daten', gives 'D:'. Every other path, such as
    // '/home/x' or 'D' alone, gives '/'.
    if (pfad.size() >= 2 && pfad.at(1) == QLatin1Char(':') && pfad.at(0).isLetter()) return pfad.left(2);
    return QStringLiteral("/");
}

qint64 buchungsdateiLänge(const QString& pfad)
{
    // Opened for random access, which creates a missing file: as every write, through the booking file's gate.
    buchungsdatei::anlegen(pfad);
    QFile datei(pfad);
    // A failed open throws before any length is returned, so callers never see a length for a file
    // that could not be opened.
    if (!datei.open(QIODevice::ReadWrite)) throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(pfad), datei);
    return datei.size();
}
