#pragma once
// How a booking changes the balances of its accounts, and the category that opens an account.

#include "common/betrag.h"
#include "common/booking_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>

// The category of an account's opening-balance booking, as text and as record bytes.
inline constexpr QLatin1String anfangsbestandKategorie("Anfangsbestand");
inline constexpr QByteArrayView anfangsbestandBytes(anfangsbestandKategorie.data(), anfangsbestandKategorie.size());

// An account name as records hold it: Windows-1252, trailing blanks removed; names compare with case.
QByteArray kontoschlüssel(const QString& konto);

// Change of the first account's balance: an expense or a transfer leaves it, an income reaches it.
constexpr Betrag wirkungAufKonto1(qint16 art, Betrag betrag)
{
    if (art == Ausgabe || art == Transfer) return -betrag;
    if (art == Einnahme) return betrag;
    return Betrag();
}

// Change of the second account's balance: only a transfer reaches it.
constexpr Betrag wirkungAufKonto2(qint16 art, Betrag betrag) { return art == Transfer ? betrag : Betrag(); }

// Change of the sum over all accounts: a transfer moves money between two of them and changes nothing.
constexpr Betrag wirkungAufAlleKonten(qint16 art, Betrag betrag)
{
    return art == Transfer ? Betrag() : wirkungAufKonto1(art, betrag);
}

// Change of one account's balance; `konto` as kontoschlüssel gives it.
inline Betrag wirkungAufKonto(qint16 art, QByteArrayView konto1, QByteArrayView konto2, QByteArrayView konto,
                              Betrag betrag)
{
    return (konto1 == konto ? wirkungAufKonto1(art, betrag) : Betrag())
        + (konto2 == konto ? wirkungAufKonto2(art, betrag) : Betrag());
}
