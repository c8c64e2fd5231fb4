#include "statistics/statistics_computation.h"

#include "common/balance_rule.h"
#include "common/booking_file.h"
#include "common/field_index.h"
#include "common/ole_date.h"
#include "common/leading_number.h"
#include "common/shared_procedures.h"
#include "common/windows1252.h"
#include "platform/services.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstring>

namespace statistik {

namespace {

const QString gesamtesJahr = QStringLiteral("Gesamtes Jahr");

// Sums per distinct name. A name listed in two slots shares one sum, as
// every slot of that name gets each booking.
class Namenssummen {
public:
    // Index of the name's sum; -1 for a name that is empty without its trailing blanks.
    // Names compare as the stored fields do: bytes, trailing blanks cut.
    int anmelden(const QString& name)
    {
        const QByteArray bytes = ohneNachgestellteBlanks(cp1252::encode(name)).toByteArray();
        if (bytes.isEmpty()) return -1;
        auto it = m_index.constFind(bytes);
        if (it != m_index.constEnd()) return *it;
        m_index.insert(bytes, int(m_summen.size()));
        m_summen.emplace_back();
        return int(m_summen.size()) - 1;
    }
    void addieren(QByteArrayView name, Betrag betrag)
    {
        auto it = m_index.constFind(QByteArray::fromRawData(name.data(), name.size()));
        if (it != m_index.constEnd()) m_summen[*it] += betrag;
    }
    Betrag summe(int index) const { return m_summen[index]; }

private:
    QHash<QByteArray, int> m_index;
    std::vector<Betrag> m_summen;
};

// Pairs of keyword and category in the order of their first booking; unbounded.
class Paartabelle {
public:
    void addieren(QByteArrayView stichwort, QByteArrayView kategorie, Betrag betrag)
    {
        // The keyword's length first (a field holds at most 100 bytes): no two pairs share a key.
        std::array<char, 1 + stichwortbreite + kategoriebreite> schlüssel;
        schlüssel[0] = char(stichwort.size());
        std::memcpy(schlüssel.data() + 1, stichwort.data(), size_t(stichwort.size()));
        std::memcpy(schlüssel.data() + 1 + stichwort.size(), kategorie.data(), size_t(kategorie.size()));
        bool neu = false;
        const int nummer =
            m_verzeichnis.nummer(QByteArrayView(schlüssel.data(), 1 + stichwort.size() + kategorie.size()), neu);
        if (neu) m_summen.push_back(betrag);
        else m_summen[size_t(nummer)] += betrag;
    }

    int anzahl() const { return int(m_summen.size()); }
    Betrag summe(int paar) const { return m_summen[size_t(paar)]; }
    QByteArrayView stichwort(int paar) const { return schlüssel(paar).sliced(1, schlüssel(paar)[0]); }
    QByteArrayView kategorie(int paar) const { return schlüssel(paar).sliced(1 + schlüssel(paar)[0]); }

private:
    static constexpr int stichwortbreite = lageVon(Buchungssatz::lage, Satzfeld::stichwort).breite;
    static constexpr int kategoriebreite = lageVon(Buchungssatz::lage, Satzfeld::kategorie).breite;
    QByteArrayView schlüssel(int paar) const { return m_verzeichnis.text(paar); }

    Feldverzeichnis m_verzeichnis;
    std::vector<Betrag> m_summen; // by the verzeichnis' numbers
};

// The class number a luxury-class field begins with; most fields are one digit.
double klassennummer(QByteArrayView feld)
{
    if (feld.isEmpty()) return 0;
    if (feld.size() == 1 && feld[0] >= '0' && feld[0] <= '9') return feld[0] - '0';
    return führendeZahl(cp1252::decode(feld));
}

bool leer(const QString& name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

QChar dezimaltrenner() { return platform::services().locale->decimalSeparator(); }

struct Periode {
    qint64 beginn = 1; // whole days, both included; empty when beginn > ende
    qint64 ende = 0;
};

Periode periode(const Zeitraum& z)
{
    const int monat = z.monat;
    const QDate erster(z.jahr, monat == 0 ? 1 : monat, 1);
    if (!erster.isValid() || monat < 0 || monat > 12) return {};
    const QDate letzter = monat == 0 ? QDate(z.jahr, 12, 31) : erster.addDays(erster.daysInMonth() - 1);
    return {qint64(oledate::fromQDate(erster)), qint64(oledate::fromQDate(letzter))};
}

Zeile zeile(const QString& name, const QString& kategorie, Betrag summe)
{
    Zeile z;
    z.name = name;
    z.kategorie = kategorie;
    z.summe = summe;
    return z;
}

// `maßstab`: a sum that sets the scale without being listed.
void balkenSetzen(std::vector<Zeile>& zeilen, double anteil, Betrag maßstab = {})
{
    Betrag größte = maßstab;
    for (const Zeile& z : zeilen) größte = std::max(größte, z.summe);
    if (größte <= Betrag()) return;
    for (Zeile& z : zeilen)
        if (z.summe > Betrag())
            z.balken = double(z.summe.zehntausendstel()) * 100.0 / double(größte.zehntausendstel()) * anteil;
}

void absteigendSortieren(std::vector<Zeile>& zeilen)
{
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.summe > b.summe; });
}

// Slices from the listed rows, filled up with empty rows, and the rest as one slice.
std::vector<Segment> kreis(const std::vector<Zeile>& zeilen, int genommen, const QString& restname)
{
    const QChar trenner = dezimaltrenner();
    Betrag gesamt;
    for (const Zeile& z : zeilen)
        if (z.betragZeigen) gesamt += z.summe;
    std::vector<Segment> segmente;
    Betrag rest = gesamt;
    for (int i = 0; i < genommen; ++i) {
        const bool gelistet = i < int(zeilen.size());
        // The chart reads the amounts shown; a row without amount text counts 0.
        const Betrag wert = gelistet && zeilen[i].betragZeigen ? zeilen[i].summe : Betrag();
        const QString name = gelistet ? zeilen[i].name : QString();
        segmente.push_back({wert, segmentbeschriftung(name, wert, gesamt, trenner)});
        rest -= wert;
    }
    if (!restname.isEmpty()) segmente.push_back({rest, segmentbeschriftung(restname, rest, gesamt, trenner)});
    return segmente;
}

void wertezeile(Ergebnis& e, const QString& nullbetrag)
{
    if (e.zeilen.empty()) {
        e.maximum = e.minimum = e.summe = betragFormat(Betrag());
        e.mittelwert = nullbetrag;
        return;
    }
    Betrag größte, kleinste = e.zeilen.front().summe, summe;
    for (const Zeile& z : e.zeilen) {
        größte = std::max(größte, z.summe);
        kleinste = std::min(kleinste, z.summe);
        summe += z.summe;
    }
    e.maximum = betragFormat(größte);
    e.minimum = betragFormat(kleinste);
    e.summe = betragFormat(summe);
    const qint64 anzahl = qint64(e.zeilen.size());
    e.mittelwert = summe > Betrag() ? betragFormat(centMittel(summe, anzahl)) : nullbetrag;
}

// Listed rows followed by empty ones up to the visible height of the grid.
int sortierteZeilenanzahl(const std::vector<Zeile>& zeilen) { return std::max(19, int(zeilen.size()) + 1); }

} // namespace

std::optional<Modus> modusAusTitel(const QString& t)
{
    for (Modus m : {Modus::Tag, Modus::Person, Modus::Kategorie, Modus::Stichwort, Modus::Luxus})
        if (titel(m) == t) return m;
    return std::nullopt;
}

QString titel(Modus modus)
{
    switch (modus) {
    case Modus::Tag: return QStringLiteral("Tagesstatistik");
    case Modus::Person: return QStringLiteral("Personenstatistik");
    case Modus::Kategorie: return QStringLiteral("Kategoriestatistik");
    case Modus::Stichwort: return QStringLiteral("Stichwortstatistik");
    case Modus::Luxus: return QStringLiteral("Luxusstatistik");
    }
    return QString();
}

Spaltenbild spaltenbild(Modus modus, const QString& währung)
{
    const QString betrag = QStringLiteral("Betrag in ") + währung;
    switch (modus) {
    case Modus::Tag: return {QStringLiteral("Datum   |") + betrag, {900, 6765, 0}, 0, 1, 2};
    case Modus::Person: return {QStringLiteral("|Person   |") + betrag, {0, 2400, 5460}};
    case Modus::Kategorie: return {QStringLiteral("|Kategorie   |") + betrag, {0, 2400, 5460}};
    case Modus::Stichwort: return {QStringLiteral("|Stichwort|Kategorie|") + betrag, {0, 2600, 2600, 2660}, 1, 3, 0};
    case Modus::Luxus: return {QStringLiteral("|Luxusklasse      |") + betrag, {0, 2400, 5460}};
    }
    return {};
}

Zeitraum zeitraumAusText(Modus modus, const QString& text, const QString& monatseintrag)
{
    Zeitraum z;
    z.jahr = int(führendeZahl(text.right(4)));
    z.jahrKurz = text.right(2);
    const bool monatGewählt = modus == Modus::Tag || monatseintrag != gesamtesJahr;
    if (monatGewählt) {
        z.monat =
            monatsnummer(modus == Modus::Tag ? text.left(std::max<qsizetype>(0, text.size() - 5)) : monatseintrag);
        // A text that names no month keeps no booking, as no date has month 0.
        if (z.monat == 0) z.monat = -1;
    }
    return z;
}

QString segmentbeschriftung(const QString& name, Betrag wert, Betrag gesamt, QChar dezimaltrenner)
{
    if (gesamt <= Betrag()) return name + QStringLiteral(" (0") + dezimaltrenner + QStringLiteral("0 %)");
    const double prozent = double(wert.zehntausendstel()) * 100.0 / double(gesamt.zehntausendstel());
    QString p = QString::number(prozent, 'f', 1);
    p.replace(QLatin1Char('.'), dezimaltrenner);
    return name + QStringLiteral(" (") + p + QStringLiteral("%)");
}

Ergebnis berechnen(const Anfrage& a)
{
    const Modus modus = a.modus;
    const Periode p = periode(a.zeitraum);
    const QByteArray person = cp1252::encode(a.person);

    // Accumulators of every mode; only the mode's own is filled.
    std::array<Betrag, 32> tage{};
    std::array<Betrag, 5> klassen{};
    Namenssummen namen;
    std::vector<int> slotsumme; // per listed slot: index into `namen`
    QStringList slotnamen;
    // Bookings without a person add to every free person slot: their total sets the
    // bar scale, and it is the sum of the one nameless row when no person is defined.
    Betrag ohnePerson;
    bool freierPersonenslot = false;
    if (modus == Modus::Person) {
        // Used slots come first: the list ends before the first free slot, but lists slot 1 in any case.
        for (int i = 0; i < a.personen.size() && i < 100; ++i) {
            if (i > 0 && leer(a.personen[i])) break;
            slotnamen << a.personen[i];
        }
        if (slotnamen.isEmpty()) slotnamen << QString();
        int belegt = 0;
        for (int i = 0; i < a.personen.size() && i < 100; ++i) belegt += leer(a.personen[i]) ? 0 : 1;
        freierPersonenslot = belegt < 100;
    } else if (modus == Modus::Kategorie) {
        // Every used slot, also behind an inactive one; bookings of inactive categories match none.
        for (int i = 0; i < a.kategorien.size() && i < 80; ++i) {
            const QString& name = a.kategorien[i];
            if (!leer(name) && ohneNachgestellteBlanks(cp1252::encode(name)) != anfangsbestandBytes) slotnamen << name;
        }
    }
    for (const QString& name : slotnamen) slotsumme.push_back(namen.anmelden(name));
    Paartabelle paare;

    // A booking of the period; out of line, so that the scan's test of every record stays a tight loop.
    const auto zählen = [&](const Satzansicht& s, qint16 art, qint64 tag) __attribute__((noinline))
    {
        if (s.kategorie() == anfangsbestandBytes) return;
        if (modus == Modus::Luxus) {
            if (art != Ausgabe) return;
        } else if ((art == Ausgabe && a.einnahmen) || (art == Einnahme && !a.einnahmen)) {
            return;
        }
        switch (modus) {
        case Modus::Tag: {
            if (!person.isEmpty() && s.person() != person) return;
            if (a.luxusklasse != 0 && klassennummer(s.luxusklasse()) != a.luxusklasse) return;
            tage[tag - p.beginn + 1] += s.betrag();
            break;
        }
        case Modus::Person:
            if (s.person().isEmpty()) ohnePerson += s.betrag();
            else namen.addieren(s.person(), s.betrag());
            break;
        case Modus::Kategorie: namen.addieren(s.kategorie(), s.betrag()); break;
        case Modus::Stichwort: paare.addieren(s.stichwort(), s.kategorie(), s.betrag()); break;
        case Modus::Luxus: {
            const double klasse = klassennummer(s.luxusklasse());
            if (klasse == 0) klassen[4] += s.betrag();
            else if (klasse == 1 || klasse == 2 || klasse == 3) klassen[int(klasse)] += s.betrag();
            break;
        }
        }
    };
    buchungsdatei::durchlaufenSchnell(a.pfad, [&](qint64, const Satzansicht& s) {
        const qint16 art = s.art();
        if (art == Gelöscht || art == Transfer) return true;
        // The date first: it leaves out most bookings without reading a text field.
        const qint64 tag = oledate::dayNumber(s.datum());
        if (tag >= p.beginn && tag <= p.ende) zählen(s, art, tag);
        return true;
    });

    Ergebnis e;
    auto& zeilen = e.zeilen;
    switch (modus) {
    case Modus::Tag: {
        const QDate erster(a.zeitraum.jahr, std::max(a.zeitraum.monat, 1), 1);
        const int tageImMonat = a.zeitraum.monat >= 1 && erster.isValid() ? erster.daysInMonth() : 31;
        const QString monat = QStringLiteral("%1").arg(std::max(a.zeitraum.monat, 0), 2, 10, QLatin1Char('0'));
        for (int d = 1; d <= tageImMonat; ++d)
            zeilen.push_back(zeile(QStringLiteral("%1.").arg(d, 2, 10, QLatin1Char('0')) + monat + QLatin1Char('.')
                                       + a.zeitraum.jahrKurz,
                                   {}, tage[d]));
        balkenSetzen(zeilen, 0.95);
        e.zeilenanzahl = tageImMonat + 1;
        break;
    }
    case Modus::Person:
    case Modus::Kategorie: {
        const Betrag freierSlot = modus == Modus::Person && freierPersonenslot ? ohnePerson : Betrag();
        for (qsizetype i = 0; i < slotnamen.size(); ++i) {
            Zeile z = zeile(slotnamen[i], {}, slotsumme[i] < 0 ? freierSlot : namen.summe(slotsumme[i]));
            z.betragZeigen = !leer(slotnamen[i]);
            zeilen.push_back(z);
        }
        balkenSetzen(zeilen, 0.95, freierSlot);
        absteigendSortieren(zeilen);
        e.zeilenanzahl = sortierteZeilenanzahl(zeilen);
        if (modus == Modus::Person) {
            const int n = int(zeilen.size());
            e.kreis = kreis(zeilen, std::min(n, 9), n >= 10 ? QStringLiteral("Andere Personen") : QString());
        } else {
            e.kreis = kreis(zeilen, 9, QStringLiteral("Andere Kategorien"));
        }
        break;
    }
    case Modus::Stichwort: {
        // A year holds thousands of pairs: they are ranked as numbers, largest sum first and equal
        // sums in the order of their first booking, and each row is made once, in its place.
        struct Rang {
            Betrag summe;
            int paar;
        };
        std::vector<Rang> rangfolge;
        rangfolge.reserve(size_t(paare.anzahl()));
        for (int paar = 0; paar < paare.anzahl(); ++paar) rangfolge.push_back({paare.summe(paar), paar});
        std::sort(rangfolge.begin(), rangfolge.end(), [](const Rang& x, const Rang& y) {
            return x.summe != y.summe ? x.summe > y.summe : x.paar < y.paar;
        });
        // Few categories recur in many pairs: each is decoded once and its text shared.
        Feldverzeichnis kategorien;
        std::vector<QString> kategorietexte;
        zeilen.reserve(rangfolge.size());
        for (const Rang& rang : rangfolge) {
            Zeile& z = zeilen.emplace_back();
            const QByteArrayView stichwort = paare.stichwort(rang.paar);
            z.name = stichwort.isEmpty() ? QStringLiteral("Stichwortfeld leer") : cp1252::decode(stichwort);
            bool neu = false;
            const int kategorie = kategorien.nummer(paare.kategorie(rang.paar), neu);
            if (neu) kategorietexte.push_back(cp1252::decode(paare.kategorie(rang.paar)));
            z.kategorie = kategorietexte[size_t(kategorie)];
            z.summe = rang.summe;
        }
        balkenSetzen(zeilen, 0.90);
        e.zeilenanzahl = zeilen.empty() ? 81 : sortierteZeilenanzahl(zeilen);
        e.kreis = kreis(zeilen, 9, QStringLiteral("Andere Stichwörter"));
        break;
    }
    case Modus::Luxus: {
        const char* namen[] = {"Notwendigkeit", "Standard", "Luxus", "Ohne Angabe"};
        for (int k = 1; k <= 4; ++k) zeilen.push_back(zeile(QString::fromUtf8(namen[k - 1]), {}, klassen[k]));
        balkenSetzen(zeilen, 0.95);
        e.zeilenanzahl = 5;
        e.kreis = kreis(zeilen, 4, QString());
        break;
    }
    }
    wertezeile(e, a.nullbetrag);
    return e;
}

} // namespace statistik
