#include "overview/overview_fill.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/parallel_parts.h"
#include "common/windows1252.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace übersicht {

namespace {

// One account name as the stored fields compare: Windows-1252 bytes.
struct Konto {
    QString name;
    QByteArray bytes;
};

Konto konto(const QString& name) { return {name, cp1252::encode(name)}; }

// The account filter, resolved once for a scan.
struct Kontowahl {
    bool alle = false;
    bool mehrfach = false;
    Konto gewählt;
    std::vector<Konto> angekreuzt;

    explicit Kontowahl(const Kontofilter& filter)
        : alle(filter.text == alleKonten), mehrfach(filter.text == mehrfachauswahlEintrag), gewählt(konto(filter.text))
    {
        if (mehrfach)
            for (const QString& name : filter.angekreuzt) angekreuzt.push_back(konto(name));
    }
};

// What a run of records adds to the overview: the balances before and in the period,
// and the period's rows up to the limit, in record order.
struct Teilergebnis {
    Zeilen zeilen;
    Betrag anfangsstand;
    Betrag zeitraumsumme;
    __int128 beträgeZusammen = 0; // every effect counted without its sign: how far a balance could run
    qint64 sätze = 0;             // records visited
};

// The one rule for what a record adds; every way of reading the file hands its records here.
class Sammler {
public:
    Sammler(const Anfrage& a, const Kontowahl& wahl, Teilergebnis& ziel) : m_a(a), m_wahl(wahl), m_ziel(ziel) {}

    void operator()(qint64 nummer, const Satzansicht& ansicht)
    {
        ++m_ziel.sätze;
        const qint16 art = ansicht.art();
        if (art == Gelöscht) return;
        const qint64 tag = oledate::dayNumber(ansicht.datum());
        if (tag > m_a.ende) return;
        const QByteArrayView k1 = ansicht.konto1();
        const QByteArrayView k2 = ansicht.konto2();
        const Betrag b = ansicht.betrag();

        Betrag wirkung;
        if (m_wahl.alle) {
            wirkung = wirkungAufAlleKonten(art, b);
        } else if (m_wahl.mehrfach) {
            for (const Konto& k : m_wahl.angekreuzt) wirkung += wirkungAufKonto(art, k1, k2, k.bytes, b);
        } else {
            wirkung = wirkungAufKonto(art, k1, k2, m_wahl.gewählt.bytes, b);
        }
        const qint64 wert = wirkung.zehntausendstel();
        m_ziel.beträgeZusammen += wert < 0 ? -__int128(wert) : __int128(wert);
        if (tag < m_a.beginn) {
            m_ziel.anfangsstand += wirkung;
            return;
        }
        m_ziel.zeitraumsumme += wirkung;

        const QByteArray& gewählt = m_wahl.gewählt.bytes;
        if (m_wahl.alle || k1 == gewählt || k2 == gewählt)
            zeileSchreiben(nummer, tag, ansicht, m_wahl.alle ? schwarz : k1 == gewählt ? rot : grün);
        if (m_wahl.mehrfach)
            for (const Konto& k : m_wahl.angekreuzt)
                if (k1 == k.bytes || k2 == k.bytes) zeileSchreiben(nummer, tag, ansicht, k1 == k.bytes ? rot : grün);
    }

private:
    // The row keeps the record's bytes; its texts are made when the grid shows them.
    void zeileSchreiben(qint64 nummer, qint64 tag, const Satzansicht& ansicht, int transferfarbe)
    {
        Zeilen& zeilen = m_ziel.zeilen;
        if (zeilen.size() >= size_t(zeilengrenze)) return;
        Zeile& z = zeilen.anhängen(nummer, ansicht);
        const qint16 art = ansicht.art();
        const qint16 wiederkehr = ansicht.wiederkehr();
        z.tag = tag;
        z.nummer = nummer;
        z.ursprung = wiederkehr >= 1 && wiederkehr <= 12;
        z.textfarbe = ansicht.kategorie() == anfangsbestandBytes ? grau : schwarz;
        z.betragsfarbe = art == Ausgabe ? rot : art == Einnahme ? grün : art == Transfer ? transferfarbe : schwarz;
    }

    const Anfrage& m_a;
    const Kontowahl& m_wahl;
    Teilergebnis& m_ziel;
};

Teilergebnis leeresErgebnis(const Anfrage& a, qint64 sätze)
{
    Teilergebnis t;
    t.zeilen = Zeilen(Zeilenart::übersicht, a.dezimaltrenner, a.tausendertrenner);
    // The rows' room at once (capped like the rows): growing would move every row written so far.
    t.zeilen.reservieren(size_t(std::min<qint64>(zeilengrenze, sätze + 64)));
    return t;
}

// One pass in record order; records appended by the origins' step are read by the same pass.
Teilergebnis nacheinanderLesen(const Anfrage& a, const Kontowahl& wahl)
{
    Teilergebnis t = leeresErgebnis(a, buchungsdatei::anzahl(a.pfad));
    Sammler sammeln(a, wahl, t);
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64 nummer, Satzansicht ansicht) {
        const qint16 wiederkehr = ansicht.wiederkehr();
        if (ansicht.art() != Gelöscht && wiederkehr >= 1 && wiederkehr <= 12 && a.ursprungGelesen
            && ansicht.wiederkehrmodus() != 1) {
            Buchungssatz ursprung;
            ursprung.ausBytes(ansicht.daten());
            a.ursprungGelesen(nummer, ursprung);
        }
        sammeln(nummer, ansicht);
        return true;
    });
    return t;
}

// A large book is read in parts side by side, each part into a result of its own, joined in
// record order. Null where a balance could have run beyond its range on the way: only the
// pass in order stops it at the same place then.
std::optional<Teilergebnis> nebeneinanderLesen(const Anfrage& a, const Kontowahl& wahl, qint64 ganze, int teile)
{
    std::vector<Teilergebnis> ergebnisse;
    for (int teil = 0; teil < teile; ++teil) {
        const auto [von, bis] = teilbereich(ganze, teile, teil);
        ergebnisse.push_back(leeresErgebnis(a, bis - von));
    }
    buchungsdatei::inTeilenLesen(a.pfad, ganze, teile, [&](int teil, qint64 von, qint64 bis, char* block) {
        Sammler sammler(a, wahl, ergebnisse[size_t(teil)]);
        buchungsdatei::bereichDurchlaufen(a.pfad, von, bis, block, buchungsdatei::Blockleser::sätzeJeBlock,
                                          [&](qint64 nummer, const Satzansicht& ansicht) {
                                              sammler(nummer, ansicht);
                                              return true;
                                          });
        return true;
    });

    __int128 zusammen = 0;
    for (const Teilergebnis& t : ergebnisse) zusammen += t.beträgeZusammen;
    if (zusammen > std::numeric_limits<qint64>::max()) return std::nullopt;

    Teilergebnis e = std::move(ergebnisse.front());
    for (size_t i = 1; i < ergebnisse.size(); ++i) {
        const Teilergebnis& t = ergebnisse[i];
        e.anfangsstand += t.anfangsstand;
        e.zeitraumsumme += t.zeitraumsumme;
        e.sätze += t.sätze;
        e.zeilen.anhängen(t.zeilen, size_t(zeilengrenze));
    }
    return e;
}

} // namespace

QString kopfzeile(const QString& zusatzfeld1, const QString& zusatzfeld2, const QString& währung)
{
    return QStringLiteral("Datum   ||Art      |Konto                |Kategorie|  Stichwort  |  ") + zusatzfeld1
        + QStringLiteral("  |  ") + zusatzfeld2 + QStringLiteral("  |  Person  |  Luxusklasse  |Betrag in ") + währung
        + QLatin1Char('|');
}

Ergebnis berechnen(const Anfrage& a)
{
    const Kontowahl wahl(a.filter);
    buchungsdatei::dateiartPrüfen(a.pfad);
    // The origins' step may write the file while it is read: that pass stays in order.
    const qint64 ganze = buchungsdatei::anzahl(a.pfad);
    const int teile = a.ursprungGelesen ? 1 : leseteile(ganze * Buchungssatz::länge);
    std::optional<Teilergebnis> gelesen;
    if (teile > 1) gelesen = nebeneinanderLesen(a, wahl, ganze, teile);
    if (!gelesen) gelesen = nacheinanderLesen(a, wahl);

    Ergebnis e;
    e.zeilen = std::move(gelesen->zeilen);
    e.anfangsstand = gelesen->anfangsstand;
    e.zeitraumsumme = gelesen->zeitraumsumme;
    e.grenzeErreicht = e.zeilen.size() == size_t(zeilengrenze);
    e.tipp11 = a.tipp11erlaubt && gelesen->sätze > 90;
    // Rows of one day keep the order of their record numbers (and a transfer's two rows their list order).
    e.zeilen.ordnen(
        [](const Zeile& x, const Zeile& y) { return x.tag != y.tag ? x.tag < y.tag : x.nummer < y.nummer; });
    return e;
}

} // namespace übersicht
