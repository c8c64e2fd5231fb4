/*
 * Holds the start-up rules of the main window: the number format derived from the system's
 * separators and the warning text shown for a clash, the reminder stage due on a date, reading and
 * writing that stage in "upd.dat", and the first-start check with its marker file. It also
 * rewrites a sample booking file so that its dates move close to today. Every file path is built
 * from `zustand().datenpfad`.
 */
#include "startup/main_window_rules.h"

#include "common/booking_file.h"
#include "common/item_reader.h"
#include "common/item_writer.h"
#include "common/ole_date.h"
#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"

#include <QFile>
#include <QStringList>
#include <optional>

// Any decimal separator other than a comma counts as a point. Example: '.' with '.' gives
// dezimalpunkt 1 and warnen true, while ',' with '.' gives 0, "0,00" and no warning.
Zahlenformat zahlenformat(QChar dezimal, QChar tausender)
{
    Zahlenformat f;
    f.dezimalpunkt = dezimal != QLatin1Char(',') ? 1 : 0;
    f.nullbetrag = f.dezimalpunkt ? QStringLiteral("0.00") : QStringLiteral("0,00");
    f.warnen = tausender == QLatin1Char('.') && f.dezimalpunkt == 1;
    return f;
}

QString zahlenformatWarnung()
{
    return QStringList{
        QStringLiteral("Aus Ihren Einstellungen in der Systemsteuerung geht hervor, dass bei Ihnen das "
                       "Dezimaltrennzeichen ein Punkt und das Tausendertrennzeichen (Symbol für Zifferngruppierung) "
                       "ebenfalls ein Punkt ist. In Deutschland ist das Dezimaltrennzeichen ein Komma und das "
                       "Tausendertrennzeichen ein Punkt. In der Schweiz ist es beispielsweise genau umgekehrt."),
        QStringLiteral("Bitte ändern Sie diese Einstellungen, da es sonst zu Eingabe- bzw. Formatierungsproblemen "
                       "kommen kann."),
        QStringLiteral("Sie finden die entsprechenden Einstellungen bei Windows XP/Vista unter"),
        QStringLiteral("Start/Einstellungen/Systemsteuerung/Regions- und Sprachoptionen/Regionale "
                       "Einstellungen/Anpassen/Zahlen"),
        QStringLiteral("und in den vorherigen Windows-Versionen unter"),
        QStringLiteral("Start/Einstellungen/Systemsteuerung/Ländereinstellungen/Zahlen")}
        .join(QStringLiteral("\r\n\r\n"));
}

// Gives the stage of the latest threshold reached, or 0 before the first one. Example: 2025-06-01
// passes the first two dates and yields 25; the table must stay in ascending order.
int erinnerungsstufe(const QDate& heute)
{
    static const struct {
        QDate ab;
        int stufe;
    } stufen[] = {{QDate(2023, 12, 27), 24},
                  {QDate(2024, 12, 27), 25},
                  {QDate(2025, 12, 29), 26},
                  {QDate(2026, 12, 28), 27},
                  {QDate(2027, 12, 28), 28}};
    int erreicht = 0;
    for (const auto& s : stufen)
        if (heute >= s.ab) erreicht = s.stufe;
    return erreicht;
}

QString updatedateiPfad() { return zustand().datenpfad + QStringLiteral("/upd.dat"); }

// Three results: nullopt when the file is missing, 0 when it cannot be read, else the stored
// number.
std::optional<int> updatestufeLesen()
{
    if (dateifehlt(updatedateiPfad())) return std::nullopt;
    try {
        return ItemReader::ausDatei(updatedateiPfad()).ganzzahl();
    } catch (const Laufzeitfehler&) {
        return 0; // damaged: as if no reminder had been shown
    }
}

void updatestufeSchreiben(int stufe)
{
    // Written as text, without the blank a number item would get.
    ItemWriter().text(QString::number(stufe)).speichern(updatedateiPfad());
}

// It is a first start only while neither "1" nor "1.dat" exists in the data folder.
bool erststart()
{
    const QString ordner = zustand().datenpfad + QLatin1Char('/');
    return dateifehlt(ordner + QStringLiteral("1")) && dateifehlt(ordner + QStringLiteral("1.dat"));
}

void erststartMarkeSetzen()
{
    const QString pfad = zustand().datenpfad + QStringLiteral("/1.dat");
    QFile marke(pfad);
    // Opening for writing creates an empty file. Only its existence matters; QFile closes it when
    // it goes out of scope.
    if (!marke.open(QIODevice::WriteOnly)) throw Laufzeitfehler::zugriffsfehler(pfad, marke);
}

void beispielbuchungenVerschieben(const QString& pfad, const QDate& heute)
{
    // Every booking moves by the months from the first booking to three months before today.
    std::optional<int> monate;
    buchungsdatei::alleUmschreiben(pfad, [&](Buchungssatz& satz) {
        // The shift is taken from the first record the rewrite passes. Example: first in January
        // 2020, today June 2024: 48 + 6 − 1 − 3 = 50 months, so it lands in March 2024.
        if (!monate) {
            const QDate erster = oledate::toQDate(satz.datum);
            monate = (heute.year() - erster.year()) * 12 + heute.month() - erster.month() - 3;
        }
        // The fraction of an OLE date is the time of day; it is added back after the month shift.
        const double tageszeit = satz.datum - oledate::dayNumber(satz.datum);
        satz.datum = oledate::fromQDate(oledate::addMonths(oledate::toQDate(satz.datum), *monate)) + tageszeit;
    });
}
