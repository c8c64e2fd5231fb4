#include "overview/overview_fill.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/windows1252.h"

#include <algorithm>

namespace übersicht {

namespace {

// One account name as the stored fields compare: Windows-1252 bytes.
struct Konto {
    QString name;
    QByteArray bytes;
};

Konto konto(const QString& name) { return {name, cp1252::encode(name)}; }

} // namespace

QString kopfzeile(const QString& zusatzfeld1, const QString& zusatzfeld2, const QString& währung)
{
    return QStringLiteral("Datum   ||Art      |Konto                |Kategorie|  Stichwort  |  ") + zusatzfeld1
        + QStringLiteral("  |  ") + zusatzfeld2 + QStringLiteral("  |  Person  |  Luxusklasse  |Betrag in ") + währung
        + QLatin1Char('|');
}

Ergebnis berechnen(const Anfrage& a)
{
    Ergebnis e;
    const bool alle = a.filter.text == alleKonten;
    const bool mehrfach = a.filter.text == mehrfachauswahlEintrag;
    const Konto gewählt = konto(a.filter.text);
    std::vector<Konto> angekreuzt;
    if (mehrfach)
        for (const QString& name : a.filter.angekreuzt) angekreuzt.push_back(konto(name));

    Zeilen& zeilen = e.zeilen;
    zeilen = Zeilen(Zeilenart::übersicht, a.dezimaltrenner, a.tausendertrenner);
    // The rows' room at once (capped like the rows): growing would move every row written so far.
    zeilen.reservieren(size_t(std::min<qint64>(zeilengrenze, buchungsdatei::anzahl(a.pfad) + 64)));

    // The row keeps the record's bytes; its texts are made when the grid shows them.
    auto zeileSchreiben = [&](qint64 nummer, qint64 tag, const Satzansicht& ansicht, int transferfarbe) {
        Zeile& z = zeilen.anhängen(nummer, ansicht);
        const qint16 art = ansicht.art();
        const qint16 wiederkehr = ansicht.wiederkehr();
        z.tag = tag;
        z.nummer = nummer;
        z.ursprung = wiederkehr >= 1 && wiederkehr <= 12;
        z.textfarbe = ansicht.kategorie() == anfangsbestandBytes ? grau : schwarz;
        z.betragsfarbe = art == Ausgabe ? rot : art == Einnahme ? grün : art == Transfer ? transferfarbe : schwarz;
    };

    // Records appended by the origins' step are read by the same scan.
    auto besuch = [&](qint64 nummer, Satzansicht ansicht) {
        const qint16 art = ansicht.art();
        if (art == Gelöscht) return true;
        const qint16 wiederkehr = ansicht.wiederkehr();
        if (wiederkehr >= 1 && wiederkehr <= 12 && a.ursprungGelesen && ansicht.wiederkehrmodus() != 1) {
            Buchungssatz ursprung;
            ursprung.ausBytes(ansicht.daten());
            a.ursprungGelesen(nummer, ursprung);
        }
        const qint64 tag = oledate::dayNumber(ansicht.datum());
        if (tag > a.ende) return true;
        const QByteArrayView k1 = ansicht.konto1();
        const QByteArrayView k2 = ansicht.konto2();
        const Betrag b = ansicht.betrag();

        Betrag wirkung;
        if (alle) {
            wirkung = wirkungAufAlleKonten(art, b);
        } else if (mehrfach) {
            for (const Konto& k : angekreuzt) wirkung += wirkungAufKonto(art, k1, k2, k.bytes, b);
        } else {
            wirkung = wirkungAufKonto(art, k1, k2, gewählt.bytes, b);
        }
        if (tag < a.beginn) {
            e.anfangsstand += wirkung;
            return true;
        }
        e.zeitraumsumme += wirkung;

        if ((alle || k1 == gewählt.bytes || k2 == gewählt.bytes) && zeilen.size() < size_t(zeilengrenze))
            zeileSchreiben(nummer, tag, ansicht, alle ? schwarz : k1 == gewählt.bytes ? rot : grün);
        if (mehrfach)
            for (const Konto& k : angekreuzt)
                if ((k1 == k.bytes || k2 == k.bytes) && zeilen.size() < size_t(zeilengrenze))
                    zeileSchreiben(nummer, tag, ansicht, k1 == k.bytes ? rot : grün);
        return true;
    };
    const qint64 sätze = buchungsdatei::durchlaufenSchnell(a.pfad, besuch);

    e.grenzeErreicht = zeilen.size() == size_t(zeilengrenze);
    e.tipp11 = a.tipp11erlaubt && sätze > 90;
    // Rows of one day keep the order of their record numbers (and a transfer's two rows their list order).
    zeilen.ordnen([](const Zeile& x, const Zeile& y) { return x.tag != y.tag ? x.tag < y.tag : x.nummer < y.nummer; });
    return e;
}

} // namespace übersicht
