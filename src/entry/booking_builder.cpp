/*
 * Fills the record a save writes from an entry tab's values, laid over a base record, so that the
 * fields the tab does not set keep the base's values. Also converts the luxury class between its
 * list index and its stored text.
 */
#include "entry/booking_builder.h"

#include "common/leading_number.h"

Buchungssatz leererSatz()
{
    Buchungssatz s;
    textfelderLeeren(s,
                     {Satzfeld::kategorie, Satzfeld::konto1, Satzfeld::konto2, Satzfeld::stichwort, Satzfeld::person,
                      Satzfeld::luxusklasse, Satzfeld::letztebuchung, Satzfeld::zusatzfeld1, Satzfeld::zusatzfeld2});
    return s; // the reserve fields stay zero bytes, as in every record written
}

// Index 0..2 maps to "1".."3", for example 2 gives "3"; -1 or any other index gives an empty text.
QString luxusklasseText(int index) { return index >= 0 && index <= 2 ? QString::number(index + 1) : QString(); }

int luxusklasseIndex(const QString& gespeichert)
{
    const int wert = führendeGanzzahl(gespeichert);
    // The inverse of luxusklasseText, for example "2" gives 1; the "0" stored for income and
    // transfer gives -1.
    return wert >= 1 && wert <= 3 ? wert - 1 : -1;
}

Buchungssatz buchungssatzBilden(const Buchungseingabe& e, const Buchungssatz& grundlage)
{
    // tab indexes this table directly, so it must be 0, 1 or 2.
    static const qint16 arten[3] = {Ausgabe, Einnahme, Transfer};
    Buchungssatz s = grundlage;
    s.art = arten[e.tab];
    s.datum = e.datum;
    s.kategorie = e.tab == 2 ? QString() : e.kategorie;
    s.konto1 = e.konto1;
    s.konto2 = e.tab == 2 ? e.konto2 : QString();
    s.stichwort = e.stichwort;
    s.zusatzfeld1 = e.zusatzfeld1;
    s.zusatzfeld2 = e.zusatzfeld2;
    s.person = e.person;
    // Only expenses carry a luxury class; the other tabs store "0".
    s.luxusklasse = e.tab == 0 ? luxusklasseText(e.luxusIndex) : QStringLiteral("0");
    s.betrag = e.betrag;
    if (e.wiederkehrend) {
        // Interval entry 0 is stored as 1, so 0 remains free to mean "not recurring".
        s.wiederkehr = static_cast<qint16>(e.intervallIndex + 1);
        s.wiederkehrmodus = static_cast<qint16>(e.modusIndex);
        s.letztebuchung = e.letzteBuchung;
    } else {
        // For a single booking, the mode and the last date are left as they are in grundlage.
        s.wiederkehr = 0;
    }
    return s;
}
