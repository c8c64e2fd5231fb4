/*
 * Turns the overviews' list choices into filter values and tests bookings against them. A chosen
 * entry becomes encoded bytes that are compared with the record's raw fields, the luxury class
 * field is read as a number from 1 to 3, and the expense threshold and amount note come from the
 * option text.
 */
#include "charts/booking_filter.h"

#include "common/leading_number.h"
#include "common/shared_procedures.h"
#include "common/windows1252.h"

namespace jahreswerte {

std::optional<QByteArray> listenwahl(const QString& gewählt)
{
    // An empty choice and " Gesamt" both lift the restriction, so passt never reads that field.
    if (gewählt.isEmpty() || gewählt == gesamt) return std::nullopt;
    return cp1252::encode(gewählt);
}

namespace {

// The field is read only when a choice is made: most filters show " Gesamt".
template <typename Feld>
bool passt(const std::optional<QByteArray>& wahl, Feld feld)
{
    return !wahl || feld() == *wahl;
}

int klassennummer(QByteArrayView feld)
{
    if (feld.isEmpty()) return 0;
    // A single byte counts only as a digit, so "x" gives 0. A longer field counts only when its
    // leading number is exactly 1, 2 or 3; any other value gives 0, which never equals a chosen
    // class from 1 to 3.
    if (feld.size() == 1) return feld[0] >= '0' && feld[0] <= '9' ? feld[0] - '0' : 0;
    const double zahl = führendeZahl(cp1252::decode(feld));
    return zahl == 1 || zahl == 2 || zahl == 3 ? int(zahl) : 0;
}

} // namespace

bool listenfilterLässtDurch(const Satzansicht& s, const Listenfilter& f)
{
    // The tests short-circuit, so the first failed one ends the check, and a luxury class of 0
    // accepts a record without reading its field.
    return passt(f.konto, [&] { return s.konto1(); }) && passt(f.person, [&] { return s.person(); })
        && passt(f.kategorie, [&] { return s.kategorie(); }) && passt(f.stichwort, [&] { return s.stichwort(); })
        && (f.luxusklasse == 0 || klassennummer(s.luxusklasse()) == f.luxusklasse);
}

std::optional<Betrag> ausgabengrenzeAusText(const QString& ausgabengrenze)
{
    const Betrag grenze = betragwert(ausgabengrenze);
    // Only a value above the default Betrag switches the threshold on; anything else, zero
    // included, leaves it off.
    if (grenze > Betrag()) return grenze;
    return std::nullopt;
}

QString betragshinweis(const QString& währung, const QString& ausgabengrenze, bool grenzeAktiv)
{
    QString text = QStringLiteral("Beträge in ") + währung;
    if (grenzeAktiv)
        text += QStringLiteral(" (Ausgaben über ") + ausgabengrenze + QLatin1Char(' ') + währung
            + QStringLiteral(" bleiben unberücksichtigt, siehe 'Optionen')");
    return text;
}

} // namespace jahreswerte
