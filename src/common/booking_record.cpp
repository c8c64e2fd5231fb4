#include "common/booking_record.h"

#include <QtEndian>

namespace {

qint16 leseGanzzahl(const char* p) { return qFromLittleEndian<qint16>(p); }
double leseDatum(const char* p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}
qint64 leseWährung(const char* p) { return qFromLittleEndian<qint64>(p); }

void schreibeGanzzahl(char* p, qint16 wert) { qToLittleEndian(wert, p); }
void schreibeDatum(char* p, double wert)
{
    quint64 bits;
    std::memcpy(&bits, &wert, sizeof bits);
    qToLittleEndian(bits, p);
}
void schreibeWährung(char* p, Betrag wert) { qToLittleEndian(wert.zehntausendstel(), p); }

} // namespace

void Buchungssatz::ausBytes(const char* q)
{
    art = leseGanzzahl(q + 0);
    datum = leseDatum(q + 2);
    kategorie.ausBytes(q + 10);
    konto1.ausBytes(q + 40);
    konto2.ausBytes(q + 70);
    stichwort.ausBytes(q + 100);
    person.ausBytes(q + 200);
    luxusklasse.ausBytes(q + 230);
    betrag = Betrag::ausZehntausendsteln(leseWährung(q + 243));
    wiederkehr = leseGanzzahl(q + 251);
    wiederkehrmodus = leseGanzzahl(q + 253);
    letztebuchung.ausBytes(q + 255);
    zusatzfeld1.ausBytes(q + 285);
    zusatzfeld2.ausBytes(q + 385);
    reserve1.ausBytes(q + 485);
    reserve2.ausBytes(q + 585);
    reserve3.ausBytes(q + 685);
    reserve4 = leseGanzzahl(q + 715);
}

void Buchungssatz::inBytes(char* z) const
{
    schreibeGanzzahl(z + 0, art);
    schreibeDatum(z + 2, datum);
    kategorie.inBytes(z + 10);
    konto1.inBytes(z + 40);
    konto2.inBytes(z + 70);
    stichwort.inBytes(z + 100);
    person.inBytes(z + 200);
    luxusklasse.inBytes(z + 230);
    schreibeWährung(z + 243, betrag);
    schreibeGanzzahl(z + 251, wiederkehr);
    schreibeGanzzahl(z + 253, wiederkehrmodus);
    letztebuchung.inBytes(z + 255);
    zusatzfeld1.inBytes(z + 285);
    zusatzfeld2.inBytes(z + 385);
    reserve1.inBytes(z + 485);
    reserve2.inBytes(z + 585);
    reserve3.inBytes(z + 685);
    schreibeGanzzahl(z + 715, reserve4);
}

void BuchungssatzAlt::ausBytes(const char* q)
{
    art = leseGanzzahl(q + 0);
    datum = leseDatum(q + 2);
    kategorie.ausBytes(q + 10);
    konto1.ausBytes(q + 40);
    konto2.ausBytes(q + 70);
    stichwort.ausBytes(q + 100);
    person.ausBytes(q + 130);
    luxusklasse.ausBytes(q + 160);
    betrag = Betrag::ausZehntausendsteln(leseWährung(q + 173));
    wiederkehr = leseGanzzahl(q + 181);
    wiederkehrmodus = leseGanzzahl(q + 183);
    letztebuchung.ausBytes(q + 185);
}

qint16 Satzansicht::ganzzahl(int offset) const { return leseGanzzahl(m_satz + offset); }
double Satzansicht::datum() const { return leseDatum(m_satz + 2); }
Betrag Satzansicht::betrag() const { return Betrag::ausZehntausendsteln(leseWährung(m_satz + 243)); }
