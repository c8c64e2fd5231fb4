// Writes the template folder that a new data folder is filled from: the example book
// "_Beispiel_" (bookings, categories, settings, keywords), the book list, the shopping
// list's two files and the notice schedule. Reads the readable sources of
// share/templates and checks them first, so a typo fails the build instead of shipping
// a booking that points at a missing category, account or keyword.
//
//   make_example_book <source folder> <output folder>

#include "common/booking_file.h"
#include "common/item_writer.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "common/windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <stdexcept>

namespace {

const QString buch = QStringLiteral("_Beispiel_");
const QString anfangsbestand = QStringLiteral("Anfangsbestand");
const QString standardMarke = QStringLiteral(" (Standard)");
// The first and last day of the example's bookings; the saved free period shows them.
const QDate ersterTag(2026, 9, 1);
const QDate letzterTag(2026, 11, 30);

struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fehler(const QString& ort, const QString& text)
{
    throw Fehler((ort + QStringLiteral(": ") + text).toStdString());
}

struct Zeile {
    QString ort; // "file:line" for messages
    QString text;
};

// The lines of a source file without comments and empty lines.
QList<Zeile> quellzeilen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) fehler(pfad, datei.errorString());
    QList<Zeile> zeilen;
    int nummer = 0;
    const QString name = QFileInfo(pfad).fileName();
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'))) {
        ++nummer;
        const QString t = QString(zeile).remove(QLatin1Char('\r'));
        if (t.trimmed().isEmpty() || t.startsWith(QLatin1Char('#'))) continue;
        zeilen.append({QStringLiteral("%1:%2").arg(name).arg(nummer), t});
    }
    return zeilen;
}

// The lists are read back item by item, so a name must stay one item.
void listennameprüfen(const Zeile& z, const QString& name, int höchstens)
{
    if (name.isEmpty()) fehler(z.ort, QStringLiteral("empty name"));
    if (name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('"')))
        fehler(z.ort, QStringLiteral("a name may hold no comma or quote"));
    if (name.front().isSpace() || name.back().isSpace()) fehler(z.ort, QStringLiteral("blank at the start or end"));
    if (name.size() > höchstens) fehler(z.ort, QStringLiteral("longer than %1 characters").arg(höchstens));
    if (cp1252::encode(name).contains('?') && !name.contains(QLatin1Char('?')))
        fehler(z.ort, QStringLiteral("character outside Windows-1252"));
}

// The editors sort their lists by text, capital and small letters distinguished.
void sortieren(QStringList& liste)
{
    std::stable_sort(liste.begin(), liste.end(),
                     [](const QString& a, const QString& b) { return cp1252::encode(a) < cp1252::encode(b); });
}

QStringList namensliste(const QString& pfad, int höchstens, int anzahlHöchstens)
{
    QStringList namen;
    for (const Zeile& z : quellzeilen(pfad)) {
        listennameprüfen(z, z.text, höchstens);
        if (namen.contains(z.text)) fehler(z.ort, QStringLiteral("listed twice: ") + z.text);
        namen.append(z.text);
    }
    if (namen.size() > anzahlHöchstens) fehler(pfad, QStringLiteral("more than %1 entries").arg(anzahlHöchstens));
    return namen;
}

struct Quellen {
    QStringList ausgaben, einnahmen, konten, personen, artikel;
    QString standardkonto;
    QStringList stichwörter; // owner name + keyword, as stored
};

Quellen listenLesen(const QDir& quelle)
{
    Quellen q;
    q.ausgaben = namensliste(quelle.filePath(QStringLiteral("beispiel_kategorien_ausgaben.txt")), 30, 80);
    q.einnahmen = namensliste(quelle.filePath(QStringLiteral("beispiel_kategorien_einnahmen.txt")), 30, 80);
    q.personen = namensliste(quelle.filePath(QStringLiteral("beispiel_personen.txt")), 30, 100);
    q.konten = namensliste(quelle.filePath(QStringLiteral("beispiel_konten.txt")), 30 + standardMarke.size(), 100);
    for (QString& konto : q.konten) {
        if (!konto.endsWith(standardMarke)) continue;
        if (!q.standardkonto.isEmpty()) fehler(QStringLiteral("beispiel_konten.txt"), QStringLiteral("two standard accounts"));
        konto.chop(standardMarke.size());
        q.standardkonto = konto;
    }
    for (const QString& konto : q.konten)
        if (konto.size() > 30) fehler(QStringLiteral("beispiel_konten.txt"), QStringLiteral("longer than 30: ") + konto);
    sortieren(q.ausgaben);
    sortieren(q.einnahmen);
    sortieren(q.konten);
    sortieren(q.personen);

    // Keywords belong to a category by prefix, so no owner name may begin another one.
    const QStringList eigner = q.ausgaben + q.einnahmen + QStringList{QStringLiteral("Transfer")};
    for (const QString& a : eigner)
        for (const QString& b : eigner)
            if (a != b && b.startsWith(a))
                fehler(QStringLiteral("categories"), QStringLiteral("\"%1\" begins \"%2\"; their keywords would mix").arg(a, b));

    for (const Zeile& z : quellzeilen(quelle.filePath(QStringLiteral("beispiel_stichwoerter.txt")))) {
        const QStringList teile = z.text.split(QLatin1Char(';'));
        if (teile.size() != 2) fehler(z.ort, QStringLiteral("expected \"category;keyword\""));
        if (!eigner.contains(teile[0])) fehler(z.ort, QStringLiteral("unknown category ") + teile[0]);
        listennameprüfen(z, teile[1], 100);
        const QString eintrag = teile[0] + teile[1];
        if (q.stichwörter.contains(eintrag)) fehler(z.ort, QStringLiteral("listed twice"));
        q.stichwörter.append(eintrag);
    }

    for (const Zeile& z : quellzeilen(quelle.filePath(QStringLiteral("artikel.txt")))) {
        listennameprüfen(z, z.text, 50);
        q.artikel.append(z.text);
    }
    return q;
}

// "1.234,56" or "1234,56" in cents, exact.
qint64 betragInCent(const Zeile& z, const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^(\\d{1,3}(\\.\\d{3})*|\\d+),(\\d{2})$"));
    const auto treffer = muster.match(text);
    if (!treffer.hasMatch()) fehler(z.ort, QStringLiteral("amount not in the form 1.234,56: ") + text);
    return QString(treffer.captured(1)).remove(QLatin1Char('.')).toLongLong() * 100 + treffer.captured(3).toLongLong();
}

QDate datumLesen(const Zeile& z, const QString& text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) fehler(z.ort, QStringLiteral("date not in the form dd.mm.yyyy: ") + text);
    if (d < ersterTag || d > letzterTag) fehler(z.ort, QStringLiteral("date outside the example's period: ") + text);
    return d;
}

// Occurrences point back to their origin through its record number + 15 as an
// unsigned 16-bit value, stored in the signed field.
qint16 verweis(qint64 ursprung)
{
    if (ursprung > 65520) throw Fehler("origin record beyond 65520 has no link");
    return static_cast<qint16>(ursprung > 32752 ? ursprung - 65521 : ursprung + 15);
}

void buchungenSchreiben(const QDir& quelle, const Quellen& q, const QString& ziel)
{
    QFile::remove(ziel); // the writer appends
    QStringList mitAnfangsbestand;
    for (const Zeile& z : quellzeilen(quelle.filePath(QStringLiteral("beispiel_buchungen.csv")))) {
        const QStringList f = z.text.split(QLatin1Char(';'));
        if (f.size() != 12) fehler(z.ort, QStringLiteral("expected 12 fields, found %1").arg(f.size()));
        const QString &artText = f[0], &kategorie = f[2], &konto1 = f[3], &konto2 = f[4], &stichwort = f[5],
                      &person = f[6], &luxus = f[7], &kommentar = f[9], &empfänger = f[10], &wiederkehr = f[11];

        Buchungssatz s;
        s.art = artText == QLatin1String("Ausgabe")    ? Ausgabe
              : artText == QLatin1String("Einnahme")   ? Einnahme
              : artText == QLatin1String("Transfer")   ? Transfer
                                                       : 0;
        if (s.art == 0) fehler(z.ort, QStringLiteral("unknown type ") + artText);
        s.datum = oledate::fromQDate(datumLesen(z, f[1]));
        const qint64 cent = betragInCent(z, f[8]);
        const bool eröffnung = kategorie == anfangsbestand;

        if (!q.konten.contains(konto1)) fehler(z.ort, QStringLiteral("unknown account ") + konto1);
        if (s.art == Transfer) {
            if (!kategorie.isEmpty()) fehler(z.ort, QStringLiteral("a transfer has no category"));
            if (!q.konten.contains(konto2) || konto2 == konto1) fehler(z.ort, QStringLiteral("bad target account ") + konto2);
        } else {
            if (!konto2.isEmpty()) fehler(z.ort, QStringLiteral("only a transfer has a target account"));
            const QStringList& liste = s.art == Ausgabe ? q.ausgaben : q.einnahmen;
            if (!eröffnung && !liste.contains(kategorie)) fehler(z.ort, QStringLiteral("unknown category ") + kategorie);
        }
        if (eröffnung) {
            if (mitAnfangsbestand.contains(konto1)) fehler(z.ort, QStringLiteral("second opening balance of ") + konto1);
            mitAnfangsbestand.append(konto1);
            if (!(stichwort + person + luxus + kommentar + empfänger + wiederkehr).isEmpty())
                fehler(z.ort, QStringLiteral("an opening balance carries no other detail"));
        } else if (cent <= 0) {
            fehler(z.ort, QStringLiteral("amount must be above zero"));
        }
        const QString eigner = s.art == Transfer ? QStringLiteral("Transfer") : kategorie;
        if (!stichwort.isEmpty() && !q.stichwörter.contains(eigner + stichwort))
            fehler(z.ort, QStringLiteral("keyword not in the keyword list: ") + eigner + QLatin1Char(';') + stichwort);
        if (!person.isEmpty() && !q.personen.contains(person)) fehler(z.ort, QStringLiteral("unknown person ") + person);
        if (kommentar.size() > 100 || empfänger.size() > 100) fehler(z.ort, QStringLiteral("extra field longer than 100"));

        // The luxury class as the save stores it: "1".."3" or "" for expenses, "0" for the
        // others; an opening balance stores "".
        QString klasse;
        if (s.art == Ausgabe && !eröffnung) {
            const QStringList klassen{QStringLiteral("Notwendigkeit"), QStringLiteral("Standard"), QStringLiteral("Luxus")};
            if (!luxus.isEmpty()) {
                if (!klassen.contains(luxus)) fehler(z.ort, QStringLiteral("unknown luxury class ") + luxus);
                klasse = QString::number(klassen.indexOf(luxus) + 1);
            }
        } else {
            if (!luxus.isEmpty()) fehler(z.ort, QStringLiteral("only expenses have a luxury class"));
            if (!eröffnung) klasse = QStringLiteral("0");
        }

        s.kategorie = kategorie;
        s.konto1 = konto1;
        s.konto2 = konto2;
        s.stichwort = stichwort;
        s.person = person;
        s.luxusklasse = klasse;
        s.betrag = Betrag::ausCent(cent);
        s.zusatzfeld1 = kommentar;
        s.zusatzfeld2 = empfänger;
        s.letztebuchung = QString();

        int intervall = 0;
        int anzahl = 0;
        if (!wiederkehr.isEmpty()) {
            const QStringList w = wiederkehr.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            bool ok = !w.isEmpty();
            intervall = ok ? w[0].toInt(&ok) : 0;
            if (ok && w.size() == 3 && w[1] == QLatin1String("sofort")) {
                s.wiederkehrmodus = 1;
                anzahl = w[2].toInt(&ok);
                ok = ok && anzahl >= 1 && anzahl <= 36;
            } else {
                ok = ok && w.size() == 2 && w[1] == QLatin1String("Buchungstag");
            }
            if (!ok || intervall < 1 || intervall > 12)
                fehler(z.ort, QStringLiteral("recurrence not \"<1-12> sofort <1-36>\" or \"<1-12> Buchungstag\""));
            s.wiederkehr = static_cast<qint16>(intervall);
            const QDate letzte = oledate::addMonths(oledate::toQDate(s.datum), anzahl * intervall);
            s.letztebuchung = letzte.toString(QStringLiteral("dd.MM.yyyy"));
        }

        const qint64 ursprung = buchungsdatei::anhängen(ziel, s);
        // "sofort": every occurrence is written right after its origin, each dated from
        // the origin's day so a booking on the 31st comes back to the 31st.
        const QDate anfang = oledate::toQDate(s.datum);
        for (int k = 1; k <= anzahl; ++k) {
            Buchungssatz vorkommen = s;
            vorkommen.datum = oledate::fromQDate(oledate::addMonths(anfang, k * intervall));
            vorkommen.wiederkehr = verweis(ursprung);
            buchungsdatei::anhängen(ziel, vorkommen);
        }
    }
    for (const QString& konto : q.konten)
        if (!mitAnfangsbestand.contains(konto)) fehler(QStringLiteral("beispiel_buchungen.csv"), QStringLiteral("no opening balance for ") + konto);
}

void zeilenSchreiben(const QStringList& zeilen, const QString& ziel)
{
    ItemWriter w;
    for (const QString& z : zeilen) w.text(z);
    w.speichern(ziel);
}

// What a first-time user finds in the example book, written through the program's own
// settings writer. The values follow a new book's defaults except where the example
// wants to show more (see the notes).
void einstellungenSchreiben(const Quellen& q, const QString& ordner)
{
    zustandZurücksetzen();
    auto& z = zustand();
    z.datenpfad = ordner;
    z.buchname = buch;
    for (int i = 0; i < q.konten.size(); ++i) z.kontenalle[i + 1] = z.konten[i + 1] = q.konten[i];
    for (int i = 0; i < q.personen.size(); ++i) z.personen[i + 1] = q.personen[i];

    z.heute = static_cast<qint32>(oledate::dayNumber(oledate::fromQDate(letzterTag)));
    z.letzterlauf = z.heute; // line 201: the last run
    z.passwortmodus = 0;
    z.passwort.clear();
    z.währungsindex = 3; // "Euro" in the options dialog's currency list
    z.währung = QStringLiteral("EUR");
    z.randlinks = 10;
    z.randoben = 10;
    z.exporttrennung = 1; // tab
    z.letztebuchungeinfügen = 0;
    z.sounds = 1;
    z.einkaufsschrift = 10;
    // The extra-field panels are open so the example shows keyword, person and class.
    z.zusatzfeldereinblenden = {0, 1, 1, 1};
    z.autosicherung = 0;
    z.sicherungsordner.clear();
    z.großeschrift = 0;
    // Overview on "all accounts"; the rest names the standard account of the entry tabs.
    z.kontovorauswahl = QStringLiteral("0") + q.standardkonto;
    z.buchnamedrucken = 1;
    z.tippsanzeigen = 1;
    z.farbdruck = 1;
    z.ausgabengrenze = QStringLiteral("0"); // no threshold for the year overview
    z.mehrfachauswahl = QString(100, QLatin1Char('0'));
    z.gruppenname.clear();
    z.markierungsfarbe = 0;
    z.anzahlzeigen = 1;
    z.zusatzfeldaktiv = {0, 1, 0, 0, 1, 1, 0};
    z.zusatzfeldname[2] = QStringLiteral("Kommentar");
    z.zusatzfeldname[3] = QStringLiteral("Empfänger");
    // The free period (entry 5 of the period list) spans the example's bookings, so the
    // overview shows them whatever day the program is first started on.
    z.zeitraumlistenindex = 5;
    z.freibeginn = oledate::fromQDate(ersterTag);
    z.freiende = oledate::fromQDate(letzterTag);
    z.letzteskonto = 0;
    opt_speichern();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: make_example_book <source folder> <output folder>\n";
        return 2;
    }
    const QDir quelle(args.at(1));
    const QString ordner = QDir(args.at(2)).absolutePath();
    if (!QDir().mkpath(ordner)) {
        QTextStream(stderr) << "cannot create " << ordner << "\n";
        return 1;
    }
    const QDir ziel(ordner);

    try {
        const Quellen q = listenLesen(quelle);
        buchungenSchreiben(quelle, q, ziel.filePath(buch + QStringLiteral("_db.dat")));
        zeilenSchreiben(q.ausgaben, ziel.filePath(buch + QStringLiteral("k_a.dat")));
        zeilenSchreiben(q.einnahmen, ziel.filePath(buch + QStringLiteral("k_e.dat")));
        einstellungenSchreiben(q, ordner);
        zeilenSchreiben(q.stichwörter, ziel.filePath(buch + QStringLiteral("st.dat")));
        // The book list: the book to open next, then every book.
        zeilenSchreiben({buch, buch}, ziel.filePath(QStringLiteral("db.dat")));
        zeilenSchreiben(q.artikel, ziel.filePath(QStringLiteral("artikel.dat")));
        zeilenSchreiben({}, ziel.filePath(QStringLiteral("artikel1.dat")));
        // Notice schedule: interval 0 (never fetch), start counter 0, last notice shown 0.
        ItemWriter().zahl(0).zahl(0).zahl(0).speichern(ziel.filePath(QStringLiteral("m2.dat")));
    } catch (const std::exception& e) {
        QTextStream(stderr) << "make_example_book: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}
