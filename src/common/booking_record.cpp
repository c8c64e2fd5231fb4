/*
 * Converts record structs to and from their file bytes. felder visits each member with its
 * Satzfeld, and a generic lambda picks the lesen or schreiben overload for that member's type at
 * the offset the layout gives.
 */
#include "common/booking_record.h"

#include <QtEndian>
#include <algorithm>

namespace {

using satzbytes::ganzzahl, satzbytes::datum, satzbytes::währung;

void schreibeGanzzahl(char* p, qint16 wert) { qToLittleEndian(wert, p); }
// The double's bits are swapped as an integer, the reverse of satzbytes::datum.
void schreibeDatum(char* p, double wert)
{
    quint64 bits;
    std::memcpy(&bits, &wert, sizeof bits);
    qToLittleEndian(bits, p);
}
// Stored as a count of ten-thousandths, in eight bytes.
void schreibeWährung(char* p, Betrag wert) { qToLittleEndian(wert.zehntausendstel(), p); }

void lesen(qint16& feld, const char* p) { feld = ganzzahl(p); }
void lesen(double& feld, const char* p) { feld = datum(p); }
void lesen(Betrag& feld, const char* p) { feld = Betrag::ausZehntausendsteln(währung(p)); }
template <int N>
void lesen(Textfeld<N>& feld, const char* p)
{
    feld.ausBytes(p);
}

void schreiben(qint16 feld, char* p) { schreibeGanzzahl(p, feld); }
void schreiben(double feld, char* p) { schreibeDatum(p, feld); }
void schreiben(Betrag feld, char* p) { schreibeWährung(p, feld); }
template <int N>
void schreiben(const Textfeld<N>& feld, char* p)
{
    feld.inBytes(p);
}

template <class Zahl>
void leeren(Zahl&)
{}
template <int N>
void leeren(Textfeld<N>& feld)
{
    // Assigning an empty text pads all N bytes with blanks; numeric fields are left as they are by
    // the empty overload above.
    feld = QString();
}

} // namespace

void Buchungssatz::ausBytes(const char* q)
{
    felder(*this, [q](auto& feld, Satzfeld f) { lesen(feld, q + lageVon(lage, f).anfang); });
}

void Buchungssatz::inBytes(char* z) const
{
    felder(*this, [z](const auto& feld, Satzfeld f) { schreiben(feld, z + lageVon(lage, f).anfang); });
}

void BuchungssatzAlt::ausBytes(const char* q)
{
    // Old offsets differ from the second half of a record onward: person starts at byte 130 here
    // but at 200 in the 717-byte layout, because the keyword is 30 bytes wide instead of 100.
    felder(*this, [q](auto& feld, Satzfeld f) { lesen(feld, q + lageVon(lage, f).anfang); });
}

void textfelderLeeren(Buchungssatz& satz, std::initializer_list<Satzfeld> felder)
{
    Buchungssatz::felder(satz, [felder](auto& feld, Satzfeld f) {
        if (std::find(felder.begin(), felder.end(), f) != felder.end()) leeren(feld);
    });
}
