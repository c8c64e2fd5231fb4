#include "common/account_queries.h"

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "common/windows1252.h"

namespace {

QByteArray kontoschlüssel(const QString& konto) { return ohneNachgestellteBlanks(cp1252::encode(konto)).toByteArray(); }

// Callers may look at the buffer afterwards, as after a record-by-record scan.
void letztenSatzBehalten(const QString& pfad, qint64 nummer)
{
    if (nummer > 0) zustand().datensatz = buchungsdatei::lesen(pfad, nummer);
}

} // namespace

Betrag kontostand(const QString& pfad, const QString& konto, double stichtag)
{
    const QByteArray name = kontoschlüssel(konto);
    const qint64 letzterTag = oledate::dayNumber(stichtag);
    Betrag saldo;
    const qint64 zuletzt = buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
        const qint16 art = satz.art();
        if (art == Gelöscht || oledate::dayNumber(satz.datum()) > letzterTag) return true;
        if (satz.konto1() == name) {
            if (art == Ausgabe || art == Transfer) saldo -= satz.betrag();
            else if (art == Einnahme) saldo += satz.betrag();
        }
        if (art == Transfer && satz.konto2() == name) saldo += satz.betrag();
        return true;
    });
    letztenSatzBehalten(pfad, zuletzt);
    return saldo;
}

Betrag kontostand(const QString& konto, double stichtag) { return kontostand(buchungsdatei::pfad(), konto, stichtag); }

double anfangsdatum(const QString& pfad, const QString& konto)
{
    // The name is compared unchanged: trailing blanks in it never match.
    const QByteArray name = cp1252::encode(konto);
    static const QByteArray anfangsbestand = QByteArrayLiteral("Anfangsbestand");
    double datum = 0;
    bool gefunden = false;
    const qint64 zuletzt = buchungsdatei::durchlaufenSchnell(pfad, [&](qint64, Satzansicht satz) {
        if (satz.art() == Gelöscht) return true;
        if (satz.konto1() == name && satz.kategorie() == anfangsbestand) {
            datum = satz.datum();
            gefunden = true;
            return false;
        }
        return true;
    });
    letztenSatzBehalten(pfad, zuletzt);
    return gefunden ? datum : 0;
}

double anfangsdatum(const QString& konto) { return anfangsdatum(buchungsdatei::pfad(), konto); }
