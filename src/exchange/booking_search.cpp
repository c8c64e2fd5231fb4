#include "exchange/booking_search.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_procedures.h"
#include "common/windows1252.h"

#include <QDate>
#include <algorithm>
#include <array>

namespace suche {

namespace {

enum Test { Art, Konto, Kategorie, Stichwort, Zusatz1, Zusatz2, Person, Luxus, Testanzahl };

// Windows-1252 bytes in lower case, so "contains" compares the stored bytes without decoding them.
const std::array<char, 256>& kleinTabelle()
{
    static const std::array<char, 256> tabelle = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char roh = char(b);
            const QString klein = cp1252::decode(QByteArrayView(&roh, 1)).toLower();
            const QByteArray zurück = klein.size() == 1 ? cp1252::encode(klein) : QByteArray();
            t[size_t(b)] = zurück.size() == 1 && zurück[0] != '?' ? zurück[0] : roh;
        }
        return t;
    }();
    return tabelle;
}

QByteArray klein(QByteArrayView bytes)
{
    const auto& t = kleinTabelle();
    QByteArray k(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) k[i] = t[uchar(bytes[i])];
    return k;
}

// "contains": the field without trailing blanks, lower-cased, holds the search text; an empty search text finds every non-blank field.
class Enthält {
public:
    explicit Enthält(const QString& suchtext) : m_muster(klein(cp1252::encode(ohneNachgestellteLeerzeichen(suchtext))))
    {}
    bool operator()(QByteArrayView feld) const
    {
        const QByteArrayView f = ::ohneNachgestellteBlanks(feld);
        if (f.isEmpty()) return false;
        if (m_muster.isEmpty()) return true;
        char puffer[128];
        const auto& t = kleinTabelle();
        for (qsizetype i = 0; i < f.size(); ++i) puffer[i] = t[uchar(f[i])];
        return QByteArrayView(puffer, f.size()).indexOf(m_muster) >= 0;
    }

private:
    QByteArray m_muster;
};

} // namespace

QString betragsüberschrift(const QString& währung)
{
    return QString(57, QLatin1Char(' ')) + QStringLiteral("Betrag in ") + währung;
}

QString zeitraumtext(bool zeitraum, const QString& jahrtext, const QString& monatseintrag)
{
    if (!zeitraum) return QStringLiteral(" (gesamter Zeitraum)");
    if (monatseintrag == QStringLiteral("Gesamtes Jahr")) return QStringLiteral(" (") + jahrtext + QLatin1Char(')');
    return QStringLiteral(" (") + monatseintrag + QLatin1Char(' ') + jahrtext.right(4) + QLatin1Char(')');
}

Ergebnis suchen(const Anfrage& a)
{
    std::array<bool, Testanzahl> gilt{};
    const QString& u = a.überschrift;
    gilt[Art] = u == QStringLiteral("Buchungsart");
    gilt[Konto] = u == QStringLiteral("Konto");
    gilt[Kategorie] = u == QStringLiteral("Kategorie");
    gilt[Stichwort] = u == QStringLiteral("Stichwort");
    gilt[Zusatz1] = u == a.zusatzname1;
    gilt[Zusatz2] = u == a.zusatzname2;
    gilt[Person] = u == QStringLiteral("Person");
    gilt[Luxus] = u == QStringLiteral("Luxusklasse");
    const bool betragstest = u == betragsüberschrift(a.währung);

    // "equals": the stored field without trailing blanks is the entry without leading blanks.
    const QByteArray gewählt = cp1252::encode(ohneFührendeLeerzeichen(a.auswahl));
    const QByteArray luxusziffer = QByteArray::number(a.listenindex + 1);
    const Enthält enthält(a.suchtext);

    auto treffer = [&](const Satzansicht& s) {
        if (gilt[Art]) {
            const qint16 w = s.wiederkehr();
            const bool ja = a.listenindex <= 2 ? s.art() == a.listenindex + 1
                : a.listenindex == 3           ? w > 0 && w < 14
                                               : w != 0;
            if (ja) return true;
        }
        if (gilt[Konto] && (s.konto1() == gewählt || s.konto2() == gewählt)) return true;
        if (gilt[Kategorie] && s.kategorie() == gewählt) return true;
        if (gilt[Stichwort] && enthält(s.stichwort())) return true;
        if (gilt[Zusatz1] && enthält(s.feld(Satzfeld::zusatzfeld1))) return true;
        if (gilt[Zusatz2] && enthält(s.feld(Satzfeld::zusatzfeld2))) return true;
        if (gilt[Person] && s.person() == gewählt) return true;
        if (gilt[Luxus] && s.luxusklasse() == luxusziffer) return true;
        if (!betragstest) return false;
        const Betrag b = s.betrag();
        switch (a.betragsvergleich) {
        case 0: return b > a.betrag;
        case 1: return b < a.betrag;
        default: return b == a.betrag;
        }
    };

    Ergebnis e;
    übersicht::Zeilen& zeilen = e.zeilen;
    zeilen = übersicht::Zeilen(übersicht::Zeilenart::suche, a.dezimaltrenner, a.tausendertrenner);
    // The rows' room at once (capped like the rows): growing would move every row written so far.
    zeilen.reservieren(size_t(std::min<qint64>(zeilengrenze, buchungsdatei::anzahl(a.pfad) + 64)));
    qint64 treffernummer = 0;
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64 nummer, Satzansicht s) {
        const qint16 art = s.art();
        if (art == Gelöscht) return true;
        if (a.zeitraum) {
            const QDate tag = oledate::toQDate(s.datum());
            if (tag.year() != a.jahr) return true;
            if (a.monat != 0 && tag.month() != a.monat) return true;
        }
        if (!treffer(s)) return true;
        if (zeilen.size() >= size_t(zeilengrenze)) return true;
        // The row keeps the record's bytes; its texts are made when the grid shows them.
        übersicht::Zeile& z = zeilen.anhängen(nummer, s);
        z.nummer = ++treffernummer;

        // The sum is the balance rule's: over all accounts, or for the account searched.
        const auto wirkung = [&](Betrag betrag) {
            return gilt[Konto] ? wirkungAufKonto(art, s.konto1(), s.konto2(), gewählt, betrag)
                               : wirkungAufAlleKonten(art, betrag);
        };
        e.summe += wirkung(s.betrag());
        // The colour says which way the booking goes, also for one of 0,00.
        const Betrag richtung = wirkung(Betrag::ausCent(1));
        if (richtung != Betrag()) z.betragsfarbe = richtung < Betrag() ? übersicht::rot : übersicht::grün;
        return true;
    });
    e.grenzeErreicht = zeilen.size() == size_t(zeilengrenze);
    // By date; hits of one date keep their file order.
    zeilen.ordnen([&](const übersicht::Zeile& x, const übersicht::Zeile& y) {
        return zeilen.satz(x).datum() < zeilen.satz(y).datum();
    });
    return e;
}

} // namespace suche
