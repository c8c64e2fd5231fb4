/*
 * Answers two questions about one account by scanning the booking file once with
 * durchlaufenSchnell, skipping deleted records. kontostand sums each remaining booking's effect on
 * the account up to the reference day. anfangsdatum returns the date of the first opening-balance
 * booking. The overloads without a path use buchungsdatei::pfad().
 */
#include "common/account_queries.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/windows1252.h"

Betrag kontostand(const QString& pfad, const QString& konto, double stichtag)
{
    const QByteArray name = kontoschlüssel(konto);
    // Dates are compared as day numbers, so a booking later on the reference day still counts.
    const qint64 letzterTag = oledate::dayNumber(stichtag);
    Betrag saldo;
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
        const qint16 art = satz.art();
        if (art == Gelöscht || oledate::dayNumber(satz.datum()) > letzterTag) return true;
        // Adds nothing unless the account is the record's first or second account.
        saldo += wirkungAufKonto(art, satz.konto1(), satz.konto2(), name, satz.betrag());
        return true;
    });
    return saldo;
}

Betrag kontostand(const QString& konto, double stichtag) { return kontostand(buchungsdatei::pfad(), konto, stichtag); }

double anfangsdatum(const QString& pfad, const QString& konto)
{
    // The name is compared unchanged: trailing blanks in it never match.
    const QByteArray name = cp1252::encode(konto);
    double datum = 0;
    bool gefunden = false;
    buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
        if (satz.art() == Gelöscht) return true;
        if (satz.konto1() == name && satz.kategorie() == anfangsbestandBytes) {
            datum = satz.datum();
            gefunden = true;
            // Returning false ends the scan at the first match in file order.
            return false;
        }
        return true;
    });
    return gefunden ? datum : 0;
}

double anfangsdatum(const QString& konto) { return anfangsdatum(buchungsdatei::pfad(), konto); }
