#include "overview/overview_fill.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/leading_number.h"
#include "common/ole_date.h"
#include "common/windows1252.h"
#include "overview/field_texts.h"

#include <QHash>
#include <algorithm>

QString luxusklassentext(double wert)
{
    if (wert == 1) return QStringLiteral("Notwendigkeit");
    if (wert == 2) return QStringLiteral("Standard");
    if (wert == 3) return QStringLiteral("Luxus");
    return QString();
}

QString luxusklassentext(const QString& luxusklasse) { return luxusklassentext(führendeZahl(luxusklasse)); }

namespace übersicht {

namespace {

QString artText(qint16 art)
{
    switch (art) {
    case Ausgabe: return QStringLiteral("Ausgabe");
    case Einnahme: return QStringLiteral("Einnahme");
    case Transfer: return QStringLiteral("Transfer");
    default: return QString();
    }
}

QString tagText(double datum)
{
    const QDate d = oledate::toQDate(datum);
    if (!d.isValid()) return QString();
    const int jahr = d.year() % 100;
    const char16_t zeichen[8] = {char16_t(u'0' + d.day() / 10),
                                 char16_t(u'0' + d.day() % 10),
                                 u'.',
                                 char16_t(u'0' + d.month() / 10),
                                 char16_t(u'0' + d.month() % 10),
                                 u'.',
                                 char16_t(u'0' + (jahr < 0 ? -jahr : jahr) / 10),
                                 char16_t(u'0' + (jahr < 0 ? -jahr : jahr) % 10)};
    return QString(reinterpret_cast<const QChar*>(zeichen), 8);
}

// One account name as the stored fields compare: Windows-1252 bytes.
struct Konto {
    QString name;
    QByteArray bytes;
};

Konto konto(const QString& name) { return {name, cp1252::encode(name)}; }

} // namespace

void satzspaltenFüllen(std::array<QString, spalten>& c, const Buchungssatz& s, Feldtexte& texte, QChar dezimaltrenner,
                       QChar tausendertrenner)
{
    c[2] = artText(s.art);
    c[3] = texte.roh(s.konto1.bytes());
    c[4] = texte.roh(s.konto2.ohneBlanks().isEmpty() ? s.kategorie.bytes() : s.konto2.bytes());
    c[5] = texte.roh(s.stichwort.bytes());
    c[6] = texte.roh(s.zusatzfeld1.bytes());
    c[7] = texte.roh(s.zusatzfeld2.bytes());
    c[8] = texte.roh(s.person.bytes());
    // Most classes are empty or one digit: those are read without decoding the field.
    const QByteArrayView klasse = s.luxusklasse.ohneBlanks();
    if (klasse.isEmpty()) c[9] = QString();
    else if (klasse.size() == 1 && klasse[0] >= '0' && klasse[0] <= '9') c[9] = luxusklassentext(klasse[0] - '0');
    else c[9] = luxusklassentext(s.luxusklasse.text());
    c[10] = betragFormat(s.betrag, betragsmusterTabelle, dezimaltrenner, tausendertrenner);
    c[11] = QString::number(s.wiederkehr);
    c[12] = QString::number(s.wiederkehrmodus);
    c[13] = s.letztebuchung.text();
}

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

    Feldtexte texte;
    std::vector<Zeile>& zeilen = e.zeilen;
    // The rows' room at once (capped like the rows): growing would move every row written so far.
    zeilen.reserve(size_t(std::min<qint64>(zeilengrenze, buchungsdatei::anzahl(a.pfad) + 64)));

    auto zeileSchreiben = [&](qint64 nummer, qint64 tag, const Satzansicht& ansicht, int transferfarbe) {
        Buchungssatz s;
        s.ausBytes(ansicht.daten());
        // Built in place: a row moved into fresh memory costs more than its texts.
        Zeile& z = zeilen.emplace_back();
        z.tag = tag;
        z.nummer = nummer;
        z.ursprung = s.wiederkehr >= 1 && s.wiederkehr <= 12;
        z.textfarbe = s.kategorie.ohneBlanks() == anfangsbestandBytes ? grau : schwarz;
        z.betragsfarbe = s.art == Ausgabe ? rot
            : s.art == Einnahme           ? grün
            : s.art == Transfer           ? transferfarbe
                                          : schwarz;
        const QString nummerText = QString::number(nummer);
        auto& c = z.zellen;
        c[0] = tagText(s.datum);
        c[1] = nummerText;
        satzspaltenFüllen(c, s, texte, a.dezimaltrenner, a.tausendertrenner);
        c[14] = QString::number(tag);
        c[15] = nummerText;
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
    // Most books are booked in date order: the sort only runs when some row is out of order.
    const auto früher = [](const Zeile& x, const Zeile& y) {
        return x.tag != y.tag ? x.tag < y.tag : x.nummer < y.nummer;
    };
    if (!std::is_sorted(zeilen.begin(), zeilen.end(), früher)) std::stable_sort(zeilen.begin(), zeilen.end(), früher);
    return e;
}

} // namespace übersicht
