#pragma once
// The record a save writes, filled field by field from the values of an entry
// tab. QtCore only.

#include "common/betrag.h"
#include "common/booking_record.h"

#include <QString>

// What the entry tab holds at the moment of saving.
struct Buchungseingabe {
    int tab = 0;       // 0 expense, 1 income, 2 transfer
    double datum = 0;  // the booking date
    QString kategorie; // expense and income
    QString konto1;    // the account; the from-account of a transfer
    QString konto2;    // the to-account of a transfer
    QString stichwort;
    QString person;
    QString zusatzfeld1;
    QString zusatzfeld2;
    int luxusIndex = -1; // expense: 0 "Notwendigkeit", 1 "Standard", 2 "Luxus", -1 none
    Betrag betrag;
    bool wiederkehrend = false;
    int intervallIndex = 0; // entry of "1." ... "12.", -1 none
    int modusIndex = 1;     // 0 "am Buchungstag", 1 "sofort", -1 none
    QString letzteBuchung;  // "dd.mm.yyyy"
};

// Every field blank or zero: what a new record starts from.
Buchungssatz leererSatz();

// The record of the booking. The fields a save does not assign (the mode and
// last date of a single booking, the reserves) are taken from `grundlage`.
Buchungssatz buchungssatzBilden(const Buchungseingabe& eingabe, const Buchungssatz& grundlage = leererSatz());

// The stored luxury class of a list entry: "1" to "3", "" for none.
QString luxusklasseText(int index);
// The list entry of a stored luxury class (its numeric value - 1), -1 for none.
int luxusklasseIndex(const QString& gespeichert);
