// Random walks of the program's own acts, driven through its windows, and of acts from outside on its
// files, against a small model of which bookings must still exist. After every step:
//  1. every booking the program saved or left at an exit lies in its book's file, a snapshot copy
//     (start/, ende/, the automatic backup) or a kept folder below aufbewahrt/, unless the user deleted
//     it or its book in the program, removed every copy from outside (the last one may be the file,
//     spoiled from outside), or it was lost from outside in the run it was saved in (then rule 3 asks
//     for its box);
//  2. below aufbewahrt/ lies at most one folder for each act from outside that lost bookings, per book
//     (removing the program's notes of what the user deleted or changed counts where a copy holds such a
//     booking);
//  3. each such loss is told by one box at the book's next opening, naming a folder that holds the
//     lost bookings, with that folder's count of whole bookings, advising no copy of fewer whole
//     bookings than the file holds; a told loss is not told again unless another act lost something; a
//     booking left at an exit whose every copy was removed from outside, lost from a file left sound,
//     the program cannot see, and need not tell;
//  4. loading that folder brings those bookings back and changes no other book's file; a named folder
//     that loads nothing or fails breaks it;
//  5. the program's own acts alone keep nothing aside and show no such box.
// CTest walks fixed seeds and the random seeds that once broke a rule (`--part i/n` walks every n-th).
// `--seeds-for <seconds>` walks random seeds for that long and prints every failing seed, with the
// shortest sequence of the first for each rule, found by dropping steps; `--seed <n>` walks one random
// seed (a seed of `gefundeneSaaten` in the walk's first version, else its newest; `--walk-version <n>`
// chooses); `--skip-rule <rule>` (as the report names it, or its number) lets the walks pass a fault known
// already; `--show` walks a failing seed's
// shortest sequence once more and shows where every booking lies after each step.

#include "common/book_list_file.h"
#include "common/file_identity.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "restore/restore_copy.h"
#include "startup/book_list.h"
#include "support/disk_step_kill.h"
#include "support/test_environment.h"
#include "support/walk_model.h"
#include "support/walk_program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

enum class Art {
    // The program's acts.
    starten,
    beenden,
    sichernUndBeenden, // the exit with the automatic backup on
    buchen,
    ändern,
    löschen,
    neuesBuch,
    umbenennen,
    buchLöschen,
    öffnen,
    // The program's other writers, walked from the walk's second version on.
    einfügen,            // bookings pasted into the overview
    importieren,         // bookings imported into the open book
    importNeu,           // bookings imported into a new book
    wiederkehrendBuchen, // a recurring booking saved, each occurrence booked on its day
    listeUmbenennen,     // a list entry renamed across the bookings
    anfangsbestand,      // a new account with its opening balance
    späterStarten,       // a start on the next day, which books the due recurring bookings
    abbruch, // a run killed before a step on the disk, then started again
    // From outside, between them.
    grenzeAbschneiden,
    mittenAbschneiden,
    nullen,
    verfälschen,
    entfernen,
    älterZurück,
    startLaden,
    endeLaden,
    aufbewahrtLaden,
    eigeneSichern,
    eigeneLaden,
    ratBefolgen // the folder the book's last box named loaded
};

bool vonAußen(Art art) { return art >= Art::grenzeAbschneiden; }

struct Akt {
    Art art = Art::starten;
    QString buch;            // the book acted on
    QString notiz;           // a booking's note, or a book's new name
    QString neu;             // the note a changed booking gets
    int ort = 0;             // where in the file, or which of several: in thousandths
    int versatz = 0;         // bytes into a record
    bool ja = false;         // the answer to a box about a damaged or missing booking file
    int schritt = 0;         // a kill: the step on the disk before which the run ends
    Art imKind = Art::beenden; // a kill: the act of the killed run between its start and its exit
    QStringList notizen;     // the bookings pasted or imported
};

// Which list a rename renames, and its entry's two names: the walk's bookings carry the category and
// the account, pasted and imported ones the person too, so that a rename rewrites them.
struct Listenname {
    int liste;
    QString name, umbenannt;
};
Listenname umbenannteListe(const Akt& a)
{
    switch (a.versatz % 3) {
    case 0: return {0, QStringLiteral("Lebensmittel"), QStringLiteral("Nahrung")};
    case 1: return {1, QStringLiteral("Girokonto"), QStringLiteral("Hauptkonto")};
    default: return {2, QStringLiteral("Lena"), QStringLiteral("Helena")};
    }
}
const QStringList listennamen{QStringLiteral("expense category"), QStringLiteral("account"), QStringLiteral("person")};

// What a removal from outside takes away, by a figure each act has, so that six in ten still remove a
// booking file as every one did once.
enum class Weg { buchungsdatei, buchliste, hinterlassen, schnappschuss, aufbewahrt };
Weg wegGenommen(const Akt& a)
{
    switch (a.versatz % 10) {
    case 6: return Weg::buchliste;
    case 7: return Weg::hinterlassen;
    case 8: return Weg::schnappschuss;
    case 9: return Weg::aufbewahrt;
    default: return Weg::buchungsdatei;
    }
}
QString schnappschussOrdner(const Akt& a) { return a.ort % 2 == 0 ? QStringLiteral("start") : QStringLiteral("ende"); }

// Every other save switches the period list first: the overview's fill makes a missing booking file anew,
// one more of the program's writes. Taken from a figure each act has, so a seed walks the steps it did.
bool zeitraumZuerst(const Akt& a) { return a.versatz % 2 == 1; }

QString beschreibung(const Akt& a)
{
    const QString antwort = a.ja ? QStringLiteral(", answering Ja") : QString();
    switch (a.art) {
    case Art::starten: return QStringLiteral("start") + antwort;
    case Art::beenden: return QStringLiteral("exit");
    case Art::sichernUndBeenden: return QStringLiteral("exit with the automatic backup on");
    case Art::buchen:
        return (zeitraumZuerst(a) ? QStringLiteral("switch the period list, then save booking %1")
                                  : QStringLiteral("save booking %1"))
            .arg(a.notiz);
    case Art::ändern: return QStringLiteral("change booking %1 into %2").arg(a.notiz, a.neu);
    case Art::löschen: return QStringLiteral("delete booking %1").arg(a.notiz);
    case Art::neuesBuch: return QStringLiteral("new book %1").arg(a.notiz);
    case Art::umbenennen: return QStringLiteral("rename book %1 to %2").arg(a.buch, a.notiz);
    case Art::buchLöschen: return QStringLiteral("delete book %1").arg(a.buch);
    case Art::öffnen: return QStringLiteral("open book %1").arg(a.buch) + antwort;
    case Art::einfügen: return QStringLiteral("paste bookings %1 into the overview").arg(a.notizen.join(QLatin1Char(' ')));
    case Art::importieren: return QStringLiteral("import bookings %1 into the open book").arg(a.notizen.join(QLatin1Char(' ')));
    case Art::importNeu:
        return QStringLiteral("import bookings %1 into a new book %2").arg(a.notizen.join(QLatin1Char(' ')), a.buch);
    case Art::wiederkehrendBuchen:
        return QStringLiteral("save booking %1 as a monthly one, booked on its day, due tomorrow").arg(a.notiz);
    case Art::listeUmbenennen: {
        const Listenname l = umbenannteListe(a);
        return QStringLiteral("rename the %1 %2 or %3 to the other name across the bookings")
            .arg(listennamen[l.liste], l.name, l.umbenannt);
    }
    case Art::anfangsbestand: return QStringLiteral("new account %1 with an opening balance").arg(a.notiz);
    case Art::späterStarten: return QStringLiteral("next day: start, booking the due recurring bookings") + antwort;
    case Art::abbruch: {
        Akt innen = a;
        innen.art = a.imKind;
        return QStringLiteral("killed before disk step %1 of [start, %2, exit], then start")
            .arg(a.schritt)
            .arg(a.imKind == Art::beenden ? QStringLiteral("nothing") : beschreibung(innen));
    }
    case Art::grenzeAbschneiden: return QStringLiteral("outside: cut %1 on a record boundary (%2‰)").arg(a.buch).arg(a.ort);
    case Art::mittenAbschneiden:
        return QStringLiteral("outside: cut %1 inside a record (%2‰, +%3 bytes)").arg(a.buch).arg(a.ort).arg(a.versatz);
    case Art::nullen: return QStringLiteral("outside: zero %1 from %2‰ on").arg(a.buch).arg(a.ort);
    case Art::verfälschen:
        return QStringLiteral("outside: change 8 bytes of %1 (record at %2‰, byte %3)").arg(a.buch).arg(a.ort).arg(a.versatz);
    case Art::entfernen:
        switch (wegGenommen(a)) {
        case Weg::buchliste: return QStringLiteral("outside: remove the book list");
        case Weg::hinterlassen: return QStringLiteral("outside: remove hinterlassen.txt");
        case Weg::schnappschuss: return QStringLiteral("outside: remove the folder %1/").arg(schnappschussOrdner(a));
        case Weg::aufbewahrt: return QStringLiteral("outside: remove a kept folder (%1‰)").arg(a.ort);
        case Weg::buchungsdatei: break;
        }
        return QStringLiteral("outside: remove the booking file of %1").arg(a.buch);
    case Art::älterZurück: return QStringLiteral("outside: put an older version of %1 back (%2‰)").arg(a.buch).arg(a.ort);
    case Art::startLaden: return QStringLiteral("restore program loads start/");
    case Art::endeLaden: return QStringLiteral("restore program loads ende/");
    case Art::aufbewahrtLaden: return QStringLiteral("restore program loads a kept folder (%1‰)").arg(a.ort);
    case Art::eigeneSichern: return QStringLiteral("outside: the user copies the data folder as a backup");
    case Art::eigeneLaden: return QStringLiteral("restore program loads a backup the user made (%1‰)").arg(a.ort);
    case Art::ratBefolgen: return QStringLiteral("restore program loads the folder the last box of %1 named").arg(a.buch);
    }
    return {};
}

const QString beispielbuch = QStringLiteral("_Beispiel_");
// `--show`: the walk's shortest failing sequence is walked once more, showing every step.
bool schritteGewünscht = false;
bool zeigeSchritte = false;

const QStringList buchnamen{QStringLiteral("Haus"), QStringLiteral("Auto"), QStringLiteral("Reise"),
                            QStringLiteral("Garten")};
const QStringList verlusttitel{QStringLiteral("Weniger Buchungen"), QStringLiteral("Buchungsdatei verändert"),
                               QStringLiteral("Buchungsdatei beschädigt"), QStringLiteral("Buchungsdatei fehlt")};
// Boxes of the program that say a copy failed.
const QStringList fehlertitel{QStringLiteral("Sicherheitskopie"), QStringLiteral("Automatische Sicherheitskopie")};

// A broken rule: `regel` groups the faults, `text` tells this one.
struct Verstoß {
    QString regel;
    QString text;
};

// In a fixed order: a set's own order changes from process to process, and a seed must walk the same
// steps in every run.
QStringList sortiert(const QSet<QString>& menge)
{
    QStringList liste(menge.cbegin(), menge.cend());
    liste.sort();
    return liste;
}

QString aufgezählt(const QSet<QString>& menge) { return sortiert(menge).join(QLatin1Char(' ')); }

QByteArray dateiLesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

bool dateiSchreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(bytes) == bytes.size();
}

// Waits until the file system's clock has moved past the last write into `pfad`. Just before its own
// write the program trusts the identity its last write left, for reading a whole book before every save
// would cost too much; a write from outside in the same step of that clock is not told apart. A person's
// act from outside comes later than that, and so do the walks'.
void uhrschrittAbwarten(const QString& pfad)
{
    const std::optional<Dateikennung> vorher = dateikennung(pfad);
    if (!vorher) return;
    const QString probe = QFileInfo(pfad).absolutePath() + QStringLiteral("/../uhrschritt.probe");
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000) {
        QFile datei(probe);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        datei.write("x");
        datei.close();
        const std::optional<Dateikennung> jetzt = dateikennung(probe);
        if (!jetzt || jetzt->geschriebenNs > std::max(vorher->geschriebenNs, vorher->geändertNs)) break;
        QThread::msleep(1);
    }
    QFile::remove(probe);
}

// The *.dat files lying in `ordner` copied over those of the data folder, as a plain copy would.
void datDateienKopieren(const QString& ordner, const QString& daten)
{
    for (const QString& name : QDir(ordner).entryList({QStringLiteral("*.dat")}, QDir::Files))
        dateiSchreiben(QDir(daten).filePath(name), dateiLesen(QDir(ordner).filePath(name)));
}

// The child process of a kill: its installation, the disk step, its act, the time.
const char* const kindWurzel = "ZLV_WALK_WURZEL";
const char* const kindSchritt = "ZLV_WALK_SCHRITT";
const char* const kindAkt = "ZLV_WALK_AKT";
const char* const kindZeit = "ZLV_WALK_ZEIT";

// A box may show a damaged record's text field: its NUL would end the line early.
QString zeileSicher(QString text)
{
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QChar(u'\0'), QStringLiteral("\\0"));
}

QString zeileZurück(const QString& zeile)
{
    QString text;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (zeile[i] != QLatin1Char('\\') || i + 1 == zeile.size()) {
            text += zeile[i];
            continue;
        }
        const QChar c = zeile[++i];
        text += c == QLatin1Char('n') ? QChar('\n')
            : c == QLatin1Char('r')   ? QChar('\r')
            : c == QLatin1Char('t')   ? QChar('\t')
            : c == QLatin1Char('0')   ? QChar(u'\0')
                                      : c;
    }
    return text;
}

// One walk: an installation whose data folder holds two books of the user's own, "Haus" and "Auto",
// of three bookings each, left by two runs of the program; then the steps given to `ausführen`.
class Walk {
public:
    explicit Walk(const QSet<QString>& übergangeneRegeln = {});

    // Runs the act where it applies now (false: passed over). A broken rule ends the walk.
    bool ausführen(const Akt& akt);
    std::optional<Verstoß> verstoß;
    // The step's description and the boxes it showed.
    QString letzterSchritt;

    // An act that fits the walk's state now; a kill only where `abbruchErlaubt`. The walk's `fassung`
    // (version) 1 draws the acts a seed found with it walks still; 2 draws the program's other writers too.
    Akt wählen(QRandomGenerator& zufall, bool abbruchErlaubt, int fassung);

private:
    std::unique_ptr<TestBook> m_test;
    Programmlauf m_programm;
    Walkordner m_ordner;
    QList<Modellbuch> m_bücher;
    QMap<QString, int> m_verlustakte; // acts from outside that lost bookings, by the name kept folders name
    QMap<QString, QList<QByteArray>> m_fassungen; // each book's booking file as it was, by name
    int m_außenakte = 0;
    int m_eigeneSicherungen = 0;
    int m_schritt = 0;
    int m_tage = 0; // days since the walk's first
    int m_nächsteNotiz = 7;
    QSet<QString> m_übergangen;

    void zeigen() const;
    // A start comes a step of the file system's clock after the last run's writes, as a person's does:
    // the copies of a start are then told from those of the exit before by their times.
    void nachDemLetztenLauf() const { uhrschrittAbwarten(m_ordner.datei(QStringLiteral("hinterlassen.txt"))); }
    void brechen(const QString& regel, const QString& text);
    Modellbuch* lebendesBuch(const QString& name);
    Modellbuch& buchAnlegen(const QString& name, bool vonAußen);
    QStringList gelistet() const;
    QStringList eigeneGelistete() const;
    QSet<QString> buchungen(const Modellbuch& buch) const { return buchungenIn(m_ordner.buchungsdatei(buch.name())); }

    bool programmakt(const Akt& akt);
    bool außenakt(const Akt& akt);
    bool dateiVerändern(const Akt& akt);
    bool abbrechen(const Akt& akt);

    // What the program's writes into the open book leave: `neu` saved, `entfernt` removed by the user.
    void geschrieben(Modellbuch& buch, const QSet<QString>& entfernt, const QString& neu = QString());
    void geschrieben(Modellbuch& buch, const QSet<QString>& entfernt, const QSet<QString>& neu);
    // The occurrences of recurring bookings an opening of the open book booked.
    void vorkommenGeschrieben();
    // A list entry renamed in the open book: its bookings rewritten in place are new ones, the user's.
    bool listeneintragUmbenennen(Modellbuch& buch, const Akt& akt);
    // The exit: what the program left and still lies in each booking file was left at an exit.
    void beendet();
    // The opening of `name` showed `boxen`; `vollständig` where it ran to its end. `warNichtHeil`: whether
    // its booking file was damaged or missing when it was opened, where later acts may have mended it.
    // `vorher`: the bookings of its file when it was opened, where the run's own acts changed it since.
    void geöffnet(const QString& name, const QList<Programmlauf::Box>& boxen, bool vollständig,
                  std::optional<bool> warNichtHeil = std::nullopt, std::optional<QSet<QString>> vorher = std::nullopt);
    // Boxes of a step that opened no book.
    void keineÖffnung(const QList<Programmlauf::Box>& boxen);
    // The book a start opened: the one open, else the one its last loss box named (its "Ja" ended
    // the program), else `startbuch`.
    QString geöffnetesBuch(const QList<Programmlauf::Box>& boxen, const QString& startbuch) const;
    void regelnPrüfen();
};

Walk::Walk(const QSet<QString>& übergangeneRegeln)
    : m_test(std::make_unique<TestBook>()), m_programm(m_test->fakes), m_übergangen(übergangeneRegeln)
{
    m_ordner.wurzel = m_test->ordner.path();
    gelernteSätzeVergessen();
    installationEinrichten(m_test->fakes, m_test->ordner);
    m_test->fakes.clock.setNow(QDateTime(QDate(2026, 5, 15), QTime(8, 0)));
    m_programm.starten();
    m_programm.beenden();
    const QStringList bücher{QStringLiteral("Haus"), QStringLiteral("Auto")};
    for (int b = 0; b < bücher.size(); ++b) {
        for (const char* endung : {"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QFile::copy(m_ordner.datei(beispielbuch + QLatin1String(endung)), m_ordner.datei(bücher[b] + QLatin1String(endung)));
        QByteArray bytes;
        Modellbuch& buch = buchAnlegen(bücher[b], false);
        for (int n = 1; n <= 3; ++n) {
            const QString notiz = QStringLiteral("W%1").arg(3 * b + n);
            char satz[Buchungssatz::länge];
            satzFür(notiz).inBytes(satz);
            bytes.append(satz, Buchungssatz::länge);
            buch.gesichert.insert(notiz);
        }
        dateiSchreiben(m_ordner.buchungsdatei(bücher[b]), bytes);
        buch.hinterlassen = buch.gesichert;
    }
    buchlisteSchreiben(m_ordner.datei(QStringLiteral("db.dat")), {bücher[0], QStringList{beispielbuch} + bücher});
    // Two runs leave both snapshots of them.
    for (int lauf = 0; lauf < 2; ++lauf) {
        m_programm.starten();
        m_programm.beenden();
    }
    QDir().mkpath(m_ordner.sicherung());
    const QList<Programmlauf::Box> boxen = m_programm.boxenNehmen();
    if (!boxen.isEmpty()) brechen(QStringLiteral("set-up"), QStringLiteral("the set-up showed ") + boxen.first().titel);
}

// After each step of `--show`: the step, and the bookings of every file where a booking may lie.
void Walk::zeigen() const
{
    std::printf("%d. %s\n", m_schritt, qPrintable(letzterSchritt));
    QStringList namen;
    for (const Modellbuch& buch : m_bücher) namen += buch.namen;
    namen.removeDuplicates();
    for (const QString& pfad : m_ordner.orte(namen)) {
        if (!QFileInfo::exists(pfad)) continue;
        std::printf("     %s: %s%s\n", qPrintable(QDir(m_ordner.wurzel).relativeFilePath(pfad)),
                    qPrintable(aufgezählt(buchungenIn(pfad))), nichtHeil(pfad) ? " (not whole)" : "");
    }
    for (const Modellbuch& buch : m_bücher)
        if (!buch.gelöscht)
            std::printf("     model %s: left %s; at an exit %s; untold %s\n", qPrintable(buch.name()),
                        qPrintable(aufgezählt(buch.hinterlassen)), qPrintable(aufgezählt(buch.gesichert)),
                        qPrintable(aufgezählt(buch.unerzählt)));
    std::fflush(stdout);
}

// A rule passed over by its whole name as the report gives it, or by its number.
bool übergangeneRegel(const QSet<QString>& übergangen, const QString& regel)
{
    return übergangen.contains(regel) || übergangen.contains(regel.section(QLatin1Char(':'), 0, 0));
}

void Walk::brechen(const QString& regel, const QString& text)
{
    if (verstoß || übergangeneRegel(m_übergangen, regel)) return;
    verstoß = Verstoß{regel, text};
}

Modellbuch* Walk::lebendesBuch(const QString& name)
{
    for (Modellbuch& buch : m_bücher)
        if (!buch.gelöscht && buch.name() == name) return &buch;
    return nullptr;
}

Modellbuch& Walk::buchAnlegen(const QString& name, bool vonAußen)
{
    Modellbuch buch;
    buch.namen << name;
    buch.hinterlassen = buchungenIn(m_ordner.buchungsdatei(name));
    buch.berührt = vonAußen;
    m_bücher << buch;
    return m_bücher.last();
}

QStringList Walk::gelistet() const
{
    const QString pfad = m_ordner.datei(QStringLiteral("db.dat"));
    return QFileInfo(pfad).isFile() ? buchlisteAusInhalt(dateiLesen(pfad)).bücher : QStringList();
}

QStringList Walk::eigeneGelistete() const
{
    QStringList bücher = gelistet();
    bücher.removeAll(beispielbuch);
    return bücher;
}

bool Walk::ausführen(const Akt& akt)
{
    ++m_schritt;
    m_test->fakes.clock.setNow(QDateTime(QDate(2026, 5, 15), QTime(9, 0)).addDays(m_tage).addSecs(60 * m_schritt));
    letzterSchritt = beschreibung(akt);
    const bool getan = vonAußen(akt.art) ? außenakt(akt) : programmakt(akt);
    if (!getan) return false;
    if (!verstoß) regelnPrüfen();
    if (zeigeSchritte) zeigen();
    for (const Modellbuch& buch : m_bücher) {
        if (buch.gelöscht) continue;
        const QByteArray jetzt = dateiLesen(m_ordner.buchungsdatei(buch.name()));
        QList<QByteArray>& fassungen = m_fassungen[buch.name()];
        if (!jetzt.isEmpty() && (fassungen.isEmpty() || fassungen.last() != jetzt)) fassungen << jetzt;
    }
    return true;
}

// --- The program's acts

// A book whose settings or lists are gone (a book list loaded back naming a deleted book): its opening shows
// the missing-file dialog and ends the program without its exit, an end the walk does not model.
bool fehltEineListe(const QString& daten, const QString& buch)
{
    for (const char* endung : {"opt1.dat", "k_a.dat", "k_e.dat", "st.dat"})
        if (!QFileInfo(QDir(daten).filePath(buch + QLatin1String(endung))).isFile()) return true;
    return false;
}

bool Walk::programmakt(const Akt& akt)
{
    const bool läuft = m_programm.läuft();
    const QString offen = m_programm.offenesBuch();
    Modellbuch* offenes = lebendesBuch(offen);
    const QStringList liste = gelistet();
    m_programm.boxenNehmen();
    switch (akt.art) {
    case Art::starten:
    case Art::späterStarten: {
        if (läuft) return false;
        if (akt.art == Art::späterStarten) {
            ++m_tage;
            m_test->fakes.clock.setNow(QDateTime(QDate(2026, 5, 15), QTime(9, 0)).addDays(m_tage).addSecs(60 * m_schritt));
        }
        m_programm.jaZumSchaden = akt.ja;
        const QString startbuch = buchlisteAusInhalt(dateiLesen(m_ordner.datei(QStringLiteral("db.dat")))).aktuell;
        nachDemLetztenLauf();
        m_programm.starten();
        const QList<Programmlauf::Box> boxen = m_programm.boxenNehmen();
        geöffnet(geöffnetesBuch(boxen, startbuch), boxen, true);
        vorkommenGeschrieben();
        return true;
    }
    case Art::einfügen:
    case Art::importieren: {
        if (!läuft || !offenes || !m_programm.kannBuchen()) return false;
        if (akt.art == Art::einfügen) m_programm.einfügen(akt.notizen);
        else m_programm.importieren(akt.notizen);
        if (Modellbuch* buch = lebendesBuch(m_programm.offenesBuch()))
            geschrieben(*buch, {}, QSet<QString>(akt.notizen.cbegin(), akt.notizen.cend()));
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    }
    case Art::importNeu: {
        if (!läuft || !m_programm.kannBuchen() || akt.buch.isEmpty() || liste.contains(akt.buch) || akt.buch == beispielbuch)
            return false;
        const bool lag = QFileInfo::exists(m_ordner.buchungsdatei(akt.buch));
        m_programm.importieren(akt.notizen, akt.buch);
        if (gelistet().contains(akt.buch) && !lebendesBuch(akt.buch)) {
            Modellbuch& buch = buchAnlegen(akt.buch, lag);
            geschrieben(buch, {}, QSet<QString>(akt.notizen.cbegin(), akt.notizen.cend()));
        }
        geöffnet(akt.buch, m_programm.boxenNehmen(), false);
        return true;
    }
    case Art::wiederkehrendBuchen: {
        if (!läuft || !offenes || !m_programm.kannBuchen()) return false;
        // Its first occurrence is due on the next day.
        const QDate morgen = m_test->fakes.clock.now().date().addDays(1);
        m_programm.wiederkehrendBuchen(akt.notiz, morgen.addMonths(-1));
        geschrieben(*offenes, {}, akt.notiz);
        if (!buchungen(*offenes).contains(akt.notiz))
            brechen(QStringLiteral("own save"), QStringLiteral("booking %1 is not in the file it was saved into").arg(akt.notiz));
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    }
    case Art::listeUmbenennen:
        if (!läuft || !offenes) return false;
        return listeneintragUmbenennen(*offenes, akt);
    case Art::anfangsbestand:
        if (!läuft || !offenes) return false;
        m_programm.kontoMitAnfangsbestand(akt.notiz, 100 + akt.notiz.mid(1).toInt());
        geschrieben(*offenes, {}, akt.notiz);
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    case Art::beenden:
    case Art::sichernUndBeenden:
        if (!läuft) return false;
        m_programm.beenden(akt.art == Art::sichernUndBeenden ? m_ordner.sicherung() : QString());
        beendet();
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    case Art::buchen:
        if (!läuft || !offenes || !m_programm.kannBuchen()) return false;
        if (zeitraumZuerst(akt)) m_programm.zeitraumWechseln();
        m_programm.buchen(akt.notiz);
        geschrieben(*offenes, {}, akt.notiz);
        if (!buchungen(*offenes).contains(akt.notiz))
            brechen(QStringLiteral("own save"), QStringLiteral("booking %1 is not in the file it was saved into").arg(akt.notiz));
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    case Art::ändern: {
        if (!läuft || !offenes) return false;
        const QSet<QString> vorher = buchungen(*offenes);
        if (!m_programm.ändern(akt.notiz, akt.neu)) return false;
        geschrieben(*offenes, derselbenNotiz(vorher, akt.notiz), akt.neu);
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    }
    case Art::löschen: {
        if (!läuft || !offenes) return false;
        // A recurring booking's delete takes its occurrences along.
        const QSet<QString> vorher = buchungen(*offenes);
        if (!m_programm.löschen(akt.notiz)) return false;
        geschrieben(*offenes, derselbenNotiz(vorher, akt.notiz));
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    }
    case Art::neuesBuch: {
        if (!läuft || akt.notiz.isEmpty() || liste.contains(akt.notiz) || akt.notiz == beispielbuch) return false;
        // A book lying there under the name is taken back: its booking file is from outside.
        const bool lag = QFileInfo::exists(m_ordner.buchungsdatei(akt.notiz));
        m_programm.neuesBuch(akt.notiz);
        if (gelistet().contains(akt.notiz) && !lebendesBuch(akt.notiz)) buchAnlegen(akt.notiz, lag);
        geöffnet(akt.notiz, m_programm.boxenNehmen(), false);
        return true;
    }
    case Art::umbenennen: {
        if (!läuft || !liste.contains(akt.buch) || akt.buch == offen || akt.buch == beispielbuch
            || akt.notiz.isEmpty() || liste.contains(akt.notiz))
            return false;
        m_programm.umbenennen(akt.buch, akt.notiz);
        const QStringList danach = gelistet();
        if (danach.contains(akt.notiz) && !danach.contains(akt.buch)) {
            if (Modellbuch* buch = lebendesBuch(akt.buch)) buch->namen << akt.notiz;
            else buchAnlegen(akt.notiz, true);
            // The kept folders' notes take the new name.
            m_verlustakte[akt.notiz] += m_verlustakte.take(akt.buch);
        }
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    }
    case Art::buchLöschen:
        if (!läuft || !liste.contains(akt.buch) || akt.buch == offen || akt.buch == beispielbuch) return false;
        m_programm.buchLöschen(akt.buch);
        if (!gelistet().contains(akt.buch))
            if (Modellbuch* buch = lebendesBuch(akt.buch)) buch->gelöscht = true;
        keineÖffnung(m_programm.boxenNehmen());
        return true;
    case Art::öffnen:
        // A book one of whose files is another's is not opened: no exit either.
        if (!läuft || !liste.contains(akt.buch) || fremdeDateiBeimÖffnen(m_ordner.daten(), akt.buch, liste)
            || fehltEineListe(m_ordner.daten(), akt.buch))
            return false;
        m_programm.jaZumSchaden = akt.ja;
        m_programm.öffnen(akt.buch);
        // The snapshots follow the book it leaves, unless "Ja" to the box of the book it opens ended it
        // without writing anything.
        if (m_programm.läuft()) beendet();
        geöffnet(akt.buch, m_programm.boxenNehmen(), true);
        vorkommenGeschrieben();
        return true;
    case Art::abbruch: return !läuft && abbrechen(akt);
    default: break;
    }
    return false;
}

void Walk::geschrieben(Modellbuch& buch, const QSet<QString>& entfernt, const QString& neu)
{
    geschrieben(buch, entfernt, neu.isEmpty() ? QSet<QString>() : QSet<QString>{neu});
}

void Walk::geschrieben(Modellbuch& buch, const QSet<QString>& entfernt, const QSet<QString>& neu)
{
    buch.hinterlassen = buchungen(buch);
    buch.geschrieben += neu & buch.hinterlassen;
    for (const QString& notiz : entfernt) {
        if (buch.hinterlassen.contains(notiz)) continue;
        buch.gesichert.remove(notiz);
        buch.geschrieben.remove(notiz);
        buch.unerzählt.remove(notiz);
    }
}

void Walk::vorkommenGeschrieben()
{
    if (Modellbuch* buch = lebendesBuch(m_programm.offenesBuch()))
        if (const QSet<QString> neu = vorkommenLernen(m_ordner.buchungsdatei(buch->name())); !neu.isEmpty())
            geschrieben(*buch, {}, neu);
}

// The rename's bytes of a booking: the name replaced where the editor replaces it, in bookings not deleted.
QByteArray umbenanntBytes(const QByteArray& bytes, int liste, const QString& alt, const QString& neu)
{
    Buchungssatz satz;
    satz.ausBytes(bytes.constData());
    if (satz.art == Gelöscht) return bytes;
    switch (liste) {
    case 0:
        if (satz.art == Ausgabe && satz.kategorie.text() == alt) satz.kategorie = neu;
        break;
    case 1:
        if (satz.konto1.text() == alt) satz.konto1 = neu;
        if (satz.konto2.text() == alt) satz.konto2 = neu;
        break;
    default:
        if (satz.person.text() == alt) satz.person = neu;
        break;
    }
    QByteArray danach(Buchungssatz::länge, '\0');
    satz.inBytes(danach.data());
    return danach;
}

bool Walk::listeneintragUmbenennen(Modellbuch& buch, const Akt& akt)
{
    const Listenname l = umbenannteListe(akt);
    const auto angeboten = [&] {
        return l.liste == 0 ? m_programm.angeboteneKategorie()
            : l.liste == 1  ? m_programm.angebotenesKonto()
                            : m_programm.angebotenePerson();
    };
    const QString alt = angeboten();
    if (alt.isEmpty()) return false;
    const QString neu = alt == l.name ? l.umbenannt : l.name;
    // Each booking of the file the rename rewrites, by its key before and after.
    QMap<QString, QString> erwartet;
    for (const QString& schlüssel : buchungen(buch))
        if (const QByteArray vorher = satzBytes(schlüssel), danach = umbenanntBytes(vorher, l.liste, alt, neu); danach != vorher)
            erwartet.insert(schlüssel, fassungLernen(schlüssel, danach));
    if (!m_programm.listeneintragUmbenennen(l.liste, alt, neu)) return false;
    const bool getan = angeboten() == neu;
    const QStringList alte = erwartet.keys(), neue = erwartet.values();
    if (getan) {
        geschrieben(buch, QSet<QString>(alte.cbegin(), alte.cend()), QSet<QString>(neue.cbegin(), neue.cend()));
        if (const QSet<QString> fehlen = QSet<QString>(neue.cbegin(), neue.cend()) - buchungen(buch); !fehlen.isEmpty())
            brechen(QStringLiteral("own rename"), QStringLiteral("bookings %1 are not in the file the rename of %2 rewrote")
                                                      .arg(aufgezählt(fehlen), alt));
    }
    keineÖffnung(m_programm.boxenNehmen());
    return true;
}

void Walk::beendet()
{
    for (Modellbuch& buch : m_bücher)
        if (!buch.gelöscht) buch.gesichert += buch.hinterlassen & buchungen(buch);
}

// Finds `im Ordner "…" aufbewahrt` and `Die Sicherheitskopie mit N Buchung…` in a box.
QString genannterOrdner(const QString& text)
{
    static const QRegularExpression ordner(QStringLiteral("im Ordner \"([^\"]+)\" aufbewahrt"));
    return ordner.match(text).captured(1);
}

// Every folder a box names: one for each loss it tells, the first the one of most bookings.
QStringList genannteOrdner(const QString& text)
{
    static const QRegularExpression ordner(QStringLiteral("im Ordner \"([^\"]+)\" aufbewahrt"));
    QStringList alle;
    for (auto it = ordner.globalMatch(text); it.hasNext();) alle << it.next().captured(1);
    return alle;
}

int genannteZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("die Sicherheitskopie mit (\\d+) Buchung"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = zahl.match(text);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

void Walk::keineÖffnung(const QList<Programmlauf::Box>& boxen)
{
    for (const Programmlauf::Box& box : boxen) {
        letzterSchritt += QStringLiteral(" [box: %1]").arg(box.titel);
        if (verlusttitel.contains(box.titel))
            brechen(QStringLiteral("3: loss box outside an opening"),
                    QStringLiteral("'%1' shown by a step that opened no book: %2").arg(box.titel, box.text));
        if (fehlertitel.contains(box.titel) || box.titel.startsWith(QStringLiteral("Laufzeitfehler")))
            brechen(QStringLiteral("copy failed: ") + box.titel, box.text);
    }
}

// The book a loss box tells of: every one names it first.
QString buchDerBox(const QString& text)
{
    static const QRegularExpression buch(QStringLiteral("Haushaltsbuchs \"([^\"]+)\""));
    return buch.match(text).captured(1);
}

QString Walk::geöffnetesBuch(const QList<Programmlauf::Box>& boxen, const QString& startbuch) const
{
    if (m_programm.läuft()) return m_programm.offenesBuch();
    for (qsizetype i = boxen.size() - 1; i >= 0; --i)
        if (verlusttitel.contains(boxen[i].titel) && !buchDerBox(boxen[i].text).isEmpty()) return buchDerBox(boxen[i].text);
    return startbuch;
}

void Walk::geöffnet(const QString& name, const QList<Programmlauf::Box>& boxen, bool vollständig,
                    std::optional<bool> warNichtHeil, std::optional<QSet<QString>> vorher)
{
    QList<Programmlauf::Box> verlustboxen, andere;
    QMap<QString, QList<Programmlauf::Box>> andererBücher;
    for (const Programmlauf::Box& box : boxen) {
        const QString buch = buchDerBox(box.text);
        if (verlusttitel.contains(box.titel) && !buch.isEmpty() && buch != name) andererBücher[buch] << box;
        else (verlusttitel.contains(box.titel) ? verlustboxen : andere) << box;
    }
    keineÖffnung(andere);
    // A start that tells of one book and opens another: that book's opening did not run to its end.
    for (auto it = andererBücher.cbegin(); it != andererBücher.cend(); ++it) geöffnet(it.key(), it.value(), false);
    for (const Programmlauf::Box& box : verlustboxen) {
        letzterSchritt += QStringLiteral(" [box: %1]").arg(box.titel);
        if (zeigeSchritte)
            std::printf("     box of %s: %s\n", qPrintable(name),
                        qPrintable(QString(box.text).replace(QLatin1String("\r\n"), QLatin1String(" / "))));
    }
    Modellbuch* buch = lebendesBuch(name);
    // A book listed again by a list loaded from outside is the walk's from now on.
    if (!buch && name != beispielbuch && gelistet().contains(name)) buch = &buchAnlegen(name, true);
    if (!buch) return;
    const QString abgebrocheneBox = std::exchange(buch->abgebrocheneBox, QString());
    const QString datei = m_ordner.buchungsdatei(name);
    const QSet<QString> fehlend = buch->unerzählt - vorher.value_or(buchungenIn(datei));
    const QString ohneAußen = m_außenakte == 0 ? QStringLiteral(" (no act from outside so far)") : QString();
    if (verlustboxen.size() > 1)
        brechen(QStringLiteral("3: more than one box at an opening"),
                QStringLiteral("the opening of %1 showed %2 boxes").arg(name).arg(verlustboxen.size()));
    if (verlustboxen.isEmpty()) {
        // A booking left at an exit whose every copy was removed from outside, then taken by a change that
        // leaves the file sound: no copy holds it and the program's notes ended with its copies, so the
        // program cannot see that loss.
        const QSet<QString> ungesehen = nichtHeil(datei) ? QSet<QString>() : buch->unrettbar & buch->gesichert;
        if (const QSet<QString> ungesagt = (fehlend & buch->gesichert) - ungesehen; !ungesagt.isEmpty() && vollständig)
            brechen(QStringLiteral("3: loss not told"),
                    QStringLiteral("the opening of %1 showed no box, but bookings %2 were lost from outside")
                        .arg(name, aufgezählt(ungesagt)));
        if (!(fehlend - buch->gesichert).isEmpty() && vollständig)
            brechen(QStringLiteral("3: loss of bookings saved in the run not told"),
                    QStringLiteral("the opening of %1 showed no box, but bookings %2, saved and then lost from outside "
                                   "in one run, were lost")
                        .arg(name, aufgezählt(fehlend - buch->gesichert)));
        if (vollständig) buch->unerzählt.clear();
        return;
    }
    const Programmlauf::Box& box = verlustboxen.first();
    const bool schaden = box.titel == verlusttitel[2] || box.titel == verlusttitel[3];
    // A damaged or missing booking file is told at every opening until the user saves into it.
    const bool immerNochNichtHeil = schaden && warNichtHeil.value_or(nichtHeil(datei));
    if (!buch->berührt && !immerNochNichtHeil)
        brechen(m_außenakte == 0 ? QStringLiteral("5: box after the program's own acts")
                                 : QStringLiteral("3: box without a change from outside"),
                QStringLiteral("the opening of %1 showed '%2'%3: %4").arg(name, box.titel, ohneAußen, box.text));
    // Told once, a loss is told again only where another act from outside lost something.
    if (buch->schonErzählt && !buch->verlustSeitBox && !immerNochNichtHeil && fehlend.isEmpty()
        && box.text != abgebrocheneBox)
        brechen(QStringLiteral("3: box repeated without a loss from outside"),
                QStringLiteral("the opening of %1 showed '%2' again, though nothing was lost from outside since the "
                               "last box: %3")
                    .arg(name, box.titel, box.text));
    const QString ordner = genannterOrdner(box.text);
    const QString kopie = QDir(ordner).filePath(name + QStringLiteral("_db.dat"));
    // A folder the box keeps only for "Nein" is not there after "Ja": the loss is still to be told.
    const QStringList alleOrdner = genannteOrdner(box.text);
    if (std::any_of(alleOrdner.cbegin(), alleOrdner.cend(), [](const QString& o) { return !QFileInfo(o).isDir(); })
        && box.text.contains(QStringLiteral("[Nein] öffnet das Haushaltsbuch trotzdem; dabei wird")))
        return;
    // Bookings lost in the run they were saved in lie in no copy: told, no folder can hold them.
    if (const QSet<QString> imOrdner = fehlend - buch->unrettbar; !imOrdner.isEmpty()) {
        const QSet<QString>& fehlend = imOrdner;
        if (ordner.isEmpty())
            brechen(QStringLiteral("3: box names no folder"),
                    QStringLiteral("'%1' at the opening of %2 names no folder for the lost bookings %3: %4")
                        .arg(box.titel, name, aufgezählt(fehlend), box.text));
        else if (const QSet<QString> darin = [&] {
                     QSet<QString> alle;
                     for (const QString& o : genannteOrdner(box.text))
                         alle += buchungenIn(QDir(o).filePath(name + QStringLiteral("_db.dat")));
                     return alle;
                 }();
                 !darin.contains(fehlend))
            brechen(QStringLiteral("3: named folder lacks the lost bookings"),
                    QStringLiteral("'%1' at the opening of %2 names %3, which lacks %4 of the lost bookings %5")
                        .arg(box.titel, name, ordner, aufgezählt(fehlend - darin), aufgezählt(fehlend)));
        if (!ordner.isEmpty() && genannteZahl(box.text) < 0)
            brechen(QStringLiteral("3: box names no count"),
                    QStringLiteral("'%1' at the opening of %2 names %3 but not its count of bookings: %4")
                        .arg(box.titel, name, ordner, box.text));
    }
    if (const int zahl = genannteZahl(box.text); zahl >= 0 && QFileInfo::exists(kopie) && zahl != nichtGelöschte(kopie))
        brechen(QStringLiteral("3: count differs from the whole bookings"),
                QStringLiteral("'%1' at the opening of %2 counts %3 bookings, %4 holds %5 whole ones not deleted")
                    .arg(box.titel, name)
                    .arg(zahl)
                    .arg(kopie)
                    .arg(nichtGelöschte(kopie)));
    // A folder of fewer bookings than the file is named for the bookings it lacks, not to be loaded.
    const bool nichtLaden = box.text.section(QStringLiteral("Eine frühere Sicherheitskopie"), 0, 0)
                                .contains(QStringLiteral("laden Sie sie daher nicht"));
    // (A killed run's own acts changed the file since its opening: not judged then.) Judged against the file
    // as the box saw it: the recurring bookings the opening books after it are the user's, as a later save.
    const qint64 dateiBeiDerBox = box.buch == name && box.dateiBuchungen >= 0 ? box.dateiBuchungen : nichtGelöschte(datei);
    if (!nichtLaden && !vorher && !ordner.isEmpty() && QFileInfo::exists(kopie) && nichtGelöschte(kopie) < dateiBeiDerBox)
        brechen(QStringLiteral("3: box advises a copy of fewer bookings"),
                QStringLiteral("'%1' at the opening of %2 advises loading %3 of %4 whole bookings, the file holds %5")
                    .arg(box.titel, name, ordner)
                    .arg(nichtGelöschte(kopie))
                    .arg(dateiBeiDerBox));
    buch->erzählterOrdner = nichtLaden ? QString() : ordner;
    buch->erzählt = fehlend;
    // The folder named first holds most of the whole bookings the file lacks, lost now or told before; the
    // advice brings back those of the lost ones it holds, the other folders named hold the rest.
    buch->erzählt &= buchungenIn(kopie);
    // "Ja" ends the program before it writes anything, the note that the loss was told too: the next
    // opening tells it again.
    if (box.ja) return;
    buch->unerzählt.clear();
    buch->berührt = false;
    buch->verlustSeitBox = false;
    if (vollständig) buch->schonErzählt = true;
    // Told, the file is the program's own from now on: a later loss is judged against it.
    buch->hinterlassen = buchungenIn(datei);
}

// A run in a child process, killed just before the disk step `akt.schritt`: a start, the act, the exit.
// The child tells what it got to and the boxes it showed; then the program starts again here.
bool Walk::abbrechen(const Akt& akt)
{
    const QString startbuch = buchlisteAusInhalt(dateiLesen(m_ordner.datei(QStringLiteral("db.dat")))).aktuell;
    const bool lag = QFileInfo::exists(m_ordner.buchungsdatei(akt.imKind == Art::importNeu ? akt.buch : akt.notiz));
    const bool startbuchNichtHeil = nichtHeil(m_ordner.buchungsdatei(startbuch));
    // The files as the killed run found them: its act changes the book it opened.
    QMap<QString, QSet<QString>> vorDemLauf;
    for (const Modellbuch& buch : m_bücher)
        if (!buch.gelöscht) vorDemLauf.insert(buch.name(), buchungen(buch));
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QLatin1String(kindWurzel), m_ordner.wurzel);
    umgebung.insert(QLatin1String(kindSchritt), QString::number(akt.schritt));
    umgebung.insert(QLatin1String(kindZeit), m_test->fakes.clock.now().toString(Qt::ISODate));
    umgebung.insert(QLatin1String(kindAkt), QStringList{QString::number(int(akt.imKind)), akt.buch, akt.notiz, akt.neu,
                                                        akt.notizen.join(QLatin1Char(' ')), QString::number(akt.versatz)}
                                                 .join(QLatin1Char('\t')));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    nachDemLetztenLauf();
    kind.start(QCoreApplication::applicationFilePath(), {});
    if (!kind.waitForFinished(120000)) {
        kind.kill();
        kind.waitForFinished();
        brechen(QStringLiteral("killed run hangs"), QStringLiteral("the killed run did not end"));
        return true;
    }
    QList<Programmlauf::Box> startboxen, aktboxen;
    QString offen, schritte;
    std::optional<std::pair<QString, QString>> umbenannt; // a rename of a list entry the run began
    bool getan = false, beendetImKind = false;
    for (const QByteArray& roh : kind.readAllStandardOutput().split('\n')) {
        const QStringList teile = QString::fromUtf8(roh).split(QLatin1Char('\t'));
        if (teile[0] == QLatin1String("BOX") && teile.size() == 3)
            (offen.isEmpty() ? startboxen : aktboxen) << Programmlauf::Box{zeileZurück(teile[1]), zeileZurück(teile[2])};
        if (teile[0] == QLatin1String("GESTARTET") && teile.size() == 2) offen = teile[1];
        if (teile[0] == QLatin1String("GETAN")) getan = true;
        if (teile[0] == QLatin1String("BEENDET")) beendetImKind = true;
        if (teile[0] == QLatin1String("SCHRITTE") && teile.size() == 2) schritte = teile[1];
        if (teile[0] == QLatin1String("UMBENANNT") && teile.size() == 3) umbenannt = std::pair(teile[1], teile[2]);
    }
    letzterSchritt += !schritte.isEmpty() ? QStringLiteral(" (not killed: the run took %1 disk steps)").arg(schritte)
        : getan                           ? QStringLiteral(" (killed in its exit)")
        : !offen.isEmpty()                ? QStringLiteral(" (killed in its act)")
                                          : QStringLiteral(" (killed in its start)");
    // The killed run's act may have saved into the book its start opened.
    const QString imKindOffen = offen.isEmpty() ? geöffnetesBuch(startboxen, startbuch) : offen;
    geöffnet(imKindOffen, startboxen, !offen.isEmpty(),
             imKindOffen == startbuch ? std::optional<bool>(startbuchNichtHeil) : std::nullopt,
             vorDemLauf.contains(imKindOffen) ? std::optional(vorDemLauf.value(imKindOffen)) : std::nullopt);
    // Killed in its start after a loss box, perhaps before it noted the box: the next start may tell it again,
    // the whole box, not a part of it.
    if (Modellbuch* buch = lebendesBuch(imKindOffen); buch && offen.isEmpty())
        for (const Programmlauf::Box& box : startboxen)
            if (verlusttitel.contains(box.titel)) {
                buch->berührt = true;
                buch->abgebrocheneBox = box.text;
            }
    // What the act did lies on the disk; a kill in its middle leaves it done or not.
    if (akt.imKind == Art::buchen) satzLernen(m_ordner.buchungsdatei(offen), akt.notiz);
    if (akt.imKind == Art::ändern) satzLernen(m_ordner.buchungsdatei(offen), akt.neu);
    if (Modellbuch* buch = lebendesBuch(offen)) {
        QSet<QString> entfernt;
        if (akt.imKind == Art::ändern || akt.imKind == Art::löschen)
            entfernt = derselbenNotiz(vorDemLauf.value(offen), akt.notiz);
        if (akt.imKind == Art::buchen || akt.imKind == Art::ändern || !entfernt.isEmpty())
            geschrieben(*buch, entfernt, akt.imKind == Art::buchen ? akt.notiz : akt.imKind == Art::ändern ? akt.neu : QString());
    }
    // The other writers' bookings, those of them the run got to write.
    QStringList neue = akt.notizen;
    if (akt.imKind == Art::wiederkehrendBuchen || akt.imKind == Art::anfangsbestand) neue << akt.notiz;
    const QString beschrieben = akt.imKind == Art::importNeu ? akt.buch : offen;
    for (const QString& notiz : neue) satzLernen(m_ordner.buchungsdatei(beschrieben), notiz);
    if (akt.imKind == Art::importNeu && gelistet().contains(akt.buch) && !lebendesBuch(akt.buch)) buchAnlegen(akt.buch, lag);
    if (Modellbuch* buch = lebendesBuch(beschrieben); buch && !neue.isEmpty())
        geschrieben(*buch, {}, QSet<QString>(neue.cbegin(), neue.cend()));
    // Done or not: the rename switches the booking file whole.
    QSet<QString> umbenannteAlte, umbenannteNeue;
    if (Modellbuch* buch = lebendesBuch(offen); buch && umbenannt) {
        for (const QString& schlüssel : vorDemLauf.value(offen))
            if (const QByteArray vorher = satzBytes(schlüssel),
                danach = umbenanntBytes(vorher, umbenannteListe(akt).liste, umbenannt->first, umbenannt->second);
                danach != vorher) {
                umbenannteAlte << schlüssel;
                umbenannteNeue << fassungLernen(schlüssel, danach);
            }
        geschrieben(*buch, umbenannteAlte, umbenannteNeue);
    }
    // A new book opens as it is made; its list is written whole.
    if (akt.imKind == Art::neuesBuch && gelistet().contains(akt.notiz)) {
        if (!lebendesBuch(akt.notiz)) buchAnlegen(akt.notiz, lag);
        geöffnet(akt.notiz, aktboxen, false);
    } else if (akt.imKind == Art::importNeu && lebendesBuch(akt.buch)) {
        geöffnet(akt.buch, aktboxen, false);
    } else {
        keineÖffnung(aktboxen);
    }
    if (beendetImKind) beendet();

    m_programm.jaZumSchaden = false;
    nachDemLetztenLauf();
    m_programm.starten();
    // A switch of the rename the kill cut short is completed or undone by this start's clean-up: the program's
    // own write either way.
    if (Modellbuch* buch = lebendesBuch(offen); buch && umbenannt) geschrieben(*buch, umbenannteAlte, umbenannteNeue);
    // A switch of a book list the kill cut short is completed or undone by this start.
    const QStringList liste = gelistet();
    if (akt.imKind == Art::umbenennen && liste.contains(akt.notiz) && !liste.contains(akt.buch)) {
        if (Modellbuch* buch = lebendesBuch(akt.buch)) buch->namen << akt.notiz;
        m_verlustakte[akt.notiz] += m_verlustakte.take(akt.buch);
    }
    if (akt.imKind == Art::buchLöschen && !liste.contains(akt.buch))
        if (Modellbuch* buch = lebendesBuch(akt.buch)) buch->gelöscht = true;
    const QString neuStartbuch = buchlisteAusInhalt(dateiLesen(m_ordner.datei(QStringLiteral("db.dat")))).aktuell;
    const QList<Programmlauf::Box> boxen = m_programm.boxenNehmen();
    geöffnet(geöffnetesBuch(boxen, neuStartbuch), boxen, true);
    vorkommenGeschrieben();
    return true;
}

// --- Acts from outside

bool Walk::dateiVerändern(const Akt& akt)
{
    const QString pfad = m_ordner.buchungsdatei(akt.buch);
    QByteArray bytes = dateiLesen(pfad);
    const qsizetype sätze = bytes.size() / Buchungssatz::länge;
    const qsizetype satz = sätze * akt.ort / 1000;
    switch (akt.art) {
    case Art::grenzeAbschneiden:
        if (sätze == 0) return false;
        bytes.truncate(satz * Buchungssatz::länge);
        break;
    case Art::mittenAbschneiden:
        if (sätze == 0) return false;
        bytes.truncate(satz * Buchungssatz::länge + akt.versatz % Buchungssatz::länge);
        break;
    case Art::nullen: {
        const qsizetype ab = bytes.size() * akt.ort / 1000;
        if (ab >= bytes.size()) return false;
        std::fill(bytes.begin() + ab, bytes.end(), '\0');
        break;
    }
    case Art::verfälschen:
        if (sätze == 0) return false;
        for (qsizetype i = satz * Buchungssatz::länge + akt.versatz % Buchungssatz::länge, n = 0;
             n < 8 && i < (satz + 1) * Buchungssatz::länge; ++i, ++n)
            bytes[i] = char(bytes[i] ^ 0x5A);
        break;
    case Art::entfernen:
        switch (wegGenommen(akt)) {
        case Weg::buchliste: return QFile::remove(m_ordner.datei(QStringLiteral("db.dat")));
        case Weg::hinterlassen: return QFile::remove(m_ordner.datei(QStringLiteral("hinterlassen.txt")));
        case Weg::schnappschuss: {
            QDir ordner(m_ordner.datei(schnappschussOrdner(akt)));
            return ordner.exists() && ordner.removeRecursively();
        }
        case Weg::aufbewahrt: {
            const QStringList ordner = m_ordner.aufbewahrte().keys();
            return !ordner.isEmpty() && QDir(ordner[ordner.size() * akt.ort / 1000]).removeRecursively();
        }
        case Weg::buchungsdatei: break;
        }
        return QFile::remove(pfad);
    case Art::älterZurück: {
        QList<QByteArray> fassungen = m_fassungen.value(akt.buch);
        fassungen.removeAll(bytes);
        if (fassungen.isEmpty()) return false;
        bytes = fassungen[fassungen.size() * akt.ort / 1000];
        break;
    }
    default: return false;
    }
    if (!QFileInfo::exists(pfad)) return false;
    uhrschrittAbwarten(pfad);
    return dateiSchreiben(pfad, bytes);
}

bool Walk::außenakt(const Akt& akt)
{
    const bool läuft = m_programm.läuft();
    const auto ohneProgramm = [&](bool geht) { return geht && !läuft; }; // the restore program runs alone
    // With no run of the program, no process holds what a run kept in memory: the restore program starts afresh.
    if (!läuft) zustandZurücksetzen();
    QMap<QString, QByteArray> vorher;
    QMap<QString, QSet<QString>> buchungenVorher;
    for (const Modellbuch& buch : m_bücher) {
        if (buch.gelöscht) continue;
        vorher.insert(buch.name(), dateiLesen(m_ordner.buchungsdatei(buch.name())));
        buchungenVorher.insert(buch.name(), buchungen(buch));
    }
    const QMap<QString, QByteArray> datenVorher = m_ordner.datendateien();
    // The sound records of each book's file and kept folders, before a kept folder is removed.
    const bool aufbewahrtWeg = akt.art == Art::entfernen && wegGenommen(akt) == Weg::aufbewahrt;
    const auto aufbewahrteSätze = [&](const Modellbuch& buch) {
        QSet<QByteArray> sätze = nichtGelöschteSätze(m_ordner.buchungsdatei(buch.name()));
        for (const QString& ordner : m_ordner.aufbewahrte().keys())
            for (const QString& name : buch.namen) sätze += nichtGelöschteSätze(QDir(ordner).filePath(name + QStringLiteral("_db.dat")));
        return sätze;
    };
    QMap<QString, QSet<QByteArray>> sätzeVorher;
    if (aufbewahrtWeg)
        for (const Modellbuch& buch : m_bücher)
            if (!buch.gelöscht) sätzeVorher.insert(buch.name(), aufbewahrteSätze(buch));
    Modellbuch* beraten = nullptr;
    bool getan = true;
    try {
        switch (akt.art) {
        case Art::startLaden:
        case Art::endeLaden: {
            const QString ordner = m_ordner.datei(akt.art == Art::startLaden ? QStringLiteral("start") : QStringLiteral("ende"));
            getan = ohneProgramm(QFileInfo(ordner).isDir()) && Sicherheitskopie::ordnerkopieren(ordner, m_ordner.daten()) > 0;
            break;
        }
        case Art::aufbewahrtLaden: {
            const QStringList ordner = m_ordner.aufbewahrte().keys();
            getan = ohneProgramm(!ordner.isEmpty())
                && Sicherheitskopie::sicherheitskopieLaden(ordner[ordner.size() * akt.ort / 1000], m_ordner.daten())
                       .geladen();
            break;
        }
        case Art::eigeneSichern:
            QDir().mkpath(m_ordner.eigeneSicherung(m_eigeneSicherungen + 1));
            datDateienKopieren(m_ordner.daten(), m_ordner.eigeneSicherung(++m_eigeneSicherungen));
            m_programm.boxenNehmen();
            return true; // nothing changes
        case Art::eigeneLaden:
            getan = ohneProgramm(m_eigeneSicherungen > 0)
                && Sicherheitskopie::sicherheitskopieLaden(
                       m_ordner.eigeneSicherung(1 + m_eigeneSicherungen * akt.ort / 1000), m_ordner.daten())
                       .geladen();
            break;
        case Art::ratBefolgen: {
            beraten = lebendesBuch(akt.buch);
            // As the box advises: the restore program's load of the folder it named.
            getan = ohneProgramm(beraten && !beraten->erzählterOrdner.isEmpty()
                                 && QFileInfo(beraten->erzählterOrdner).isDir());
            if (!getan) break;
            QString fehler;
            try {
                if (!Sicherheitskopie::sicherheitskopieLaden(beraten->erzählterOrdner, m_ordner.daten()).geladen())
                    fehler = QStringLiteral("loads nothing");
            } catch (const Laufzeitfehler& f) {
                fehler = QStringLiteral("fails: ") + f.meldung();
            }
            // Rule 4: advice that cannot be followed is no advice.
            if (!fehler.isEmpty())
                brechen(QStringLiteral("4: the named folder cannot be loaded"),
                        QStringLiteral("loading %1 for %2 %3").arg(beraten->erzählterOrdner, akt.buch, fehler));
            break;
        }
        default: getan = lebendesBuch(akt.buch) && dateiVerändern(akt); break;
        }
    } catch (const Laufzeitfehler&) {
        getan = false;
    }
    m_programm.boxenNehmen(); // the restore program's own
    if (!getan) return false;
    ++m_außenakte;
    // A copy removed from outside takes the bookings that lay only there: the user's loss, not the program's.
    if (akt.art == Art::entfernen && wegGenommen(akt) != Weg::buchungsdatei)
        for (Modellbuch& buch : m_bücher) {
            QSet<QString> irgendwo;
            for (const QString& ort : m_ordner.orte(buch.namen)) irgendwo += buchungenIn(ort);
            for (QSet<QString>* menge : {&buch.gesichert, &buch.geschrieben, &buch.unerzählt}) *menge &= irgendwo;
            // A sound record that lay kept only there, a walk's booking or not (one zeroed in part still reads
            // as one), lies in a snapshot copy at most: the program keeps that copy again and tells it.
            if (aufbewahrtWeg && !buch.gelöscht && !(sätzeVorher.value(buch.name()) - aufbewahrteSätze(buch)).isEmpty())
                buch.berührt = buch.verlustSeitBox = true;
        }
    // Its notes gone, the program judges a book's file against its snapshot copies as a file it knows nothing
    // of: what an older copy holds that the file lacks (a loss told since, a deleted book's bookings under a
    // name made anew) it may tell as a loss, naming a folder that holds it again.
    if (akt.art == Art::entfernen && wegGenommen(akt) == Weg::hinterlassen)
        for (Modellbuch& buch : m_bücher) {
            if (buch.gelöscht) continue;
            const QSet<QString> inDerDatei = buchungenIn(m_ordner.buchungsdatei(buch.name()));
            const QString name = buch.name() + QStringLiteral("_db.dat");
            for (const QString& kopie :
                 {m_ordner.datei(QStringLiteral("start/") + name), m_ordner.datei(QStringLiteral("ende/") + name),
                  QDir(m_ordner.sicherung()).filePath(name)})
                if (!(buchungenIn(kopie) - inDerDatei).isEmpty()) buch.berührt = buch.verlustSeitBox = true;
        }
    for (Modellbuch& buch : m_bücher) {
        if (buch.gelöscht) continue;
        const QString pfad = m_ordner.buchungsdatei(buch.name());
        if (!vorher.contains(buch.name()) || dateiLesen(pfad) == vorher.value(buch.name())) continue;
        buch.berührt = true;
        const QSet<QString> verloren = buchungenVorher.value(buch.name()) - buchungen(buch);
        // A damaged file is judged by its length and checksum, and no copy holds it: what a change of it lost,
        // the program cannot tell, so it tells a kept loss again.
        if (!verloren.isEmpty() || nichtHeil(pfad) || nichtHeilInBytes(vorher.value(buch.name()))
            || gezeigteBuchungVerloren(vorher.value(buch.name()), dateiLesen(pfad))) {
            ++m_verlustakte[buch.name()];
            buch.verlustSeitBox = true;
        }
        // Told is a loss of what the program left there, not of what an earlier act from outside put back.
        const QSet<QString> eigene = verloren & (buch.gesichert | buch.geschrieben) & buch.hinterlassen;
        buch.unerzählt += eigene;
        // Beyond saving is whatever this act took from the last place holding it, whoever put it there (the restore
        // program's load of a kept folder the user removed since): every step before had it lie somewhere.
        QSet<QString> irgendwo;
        for (const QString& ort : m_ordner.orte(buch.namen)) irgendwo += buchungenIn(ort);
        buch.unrettbar += (verloren & (buch.gesichert | buch.geschrieben)) - irgendwo;
    }
    // A booking file of a name no book of the walk has now (a backup the user made brings a book back
    // under a former name, a deleted book's kept folder is loaded over the file its delete left there): put
    // there damaged, or losing bookings, one the overview showed too, it is a loss of the book of that name.
    const QMap<QString, QByteArray> datenNachher = m_ordner.datendateien();
    for (auto it = datenNachher.cbegin(); it != datenNachher.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String("_db.dat"))) continue;
        const QString name = it.key().chopped(7);
        if (name == beispielbuch || lebendesBuch(name) || datenVorher.value(it.key()) == it.value()) continue;
        if (nichtHeil(m_ordner.datei(it.key()))
            || !(buchungenInBytes(datenVorher.value(it.key())) - buchungenInBytes(it.value())).isEmpty()
            || gezeigteBuchungVerloren(datenVorher.value(it.key()), it.value()))
            ++m_verlustakte[name];
    }
    // The program's notes removed: it can no longer tell a booking the user deleted or changed from one
    // lost, and keeps aside once a copy holding one that lies nowhere else, to be told.
    if (akt.art == Art::entfernen && wegGenommen(akt) == Weg::hinterlassen)
        for (Modellbuch& buch : m_bücher) {
            if (buch.gelöscht) continue;
            QSet<QString> inKopien, sonst;
            for (const QString& ort : m_ordner.orte(buch.namen)) {
                const QString ordner = QFileInfo(ort).absolutePath();
                const bool kopie = ordner == m_ordner.datei(QStringLiteral("start"))
                    || ordner == m_ordner.datei(QStringLiteral("ende")) || ordner == m_ordner.sicherung();
                (kopie ? inKopien : sonst) += buchungenIn(ort);
            }
            if ((inKopien - sonst).isEmpty()) continue;
            ++m_verlustakte[buch.name()];
            buch.berührt = true;
            buch.verlustSeitBox = true;
        }
    if (beraten) {
        // Rule 4: the folder the box named brings those bookings back, and no other book's file changes.
        const QString name = beraten->name();
        if (const QSet<QString> fehlen = beraten->erzählt - buchungen(*beraten); !fehlen.isEmpty())
            brechen(QStringLiteral("4: the named folder does not bring the bookings back"),
                    QStringLiteral("loading %1 left %2 missing from %3").arg(beraten->erzählterOrdner, aufgezählt(fehlen), name));
        const QMap<QString, QByteArray> danach = m_ordner.datendateien();
        const QStringList eigene{name + QStringLiteral("_db.dat"), name + QStringLiteral("k_a.dat"),
                                 name + QStringLiteral("k_e.dat"), name + QStringLiteral("opt1.dat"),
                                 name + QStringLiteral("st.dat"), name + QStringLiteral("opt.dat"),
                                 name + QStringLiteral(".dat")};
        // The program's notes of every book's files change in the lines of this book's files only.
        const auto andereZeilen = [&](const QByteArray& bytes) {
            QList<QByteArray> zeilen = bytes.split('\n');
            zeilen.removeIf([&](const QByteArray& zeile) {
                return QString::fromUtf8(zeile).startsWith(name, Qt::CaseInsensitive);
            });
            return zeilen;
        };
        // The book list may take the book back in, its other books as they were.
        const auto andereBücher = [&](const QByteArray& bytes) {
            QStringList bücher = buchlisteAusInhalt(bytes).bücher;
            bücher.removeAll(name);
            bücher.sort();
            return bücher;
        };
        for (auto it = danach.cbegin(); it != danach.cend(); ++it)
            if (!eigene.contains(it.key(), Qt::CaseInsensitive) && datenVorher.value(it.key()) != it.value()
                && !(it.key() == QLatin1String("db.dat") && andereBücher(datenVorher.value(it.key())) == andereBücher(it.value()))
                && !(it.key().endsWith(QLatin1String(".txt"))
                     && andereZeilen(datenVorher.value(it.key())) == andereZeilen(it.value())))
                brechen(QStringLiteral("4: the named folder changes another book's file"),
                        QStringLiteral("loading %1 for %2 changed %3").arg(beraten->erzählterOrdner, name, it.key()));
    }
    return true;
}

// --- The rules checked after every step

void Walk::regelnPrüfen()
{
    const QMap<QString, QString> aufbewahrt = m_ordner.aufbewahrte();
    if (m_außenakte == 0 && !aufbewahrt.isEmpty())
        brechen(QStringLiteral("5: kept aside after the program's own acts"),
                QStringLiteral("%1 kept aside with no act from outside").arg(aufbewahrt.firstKey()));
    // Rule 1. A booking in any listed book's file lies where the user sees it: a copy of start/ loaded back
    // lists a book the model never made, which the user may rename.
    QHash<QString, QSet<QString>> gelesen;
    QSet<QString> inGelisteten;
    for (const QString& gelistetes : gelistet()) {
        const QString pfad = m_ordner.buchungsdatei(gelistetes);
        gelesen.insert(pfad, buchungenIn(pfad));
        inGelisteten += gelesen.value(pfad);
    }
    for (const Modellbuch& buch : m_bücher) {
        if (buch.gelöscht) continue;
        QSet<QString> irgendwo = inGelisteten;
        for (const QString& pfad : m_ordner.orte(buch.namen)) {
            if (!gelesen.contains(pfad)) gelesen.insert(pfad, buchungenIn(pfad));
            irgendwo += gelesen.value(pfad);
        }
        if (const QSet<QString> weg = buch.gesichert - irgendwo - buch.unrettbar; !weg.isEmpty())
            brechen(QStringLiteral("1: booking gone"),
                    QStringLiteral("bookings %1 of %2, left at an exit, lie nowhere").arg(aufgezählt(weg), buch.name()));
        if (const QSet<QString> weg = buch.geschrieben - irgendwo - buch.unrettbar; !weg.isEmpty())
            brechen(QStringLiteral("1: saved booking gone"),
                    QStringLiteral("bookings %1 of %2, saved by the program, lie nowhere").arg(aufgezählt(weg), buch.name()));
    }
    // Rule 2.
    QMap<QString, int> ordnerJeBuch;
    for (const QString& buch : aufbewahrt) ++ordnerJeBuch[buch];
    for (auto it = ordnerJeBuch.cbegin(); it != ordnerJeBuch.cend(); ++it)
        if (!it.key().isEmpty() && it.value() > m_verlustakte.value(it.key()))
            brechen(QStringLiteral("2: more kept folders than losses"),
                    QStringLiteral("%1 folders kept for %2, which lost bookings from outside %3 times")
                        .arg(it.value())
                        .arg(it.key())
                        .arg(m_verlustakte.value(it.key())));
}

// --- Choosing the next act

Akt Walk::wählen(QRandomGenerator& zufall, bool abbruchErlaubt, int fassung)
{
    const auto eines = [&](const QStringList& liste) { return liste.isEmpty() ? QString() : liste[zufall.bounded(int(liste.size()))]; };
    const QStringList eigene = eigeneGelistete();
    QStringList lebende;
    for (const Modellbuch& buch : m_bücher)
        if (!buch.gelöscht) lebende << buch.name();
    QStringList freieNamen;
    for (const QString& name : buchnamen)
        if (!gelistet().contains(name)) freieNamen << name;
    const auto neueNotiz = [&] { return QStringLiteral("W%1").arg(m_nächsteNotiz++); };

    Akt akt;
    akt.ort = zufall.bounded(1000);
    akt.versatz = 1 + zufall.bounded(Buchungssatz::länge - 1);
    akt.ja = zufall.bounded(5) == 0;
    const int wurf = zufall.bounded(100);
    const QList<Art> dateiakte{Art::grenzeAbschneiden, Art::mittenAbschneiden, Art::nullen,
                               Art::verfälschen, Art::entfernen, Art::älterZurück};
    const auto dateiakt = [&] {
        akt.art = dateiakte[zufall.bounded(int(dateiakte.size()))];
        akt.buch = eines(lebende);
        return akt;
    };
    if (!m_programm.läuft()) {
        if (fassung >= 2 && zufall.bounded(100) < 10) {
            akt.art = Art::späterStarten;
            return akt;
        }
        if (wurf < 40) {
            akt.art = Art::starten;
        } else if (wurf < 50 && abbruchErlaubt) {
            // The killed run opens the start book.
            const QString startbuch = buchlisteAusInhalt(dateiLesen(m_ordner.datei(QStringLiteral("db.dat")))).aktuell;
            QList<Art> imKind{Art::beenden, Art::buchen, Art::ändern, Art::löschen, Art::neuesBuch, Art::umbenennen, Art::buchLöschen};
            if (fassung >= 2)
                imKind << Art::einfügen << Art::importieren << Art::importNeu << Art::wiederkehrendBuchen
                       << Art::listeUmbenennen << Art::anfangsbestand;
            akt.art = Art::abbruch;
            akt.imKind = imKind[zufall.bounded(int(imKind.size()))];
            akt.schritt = 1 + zufall.bounded(120);
            QStringList andere = eigene;
            andere.removeAll(startbuch);
            const QStringList darin = sortiert(buchungenIn(m_ordner.buchungsdatei(startbuch)));
            switch (akt.imKind) {
            case Art::buchen: akt.notiz = neueNotiz(); break;
            case Art::ändern: akt.notiz = eines(darin); akt.neu = neueNotiz(); break;
            case Art::löschen: akt.notiz = eines(darin); break;
            case Art::neuesBuch: akt.notiz = eines(freieNamen); break;
            case Art::umbenennen: akt.buch = eines(andere); akt.notiz = eines(freieNamen); break;
            case Art::buchLöschen: akt.buch = eines(andere); akt.notiz = akt.buch; break;
            case Art::einfügen:
            case Art::importieren:
            case Art::importNeu:
                for (int n = 1 + zufall.bounded(2); n > 0; --n) akt.notizen << neueNotiz();
                if (akt.imKind == Art::importNeu) akt.buch = eines(freieNamen);
                break;
            case Art::wiederkehrendBuchen:
            case Art::anfangsbestand: akt.notiz = neueNotiz(); break;
            default: break;
            }
            // Nothing there to act on: the killed run starts and ends only.
            const bool andererSchreiber = akt.imKind >= Art::einfügen && akt.imKind <= Art::anfangsbestand;
            if (!andererSchreiber && akt.imKind != Art::buchen
                && (akt.notiz.isEmpty() || (akt.imKind == Art::umbenennen && akt.buch.isEmpty())))
                akt.imKind = Art::beenden;
            if (akt.imKind == Art::importNeu && akt.buch.isEmpty()) akt.imKind = Art::beenden;
        } else if (wurf < 85) {
            return dateiakt();
        } else {
            const QList<Art> laden{Art::startLaden, Art::endeLaden, Art::aufbewahrtLaden, Art::eigeneSichern,
                                   Art::eigeneLaden, Art::ratBefolgen, Art::ratBefolgen};
            akt.art = laden[zufall.bounded(int(laden.size()))];
            QStringList beraten;
            for (const Modellbuch& buch : m_bücher)
                if (!buch.gelöscht && !buch.erzählterOrdner.isEmpty()) beraten << buch.name();
            akt.buch = eines(beraten);
        }
        return akt;
    }
    const QString offen = m_programm.offenesBuch();
    const QString vorhandene = eines(sortiert(buchungenIn(m_ordner.buchungsdatei(offen))));
    QStringList andere = eigene;
    andere.removeAll(offen);
    if (fassung >= 2 && zufall.bounded(100) < 20) {
        const QList<Art> andereSchreiber{Art::einfügen,         Art::importieren,     Art::importNeu,
                                         Art::wiederkehrendBuchen, Art::listeUmbenennen, Art::anfangsbestand};
        akt.art = andereSchreiber[zufall.bounded(int(andereSchreiber.size()))];
        switch (akt.art) {
        case Art::einfügen:
        case Art::importieren:
        case Art::importNeu:
            for (int n = 1 + zufall.bounded(2); n > 0; --n) akt.notizen << neueNotiz();
            if (akt.art == Art::importNeu) akt.buch = eines(freieNamen);
            break;
        case Art::wiederkehrendBuchen:
        case Art::anfangsbestand: akt.notiz = neueNotiz(); break;
        default: break;
        }
        return akt;
    }
    if (wurf < 30 || (wurf < 50 && vorhandene.isEmpty())) {
        akt.art = Art::buchen;
        akt.notiz = neueNotiz();
    } else if (wurf < 40) {
        akt.art = Art::ändern;
        akt.notiz = vorhandene;
        akt.neu = neueNotiz();
    } else if (wurf < 50) {
        akt.art = Art::löschen;
        akt.notiz = vorhandene;
    } else if (wurf < 55) {
        akt.art = Art::neuesBuch;
        akt.notiz = eines(freieNamen);
    } else if (wurf < 59) {
        akt.art = Art::umbenennen;
        akt.buch = eines(andere);
        akt.notiz = eines(freieNamen);
    } else if (wurf < 63) {
        akt.art = Art::buchLöschen;
        akt.buch = eines(andere);
    } else if (wurf < 71) {
        akt.art = Art::öffnen;
        akt.buch = eines(eigene);
    } else if (wurf < 82) {
        akt.art = zufall.bounded(3) == 0 ? Art::sichernUndBeenden : Art::beenden;
    } else {
        return dateiakt();
    }
    return akt;
}

// --- Walks, their shortest failing sequences, and the child of a kill

struct Lauf {
    QList<Akt> akte;        // the acts done, the last one broke a rule
    QStringList protokoll;  // each done act with the boxes it showed
    std::optional<Verstoß> verstoß;
};

Lauf zufallsweg(quint64 saat, int schritte, int abbrüche, const QSet<QString>& übergangen, int fassung)
{
    QRandomGenerator zufall(saat);
    Walk walk(übergangen);
    Lauf lauf;
    lauf.verstoß = walk.verstoß;
    for (int i = 0; i < schritte && !lauf.verstoß; ++i) {
        const Akt akt = walk.wählen(zufall, abbrüche > 0, fassung);
        if (!walk.ausführen(akt)) continue;
        if (akt.art == Art::abbruch) --abbrüche;
        lauf.akte << akt;
        lauf.protokoll << walk.letzterSchritt;
        lauf.verstoß = walk.verstoß;
    }
    return lauf;
}

Lauf nachspielen(const QList<Akt>& akte, const QSet<QString>& übergangen)
{
    Walk walk(übergangen);
    Lauf lauf;
    lauf.verstoß = walk.verstoß;
    for (const Akt& akt : akte) {
        if (lauf.verstoß) break;
        if (!walk.ausführen(akt)) continue;
        lauf.akte << akt;
        lauf.protokoll << walk.letzterSchritt;
        lauf.verstoß = walk.verstoß;
    }
    return lauf;
}

// Drops steps, halves of the sequence first, then ever fewer at once, while the same rule breaks;
// stops trying after `sekunden`.
Lauf kürzen(Lauf lauf, const QSet<QString>& übergangen, int sekunden)
{
    QElapsedTimer uhr;
    uhr.start();
    const QString regel = lauf.verstoß->regel;
    for (qsizetype stück = lauf.akte.size() / 2; stück >= 1 && uhr.elapsed() < sekunden * 1000LL; stück /= 2) {
        for (qsizetype ab = 0; ab + stück <= lauf.akte.size() && uhr.elapsed() < sekunden * 1000LL;) {
            QList<Akt> kürzer = lauf.akte;
            kürzer.remove(ab, stück);
            Lauf versuch = nachspielen(kürzer, übergangen);
            if (versuch.verstoß && versuch.verstoß->regel == regel) lauf = versuch;
            else ab += stück;
        }
    }
    return lauf;
}

QString bericht(const Lauf& lauf)
{
    QString text = QStringLiteral("rule %1: %2\n").arg(lauf.verstoß->regel, QString(lauf.verstoß->text).remove(QLatin1Char('\r')));
    for (qsizetype i = 0; i < lauf.protokoll.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(lauf.protokoll[i]);
    return text;
}

// The run of a kill in the child: a start, the act, the exit, ended before the disk step it was given.
int kindLaufen()
{
    FakeServices fakes;
    Programmlauf programm(fakes);
    installationEinrichten(fakes, qEnvironmentVariable(kindWurzel));
    fakes.clock.setNow(QDateTime::fromString(qEnvironmentVariable(kindZeit), Qt::ISODate));
    const auto sagen = [](const QString& zeile) {
        std::fputs(qPrintable(zeile + QLatin1Char('\n')), stdout);
        std::fflush(stdout);
    };
    programm.beiBox = [&](const Programmlauf::Box& box) {
        sagen(QStringLiteral("BOX\t") + zeileSicher(box.titel) + QLatin1Char('\t') + zeileSicher(box.text));
    };
    const QStringList teile = qEnvironmentVariable(kindAkt).split(QLatin1Char('\t'));
    const Art art = Art(teile.value(0).toInt());
    const QString buch = teile.value(1), notiz = teile.value(2), neu = teile.value(3);
    const QStringList notizen = teile.value(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Akt akt;
    akt.versatz = teile.value(5).toInt();
    schritteBisZumAbbruch = qEnvironmentVariableIntValue(kindSchritt);
    if (programm.starten()) {
        sagen(QStringLiteral("GESTARTET\t") + programm.offenesBuch());
        switch (art) {
        case Art::buchen: if (programm.kannBuchen()) programm.buchen(notiz); break;
        case Art::ändern: programm.ändern(notiz, neu); break;
        case Art::löschen: programm.löschen(notiz); break;
        case Art::neuesBuch: programm.neuesBuch(notiz); break;
        case Art::umbenennen: programm.umbenennen(buch, notiz); break;
        case Art::buchLöschen: programm.buchLöschen(buch); break;
        case Art::einfügen: programm.einfügen(notizen); break;
        case Art::importieren: programm.importieren(notizen); break;
        case Art::importNeu:
            if (!buch.isEmpty() && !buchlisteAusInhalt(dateiLesen(QDir(programm.datenpfad()).filePath(QStringLiteral("db.dat"))))
                                        .bücher.contains(buch))
                programm.importieren(notizen, buch);
            break;
        case Art::wiederkehrendBuchen:
            if (programm.kannBuchen()) programm.wiederkehrendBuchen(notiz, fakes.clock.now().date().addDays(1).addMonths(-1));
            break;
        case Art::listeUmbenennen: {
            const Listenname l = umbenannteListe(akt);
            const QString alt = l.liste == 0 ? programm.angeboteneKategorie()
                : l.liste == 1               ? programm.angebotenesKonto()
                                             : programm.angebotenePerson();
            if (alt.isEmpty()) break;
            const QString umbenannt = alt == l.name ? l.umbenannt : l.name;
            // Told before the act: a kill inside it leaves the rename done or not.
            sagen(QStringLiteral("UMBENANNT\t%1\t%2").arg(alt, umbenannt));
            programm.listeneintragUmbenennen(l.liste, alt, umbenannt);
            break;
        }
        case Art::anfangsbestand: programm.kontoMitAnfangsbestand(notiz, 100 + notiz.mid(1).toInt()); break;
        default: break;
        }
        sagen(QStringLiteral("GETAN"));
        programm.beenden();
        sagen(QStringLiteral("BEENDET"));
    }
    // A run that was not killed tells how many steps on the disk it took.
    sagen(QStringLiteral("SCHRITTE\t%1").arg(qEnvironmentVariableIntValue(kindSchritt) - schritteBisZumAbbruch.load()));
    schritteBisZumAbbruch = 0;
    return 0;
}

// Which seeds CTest walks: every n-th of them from the i-th on, for `--part i/n`.
int teil = 1, teile = 1;
const int ctestSaaten = 24;
const quint64 gefundeneSaaten[] = {
    16582236626775377589ull, // a box naming a folder without the bookings lost
    15656493412570940943ull, // a kill between a booking's write and its note
    11943726331479523966ull, // a kept folder loaded back
    2797532924719426280ull,  // a killed run's save into a damaged book
    17029496823350111951ull, // a kill inside a rename, the booking file removed from outside
    7857969284754350559ull,  // a kill inside a rename after start/ was loaded back
    6497762614933320471ull,  // a loss whose bookings lie kept already, told with an earlier one
    244508133864277328ull,   // a kept folder and then start/ loaded back between two runs
    12942243213290922943ull, // damage after a kept folder was loaded back
    8300213205192876965ull,  // a deleted booking's record damaged from outside
    113747442100101346ull,   // a change after a told one, the book's earlier folder loaded back
    17672130287187631163ull, // a record changed from outside that still reads as a booking, then cut
    15609382484682855871ull, // two losses whose bookings never lay in one file, told in one box
    1456654029907960056ull,  // a killed save into a book emptied from outside, told once already
    10042810544286000390ull, // an older file put back with a deleted record in a booking's place
    15290497351047298276ull, // a kill inside a book's delete
    14693345444454206501ull, // two losses told at once, one of them loaded back already
    9906931857496886323ull,  // a damaged book opened again after a save into it
    13562822993518256108ull, // "Ja" at an opening, which ends the program writing nothing
    3787831096621351454ull,  // a loss told with "Ja", told again at the next opening
    211852970576643123ull,   // a loss whose bookings lie in an older kept folder, not the newer one
    2978924405898328524ull,  // a booking changed in the program, then a deleted record changed from outside
    2672612069796368095ull,  // a damaged book saved into, then damaged again from outside
    15561356320040886145ull, // a torn file whose newer snapshot lost nothing, an old loss kept
    8196778039059446064ull,  // a changed booking, then the file zeroed and removed from outside
    8953439609995204892ull,  // a book made anew under a renamed one's name, its file removed from outside
    1814044326987598492ull,  // a booking deleted in the program, then an older file put back
    1537124863438683705ull,  // two kept folders loaded back in turn, as the boxes advise
    10005163014720800993ull, // the same, the second loaded after an exit
    11313761459079748572ull, // a cut removing a booking the user deleted
    2116194602079185991ull,  // a half-zeroed record that still reads as sound
    10754848380365445891ull, // a damaged newer copy named before the folder holding the lost bookings
    8293023281750227586ull,  // the same after a rename and the file removed
    3696454051485879819ull,  // a folder told before named again: an older file put back, then removed
    3726082646546563850ull,  // the same after "Ja" to a change from outside
    13796879898616567915ull, // the same after a zeroed file and a killed start
    12990176897784033010ull, // the same after a save into a book cut inside a record
    4468523376797424449ull,  // the same, a booking changed and the file then cut
    14695479007099468208ull, // the same after a killed run's change
    12107260400351020977ull, // a kill inside a book's delete, then a new book under its name
    2712929122157660945ull,  // a book renamed away and back and away again, then cut
    12879771651840122162ull, // a book renamed away and back, then zeroed
    15556175957192595844ull, // a booking deleted after a told change, then an older file put back
    3756259765028503287ull,  // the program's notes removed, then a booking changed from outside
    6459361301619238712ull,  // a save into a damaged book lost to an older file: the kept folder named again
    7266587413310054350ull,  // a booking saved into a damaged book lies in the automatic backup alone
    13654395326033237689ull, // a deleted record put back where the user's booking lay
    3007475104226299407ull,  // a booking saved, then the file cut from outside in the same run
    4961716984747394375ull,  // a kill between a booking's delete and its note, the start's copy holding it
    3400550627126381676ull,  // a deleted book's kept folder loaded back, a start/ copy holding its bookings
    8207983838915844382ull,  // a kill between a record's write and its note, after a change from outside judged
    3116414776012377484ull,  // a kept folder loaded back over a damaged file judged since: no change from outside
    8998146839456391257ull,  // a loss's kept folder removed, then the copy of what the program left replaced
    5752410826408666474ull,  // the same, then the book renamed: its copies under the former name dropped
    9321134879647912843ull,  // a removed file's kept folder and ende/ removed, then its start/ copy dropped
    1762305495763733636ull,  // the automatic backup's copy of a renamed book taken for a loss of a new book under its name
    4795716454702895843ull,  // a change killed between its write and its note, then a deleted record changed from outside
    16439137328714816000ull, // the program's notes removed after a delete: the copy holding it kept once, as it may be
    268001197395164505ull,   // a backup the user made brings a book back damaged under its former name
    4385468501626870925ull,  // the notes removed in a run, the file then cut and saved into: the loss untold
    10126373371857152931ull, // a kept folder removed whose half-zeroed record lies in start/ only: told again
    15274602616702016517ull, // a damaged book's kept folder removed before its box: the snapshot kept again
    11468473421491766483ull, // a book renamed, the notes removed, the file zeroed: its copies under the former name dropped
    1143715437854712074ull,  // a kill inside a book's delete after its loss was kept: told to the book taken back
    3050614698755971952ull,  // the same after older files put back
    3891259671681022952ull,  // the same after a cut and a backup
    8027244686010185139ull,  // the program's notes removed, then a book deleted and made anew: its copies kept
    5313407456428252001ull,  // a booking lost with its removed file, the book renamed: told to a new book under its name
    9584707091045357444ull,  // the program's notes and the booking file removed: the box's loss told again at once
    1483876500634114406ull,  // a book renamed while its booking file was gone: its notes stayed under the former name
    12325986937289934617ull, // the same, and the box's loss told again at once where the notes were removed
    9551994927213595681ull,  // a damaged book renamed, the notes removed, the book deleted: its guarded copy kept again
    2876179182804604495ull,  // a loss kept at an exit, its folder removed before it was told, then the file removed
    16242223622911577366ull, // a booking left at an exit, ende/ removed and the file zeroed from outside: no holder left
    11761418918831966159ull, // a rename killed before its switch: the book's own contents noted as removed with it
    950239269347659047ull,   // a save into a damaged book, then a deleted record changed: its told loss told again
    11075630929868909726ull, // a deleted book's kept folder loaded over the zeroed file its delete left: a shown booking lost
    14586566807598654525ull, // a book renamed while its file was gone, an older file put back under its former name
    2046394225975642167ull,  // a booking saved, the notes removed, an older version put back: its loss untold
    6937365641814739596ull,  // a damaged book's loss told, a save, the notes removed: told again at the next opening
    3493167261608287148ull,  // a booking file cut and zeroed to one old-looking record: left behind by its book's rename
    706537275031260109ull,   // a damaged book renamed onto a deleted one's name, its kept folder removed: kept for a new book
    16923590484035699225ull, // a change from outside told, a save and a delete, the notes removed: told again
    5127969363604512647ull,  // a new book's booking saved, the notes removed, the file cut in the run: its loss untold
    11518437542965387614ull, // a loss's kept folder removed before it was told, the snapshots followed: the backup alone holds it
    3022610772778367926ull,  // a book zeroed inside its first record's keyword where an old amount lies: left behind by its rename
    16323435104367489454ull, // a book renamed and damaged, an exit, its kept folder removed: start/'s copy under its former name dropped
    2282238259280132995ull,  // a cut book's loss kept, the book renamed, the kept folder removed: its copies dropped as moved along
    2703032940317373945ull,  // a book renamed twice, a kept folder loaded back, ende/ removed: start/'s copy under its first name dropped
};
// Seeds found by walks of the newest version, which drive the program's other writers too; those of
// `gefundeneSaaten` walk the first version, as they were found.
const QList<quint64> gefundeneSaatenDerSchreiber{
    1611055331966843990ull, // an import into a new book, cut from outside in the same run: the loss untold
    3086693231918391810ull, // the same, the file cut inside a record, then imported into again
    6352905236021072184ull, // the same, the file removed; later emptied with the notes removed: told twice at one opening
    7977383366808477387ull,  // a category renamed across the bookings, the file cut: its old versions kept as a loss
    8823546011736473703ull,  // an account renamed across the bookings, the file damaged: its old versions kept as a loss
    15456226354518768348ull, // a category renamed, a save, the file cut: the old versions in start/ kept as a loss
    323775879002157053ull,   // a person renamed across an imported book, the file damaged: its old versions kept as a loss
    17599433719525210375ull, // the notes removed after a delete, then an import into a new book under its name
    16732088613051439588ull, // the program's notes and the booking file removed: the box's loss told again at once
    16676368090276575792ull, // a deleted book listed again by a book list loaded back, its files gone
    16162890188478330179ull, // 8 bytes of a deleted record changed from outside, then renamed across the bookings
    18056282603192938109ull, // the notes removed, the file damaged: ende/'s damaged copy alone held bookings, not kept
    3891259671681022952ull,  // the same, the file removed
    947936507402392773ull,   // a book cut and renamed in one run, the notes removed: its guarded copy kept again
    18012934877763016911ull, // a book renamed, the notes removed, a new book under its former name: kept for it
    10290571152861717051ull, // a book cut from outside, deleted and made anew: its copies kept for the new one
    13477246240463998376ull, // a damaged book's box counted before the opening booked a due recurring booking
    13599902892470048649ull, // the file zeroed, the notes removed, an exit, the file zeroed again: no holder left
    8435443093034422814ull,  // the notes removed, a book whose file is gone renamed onto a deleted one's name: its copies dropped
    12595276456923688256ull, // a damaged book renamed, its kept folder removed, a new book under its former name: its copy kept for that one
    13265632097015977553ull, // a book's loss kept, the book renamed, an older file put back under its former name
    10719424038249479414ull, // a new book's booking left at an exit, ende/ removed, 8 bytes of it changed: no copy, no box
    11777229100510593707ull, // a renamed book's old content put back under its name, kept, its loss by a load untold
    7435047950541849502ull,  // start/ loaded over a saved booking: a killed run's box cut short by a NUL, or noted told unshown
    4203535292571555976ull,  // an emptied book saved into, a deleted record zeroed: its told loss told again
    16154380344016771150ull, // a torn book saved into, ende/ removed, a deleted record cut: its told loss told again
    11421064430162164440ull, // an older version put back and told, the notes removed: told again at the next opening
    14427618502191999058ull, // a person renamed across the bookings of a changed book, the notes removed: told again
    2869196537281858227ull,  // the book list rebuilt, a book renamed and deleted, ende/ loaded: its old list names the book, error 53
    8341891592589570407ull,  // a damaged book, the notes removed, 8 bytes of a booking changed: its damaged copies followed
    1311836103973204697ull,  // a book renamed and zeroed, its kept folder removed: its copy under the former name taken as moved along
    8168448002586235734ull,  // a damaged book renamed, an import into a new book under its former name: the renamed one's copy kept for it
    13561701983055462782ull, // a category renamed across the bookings, killed in its switch: the next start's clean-up completes it
    17943254879554709886ull, // a lost book put back from outside, a paste zeroed, then saved into: its kept folder of fewer bookings advised
    377942359747164332ull,   // a renamed book cut, start/ loaded back, the book it lists renamed: its bookings there taken for lost
    10953074038068008953ull, // a damaged book's older file put back, its kept folder removed before told: the guarded start/ copy kept
    12959863012185908281ull, // a cut book emptied, its kept folder removed: the box names start/'s copy of more bookings, not ende/'s
    13771202120653164789ull, // a start killed between noting its kept folder and its lost saves told: only the saves told again
    12461805485815240959ull, // a start killed after its box, perhaps before noting it: told again whole
    16885305148574907018ull, // a booking saved into an emptied book, deleted, brought back from outside: the told loss told again
    3483099270197933952ull,  // an account renamed across the bookings, killed after its switch: the exit copy's versions kept
    3727436860937472872ull,  // the same with a category
    10418675276127213353ull, // a book renamed, then deleted: its exit copy under the former name kept for a new book of it
    13139467164198982925ull, // the notes and ende/ removed: a told loss start/ still holds may be told again
    7852156377580149535ull,  // a damaged book renamed in a run killed in its exit: its copies under the former name dropped unread
    5109814165484111324ull,  // an emptied book's loss told, a deleted booking then cut off from outside: the loss told again
    15598909357778683223ull, // a renamed book's backup copy under its former name, a new book of that name: kept for the new one
    14763037509881028674ull, // the notes removed after "Ja": the restore program took the ended run's memory of them
    9102734777242697289ull,  // a kept folder loaded back and removed, then the file damaged: its bookings beyond saving
    11438386585122040073ull, // a record zeroed inside a text field, its notes gone: no booking, no second folder
    4410301811434015842ull,  // the backup's copy under a renamed book's former name, a new book there: the renamed one's
    14473346021628295837ull, // the same, the renamed book's bookings changed by its due recurring bookings
    12440109406944808092ull, // a damaged book whose start copy alone holds an untold loss: "Nein" keeps it too
    6711974858436467165ull,  // a listed book's file, ende/ and the notes removed: its start copy is kept, not dropped
    16028535511017884517ull, // the same, then the book deleted and made anew: its loss is the deleted book's
};
const int neuesteFassung = 2;
int gewählteFassung = 0; // `--walk-version`
int fassungFür(quint64 saat)
{
    if (gewählteFassung > 0) return gewählteFassung;
    return std::find(std::begin(gefundeneSaaten), std::end(gefundeneSaaten), saat) != std::end(gefundeneSaaten)
        ? 1
        : neuesteFassung;
}
const int schritteJeWeg = 40;
QSet<QString> übergangeneRegeln; // `--skip-rule`
// Rules CTest's seeds pass over while the program still breaks them. `--seed` and `--seeds-for` check them.
const QSet<QString> nochOffen;
QElapsedTimer teiluhr;           // since this part's first row

// Qt Test's limit of one test function, as the test's registration sets it.
qint64 funktionsgrenzeMs()
{
    const qint64 gesetzt = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT");
    return gesetzt > 0 ? gesetzt : 300000;
}

} // namespace

class SafetyNetWalkTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data()
    {
        QTest::addColumn<quint64>("saat");
        QTest::addColumn<int>("abbrüche");
        QTest::addColumn<int>("fassung");
        // The fixed seeds in both versions: the first walks them as it always did.
        for (int saat = teil; saat <= ctestSaaten; saat += teile) {
            QTest::addRow("seed %d", saat) << quint64(saat) << 1 << 1;
            QTest::addRow("writers seed %d", saat) << quint64(saat) << 1 << neuesteFassung;
        }
        // Random seeds that once broke a rule, walked as `--seeds-for` walks them.
        for (qsizetype i = teil - 1; i < qsizetype(std::size(gefundeneSaaten)); i += teile)
            QTest::addRow("found seed %llu", static_cast<unsigned long long>(gefundeneSaaten[i]))
                << gefundeneSaaten[i] << 2 << 1;
        for (qsizetype i = teil - 1; i < gefundeneSaatenDerSchreiber.size(); i += teile)
            QTest::addRow("found seed %llu", static_cast<unsigned long long>(gefundeneSaatenDerSchreiber[i]))
                << gefundeneSaatenDerSchreiber[i] << 2 << neuesteFassung;
    }

    void initTestCase() { teiluhr.start(); }

    // One kill a walk keeps the child processes few.
    void walk()
    {
        QFETCH(quint64, saat);
        QFETCH(int, abbrüche);
        QFETCH(int, fassung);
        const QSet<QString> übergangen = übergangeneRegeln | nochOffen;
        const Lauf lauf = zufallsweg(saat, schritteJeWeg, abbrüche, übergangen, fassung);
        if (!lauf.verstoß) return;
        // A failing row shortens its sequence only while the part is well inside Qt Test's limit, which
        // a loaded machine would otherwise pass.
        const qint64 rest = funktionsgrenzeMs() / 2 - teiluhr.elapsed();
        const Lauf kurz = kürzen(lauf, übergangen, int(std::clamp<qint64>(rest / 1000, 0, 20)));
        if (schritteGewünscht) {
            zeigeSchritte = true;
            nachspielen(kurz.akte, übergangen);
            zeigeSchritte = false;
        }
        QFAIL((QStringLiteral("seed %1, ").arg(saat) + bericht(kurz)).toUtf8().constData());
    }
};

// Walks random seeds for `sekunden` and prints every seed that broke a rule, with the shortest sequence
// of the first one for each rule; rules named in `übergangen` are not checked, so that the walks get past
// a known fault.
int saatenLaufen(int sekunden, const QSet<QString>& übergangen)
{
    QElapsedTimer uhr;
    uhr.start();
    QMap<QString, QList<quint64>> gefunden;
    int wege = 0, schritte = 0;
    while (uhr.elapsed() < sekunden * 1000LL) {
        const quint64 saat = QRandomGenerator::system()->generate64();
        Lauf lauf = zufallsweg(saat, schritteJeWeg, 2, übergangen, fassungFür(saat));
        ++wege;
        schritte += int(lauf.akte.size());
        if (!lauf.verstoß) continue;
        const bool neu = !gefunden.contains(lauf.verstoß->regel);
        gefunden[lauf.verstoß->regel] << saat;
        if (!neu) {
            std::printf("== seed %llu breaks rule %s again\n", static_cast<unsigned long long>(saat),
                        qPrintable(lauf.verstoß->regel));
        } else {
            lauf = kürzen(lauf, übergangen, 300);
            std::printf("== seed %llu, %d steps\n%s", static_cast<unsigned long long>(saat), int(lauf.akte.size()),
                        qPrintable(bericht(lauf)));
        }
        std::fflush(stdout);
    }
    std::printf("%d walks, %d steps in %llds, %d distinct rules broken\n", wege, schritte,
                static_cast<long long>(uhr.elapsed() / 1000), int(gefunden.size()));
    for (auto it = gefunden.cbegin(); it != gefunden.cend(); ++it) {
        QStringList saaten;
        for (const quint64 saat : it.value()) saaten << QString::number(saat);
        std::printf("rule %s: %s\n", qPrintable(it.key()), qPrintable(saaten.join(QLatin1Char(' '))));
    }
    return gefunden.isEmpty() ? 0 : 1;
}

// Walks one random seed as `--seeds-for` does, and prints its shortest failing sequence.
int saatLaufen(quint64 saat, const QSet<QString>& übergangen)
{
    Lauf lauf = zufallsweg(saat, schritteJeWeg, 2, übergangen, fassungFür(saat));
    if (!lauf.verstoß) {
        std::printf("seed %llu passes\n", static_cast<unsigned long long>(saat));
        return 0;
    }
    lauf = kürzen(lauf, übergangen, 300);
    std::printf("%s", qPrintable(bericht(lauf)));
    if (schritteGewünscht) {
        zeigeSchritte = true;
        nachspielen(lauf.akte, übergangen);
    }
    return 1;
}

int main(int argc, char** argv)
{
    // The walks show no window; `make fuzz` runs them without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every window would bury the walks' findings.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art != QtDebugMsg && art != QtWarningMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kindWurzel)) return kindLaufen();
    QStringList argumente = app.arguments();
    QSet<QString>& übergangen = übergangeneRegeln;
    if (argumente.removeAll(QStringLiteral("--show")) > 0) schritteGewünscht = true;
    for (qsizetype i = 1; i + 1 < argumente.size();) {
        if (argumente[i] == QLatin1String("--skip-rule")) {
            übergangen.insert(argumente[i + 1]);
            argumente.remove(i, 2);
        } else if (argumente[i] == QLatin1String("--walk-version")) {
            gewählteFassung = std::clamp(argumente[i + 1].toInt(), 1, neuesteFassung);
            argumente.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (const qsizetype saat = argumente.indexOf(QStringLiteral("--seed")); saat > 0 && saat + 1 < argumente.size())
        return saatLaufen(argumente[saat + 1].toULongLong(), übergangen);
    const qsizetype sekunden = argumente.indexOf(QStringLiteral("--seeds-for"));
    if (sekunden > 0 && sekunden + 1 < argumente.size()) return saatenLaufen(argumente[sekunden + 1].toInt(), übergangen);
    const qsizetype part = argumente.indexOf(QStringLiteral("--part"));
    if (part > 0 && part + 1 < argumente.size()) {
        const QStringList iVonN = argumente[part + 1].split(QLatin1Char('/'));
        teil = iVonN.value(0).toInt();
        teile = std::max(1, iVonN.value(1).toInt());
        argumente.remove(part, 2);
    }
    SafetyNetWalkTest test;
    return QTest::qExec(&test, argumente);
}

#include "test_safety_net_walk.moc"
