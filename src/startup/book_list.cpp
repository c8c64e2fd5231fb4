#include "startup/book_list.h"

#include "startup/old_book_conversion.h"

#include "common/booking_file.h"
#include "common/booking_record.h"
#include "common/folder_copy.h"
#include "common/item_writer.h"
#include "safety_net/kept_books.h"
#include "safety_net/left_behind.h"
#include "common/runtime_error.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "safety_net/safety_net.h"
#include "safety_net/snapshot_guard.h"
#include "common/windows1252.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

constexpr int dateiVorhanden = 58; // "file already exists"

// The longest name a file system takes for one path component, in bytes.
constexpr qsizetype längsterDateiname = 255;

QString inOrdner(const QString& ordner, const QString& datei) { return ordner + QLatin1Char('/') + datei; }

QString gefaltet(const QString& name) { return name.toCaseFolded(); }

// Windows treats these as devices whatever the extension.
bool istGerätename(const QString& name)
{
    static const QStringList geräte{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                    QStringLiteral("NUL")};
    const QString gross = name.toUpper();
    if (geräte.contains(gross)) return true;
    if (gross.size() == 4 && (gross.startsWith(QLatin1String("COM")) || gross.startsWith(QLatin1String("LPT"))))
        return gross[3] >= QLatin1Char('1') && gross[3] <= QLatin1Char('9');
    return false;
}

// The longest name, in bytes, of a file the program keeps for the book `name`:
// its own files and the journal of an append of many bookings, each also under
// the names it takes while it is replaced or switched in.
qsizetype längsterDateinameDesBuchs(const QString& name)
{
    QStringList dateien = Buchdateien(name);
    dateien << QFileInfo(buchungsdatei::anhangsjournalPfad(name + QStringLiteral("_db.dat"))).fileName();
    qsizetype längste = 0;
    for (const QString& datei : dateien) {
        QStringList formen = zwischennamen(datei);
        formen << datei;
        for (const QString& form : formen) längste = std::max(längste, QFile::encodeName(form).size());
    }
    return längste;
}

bool hatSteuerzeichen(const QString& name)
{
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

bool dieselbeDatei(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 && QFileInfo(a) == QFileInfo(b);
}

} // namespace

std::optional<FremdeBuchdatei> fremdeDateiBeimÖffnen(const QString& ordner, const QString& name,
                                                     const QStringList& gelistete)
{
    QStringList endungen{QStringLiteral("_db.dat"), QStringLiteral("opt1.dat"), QStringLiteral("k_a.dat"),
                         QStringLiteral("k_e.dat"), QStringLiteral("st.dat")};
    const bool alt = altesBuchformat(ordner, name);
    // The old options are read where the settings are missing, and by the conversion.
    if (alt || !dateiLiegtDort(inOrdner(ordner, name + QStringLiteral("opt1.dat")))) endungen << QStringLiteral("opt.dat");
    if (alt) endungen << QStringLiteral(".dat");
    const QStringList mitIhm = gelistete.contains(name) ? gelistete : QStringList(gelistete) << name;
    for (const QString& endung : endungen) {
        const QString datei = name + endung;
        const QString buch = buchDerDatei(ordner, datei, mitIhm);
        if (!buch.isEmpty() && buch != name) return FremdeBuchdatei{datei, buch, gelistete.contains(buch)};
    }
    return std::nullopt;
}

namespace {

// What is lost where the other book's file is read or overwritten: the other book's data, or only the
// file where it is that book's old booking file and its booking file holds every record converted.
QString wasVerlorenGinge(const QString& ordner, const FremdeBuchdatei& fremd)
{
    const QFileInfo alt(inOrdner(ordner, fremd.datei)), neu(inOrdner(ordner, fremd.buch + QStringLiteral("_db.dat")));
    const bool umgewandelt = fremd.datei == fremd.buch + QStringLiteral(".dat") && !altesBuchformat(ordner, fremd.buch)
        && neu.isFile() && neu.size() / Buchungssatz::länge >= alt.size() / BuchungssatzAlt::länge;
    if (!umgewandelt) return QStringLiteral(", und die Daten von '%1' gingen verloren.").arg(fremd.buch);
    return QStringLiteral(". Sie ist die alte Buchungsdatei von '%1', dessen Buchungen schon in die Datei\r\n%2\r\n"
                          "übernommen sind: Verloren ginge diese alte Datei, nicht die Buchungen.")
        .arg(fremd.buch, QDir::toNativeSeparators(neu.filePath()));
}

} // namespace

QString fremdeDateiGrund(const QString& ordner, const QString& name, const FremdeBuchdatei& fremd)
{
    return QStringLiteral("Das Haushaltsbuch '%1' wird nicht geöffnet: Seine Datei\r\n%2\r\nist eine Datei des "
                          "Haushaltsbuchs '%3'. Beim Öffnen würde '%1' sie lesen oder überschreiben")
               .arg(name, QDir::toNativeSeparators(inOrdner(ordner, fremd.datei)), fremd.buch)
        + wasVerlorenGinge(ordner, fremd);
}

QString fremdesBuchZurückholen(const FremdeBuchdatei& fremd, bool nochKeinBuchOffen)
{
    if (fremd.gelistet) return {};
    return QStringLiteral("'%1' steht nicht in der Liste der Haushaltsbücher: %2 mit 'Neues Haushaltsbuch' (Menü "
                          "'Datei') unter dem Namen '%1' zurück, dann lässt es sich ebenfalls öffnen.")
        .arg(fremd.buch, nochKeinBuchOffen ? QStringLiteral("Holen Sie es, sobald ein Haushaltsbuch geöffnet ist,")
                                           : QStringLiteral("Holen Sie es"));
}

QString fremdeDateiText(const QString& ordner, const QString& name, const FremdeBuchdatei& fremd)
{
    QString text = fremdeDateiGrund(ordner, name, fremd)
        + QStringLiteral("\r\n\r\nBenennen Sie bitte das Haushaltsbuch '%1' um (Menü 'Datei', 'Haushaltsbuch "
                         "umbenennen'): Seine eigenen Dateien erhalten dann den neuen Namen, und die Datei von '%2' "
                         "bleibt, wo sie ist. ")
              .arg(name, fremd.buch);
    if (fremd.gelistet) return text + QStringLiteral("Beide Haushaltsbücher lassen sich dann öffnen.");
    return text + QStringLiteral("'%1' lässt sich dann unter dem neuen Namen öffnen.\r\n\r\n").arg(name)
        + fremdesBuchZurückholen(fremd, false);
}

bool enthältVerbotenesZeichen(const QString& name)
{
    static const QString verboten = QStringLiteral(",.\\/:*?\"<>|");
    for (const QChar c : name)
        if (verboten.contains(c)) return true;
    return false;
}

Namensbefund buchnamenPrüfen(const QString& name, const QStringList& andereBücher)
{
    if (name.isEmpty()) return {Namensproblem::Leer, {}};
    if (enthältVerbotenesZeichen(name)) return {Namensproblem::VerbotenesZeichen, {}};
    if (name.front().isSpace() || name.back().isSpace()) return {Namensproblem::Randleerzeichen, {}};
    if (cp1252::decode(cp1252::encode(name)) != name) return {Namensproblem::NichtSpeicherbar, {}};
    if (hatSteuerzeichen(name) || istGerätename(name)) return {Namensproblem::KeinDateiname, {}};
    if (längsterDateinameDesBuchs(name) > längsterDateiname) return {Namensproblem::ZuLang, {}};

    for (const QString& datei : Buchdateien(name)) {
        QString gemeinsam;
        if (trifftGemeinsameDatei(datei, &gemeinsam)) return {Namensproblem::TrifftGemeinsameDatei, gemeinsam};
    }
    QSet<QString> eigene;
    for (const QString& datei : Buchdateien(name)) eigene.insert(gefaltet(datei));
    for (const QString& buch : andereBücher) {
        for (const QString& datei : Buchdateien(buch))
            if (eigene.contains(gefaltet(datei))) return {Namensproblem::TrifftBuch, buch};
    }
    return {};
}

namespace {

QString nameVorhandenText()
{
    return QStringLiteral("Der von Ihnen vergebene Haushaltsbuch-Name ist bereits vorhanden.\r\n\r\nGeben Sie bitte "
                          "einen anderen Namen ein oder löschen Sie das entsprechende alte Haushaltsbuch.");
}

QString verboteneZeichenText()
{
    return QStringLiteral("Der Name darf keines der folgenden Zeichen enthalten:\r\n. , \\ / : * ? \" < > |");
}

} // namespace

QString ablehnungstext(const QString& name, const Namensbefund& befund)
{
    const QString anderer = QStringLiteral("Geben Sie bitte einen anderen Namen ein.");
    switch (befund.problem) {
    case Namensproblem::Randleerzeichen:
        return QStringLiteral("Der Name darf nicht mit einem Leerzeichen beginnen oder enden.");
    case Namensproblem::NichtSpeicherbar:
        return QStringLiteral("Der Name '") + name
            + QStringLiteral("' enthält Zeichen, die in der Haushaltsbuch-Liste nicht gespeichert werden können.")
            + QStringLiteral("\r\n\r\n") + anderer;
    case Namensproblem::KeinDateiname:
        return QStringLiteral("Der Name '") + name + QStringLiteral("' kann nicht als Dateiname verwendet werden.")
            + QStringLiteral("\r\n\r\n") + anderer;
    case Namensproblem::ZuLang: {
        // The file system counts bytes: told in characters, of this very name.
        qsizetype möglich = name.size();
        while (möglich > 0 && längsterDateinameDesBuchs(name.left(möglich)) > längsterDateiname) --möglich;
        QString text = QStringLiteral("Der Name ist zu lang: Er hat %1 Zeichen, höchstens %2 sind möglich, da die "
                                      "Namen der Dateien dieses Haushaltsbuchs sonst länger wären, als das "
                                      "Dateisystem erlaubt.")
                           .arg(name.size())
                           .arg(möglich);
        if (QFile::encodeName(name).size() != name.size())
            text += QStringLiteral(" Umlaute, ß und andere Sonderzeichen zählen dort doppelt, € und typografische "
                                   "Zeichen wie „ “ – dreifach; Platz ist für %1 einfache Zeichen.")
                        .arg(längsterDateiname - längsterDateinameDesBuchs(QString()));
        return text + QStringLiteral("\r\n\r\nGeben Sie bitte einen kürzeren Namen ein.");
    }
    case Namensproblem::TrifftGemeinsameDatei:
        return QStringLiteral("Der Name '") + name
            + QStringLiteral("' kann nicht verwendet werden, da eine Datei dieses Haushaltsbuchs mit der "
                             "gemeinsamen Datei '")
            + befund.konflikt + QStringLiteral("' des Programms zusammenfallen würde.\r\n\r\n") + anderer;
    case Namensproblem::TrifftBuch:
        return QStringLiteral("Der Name '") + name
            + QStringLiteral("' kann nicht verwendet werden, da eine Datei dieses Haushaltsbuchs mit einer Datei des "
                             "Haushaltsbuchs '")
            + befund.konflikt + QStringLiteral("' zusammenfallen würde.") + QStringLiteral("\r\n\r\n") + anderer;
    case Namensproblem::Keines:
    case Namensproblem::Leer:
    case Namensproblem::VerbotenesZeichen: break;
    }
    return {};
}

Namensurteil buchnamenBeurteilen(const QString& name, const QStringList& andereBücher, const QString& titelVerboten,
                                 const QString& titelAbgelehnt)
{
    using namespace platform;
    if (andereBücher.contains(name)) {
        MsgBox(nameVorhandenText(), vbExclamation | vbOKOnly, QStringLiteral("Haushaltsbuch vorhanden"));
        return Namensurteil::Gelistet;
    }
    const Namensbefund befund = buchnamenPrüfen(name, andereBücher);
    if (befund) return Namensurteil::Angenommen;
    if (befund.problem == Namensproblem::VerbotenesZeichen)
        MsgBox(verboteneZeichenText(), vbExclamation | vbOKOnly, titelVerboten);
    else MsgBox(ablehnungstext(name, befund), vbExclamation | vbOKOnly, titelAbgelehnt);
    return Namensurteil::Abgelehnt;
}

QStringList eigeneBuchdateien(const QString& ordner, const QString& name, const QStringList& andereBücher)
{
    const QStringList gelistete = QStringList(andereBücher) << name;
    QStringList eigene;
    for (const QString& datei : Buchdateien(name))
        if (buchDerDatei(ordner, datei, gelistete) == name) eigene.append(datei);
    return eigene;
}

QString belegtesUmbenennungsziel(const QString& ordner, const QString& von, const QString& nach,
                                 const QStringList& andereBücher)
{
    for (const QString& datei : eigeneBuchdateien(ordner, von, andereBücher)) {
        const QString quelle = inOrdner(ordner, datei);
        if (!QFileInfo::exists(quelle)) continue;
        const QString ziel = inOrdner(ordner, nach + datei.mid(von.size()));
        if (QFileInfo(ziel).exists() || QFileInfo(ziel).isSymLink()) {
            if (!dieselbeDatei(quelle, ziel)) return ziel;
        }
    }
    return {};
}

QList<NeueDatei> fehlendeDateienNachDemUmbenennen(const QString& ordner, const QString& von, const QString& nach,
                                                  const QStringList& andereBücher)
{
    const QStringList gelistete = QStringList(andereBücher) << von;
    const auto fremd = [&](const QString& endung) {
        const QString besitzer = buchDerDatei(ordner, von + endung, gelistete);
        return !besitzer.isEmpty() && besitzer != von;
    };
    const auto eigeneDa = [&](const QString& endung) {
        return !fremd(endung) && dateiLiegtDort(inOrdner(ordner, von + endung));
    };
    QList<NeueDatei> dateien;
    const auto anlegen = [&](const QString& endung, const QByteArray& inhalt) {
        if (!dateiLiegtDort(inOrdner(ordner, nach + endung))) dateien.append({endung, inhalt});
    };
    const QString einstellungen = QStringLiteral("opt1.dat"), alteEinstellungen = QStringLiteral("opt.dat");
    // A book of the old format gets its booking file and settings from its conversion, out of its
    // old booking file and old settings; one of them merely missing stays missing.
    const bool altesFormat =
        eigeneDa(QStringLiteral(".dat")) || (eigeneDa(alteEinstellungen) && !eigeneDa(einstellungen));
    for (const char* e : {"_db.dat", "k_a.dat", "k_e.dat", "st.dat"}) {
        const QString endung = QLatin1String(e);
        if (endung == QLatin1String("_db.dat") && altesFormat) continue;
        if (fremd(endung)) anlegen(endung, {});
    }
    if ((fremd(einstellungen) || (altesFormat && fremd(alteEinstellungen))) && !eigeneDa(einstellungen)
        && !eigeneDa(alteEinstellungen)) {
        // Settings as a first start has them; the open book's stay in memory.
        const GemeinsamerZustand offen = zustand();
        optionenAufAnfang();
        const QByteArray anfang = optionenInhalt();
        optionenÜbernehmen(offen);
        anlegen(einstellungen, anfang);
    }
    return dateien;
}

namespace {

// The list the user changed by deleting or renaming a book is the user's own, even where it was rebuilt:
// its copies follow it, lest a snapshot list a book whose files it no longer holds.
void listeFreigeben(const QString& ordner)
{
    try {
        kopienschutz::freigeben(ordner, {QStringLiteral("db.dat")});
    } catch (const Laufzeitfehler&) {
        // The copies keep the former list; a start then reports the listed book's missing files.
    }
}

} // namespace

void buchdateienUmbenennen(const QString& ordner, const QString& von, const QString& nach,
                           const QStringList& andereBücher, const Buchliste& liste, const Dateiumbenenner& umbenenner)
{
    const QString belegt = belegtesUmbenennungsziel(ordner, von, nach, andereBücher);
    if (!belegt.isEmpty())
        throw Laufzeitfehler(dateiVorhanden,
                             QStringLiteral("Die Datei %1 ist bereits vorhanden. Das Haushaltsbuch "
                                            "wurde nicht umbenannt.")
                                 .arg(QDir::toNativeSeparators(belegt)));

    QList<Umbenennung> umbenennungen;
    // A booking file gone from outside leaves no file to rename, but its notes go with the book: what it lost
    // is the renamed book's to tell, not a new book's under the former name.
    QList<Umbenennung> notizen;
    for (const QString& datei : eigeneBuchdateien(ordner, von, andereBücher)) {
        if (QFileInfo::exists(inOrdner(ordner, datei))) umbenennungen.append({datei, nach + datei.mid(von.size())});
        else if (datei == von + QStringLiteral("_db.dat")) notizen.append({datei, nach + datei.mid(von.size())});
    }
    notizen += umbenennungen;
    const QByteArray listeninhalt = buchlisteInhalt(liste);
    bool gegeben = false;
    const auto listenteile = [&]() {
        return std::exchange(gegeben, true) ? QByteArrayView() : QByteArrayView(listeninhalt);
    };
    QList<NeuerInhalt> inhalte{{QStringLiteral("db.dat"), listenteile}};
    const QList<NeueDatei> fehlende = fehlendeDateienNachDemUmbenennen(ordner, von, nach, andereBücher);
    QList<bool> fehlendeGegeben(fehlende.size(), false);
    for (qsizetype i = 0; i < fehlende.size(); ++i)
        inhalte.append({nach + fehlende[i].endung, [&, i]() {
                            return std::exchange(fehlendeGegeben[i], true) ? QByteArrayView()
                                                                            : QByteArrayView(fehlende[i].inhalt);
                        }});
    // Bookings lost from outside are kept under the old name before the book takes the new one. What the
    // program left moves to the new name before the switch: a kill in it leaves the file under the new name
    // judged as the program's own, never as a loss, and under the old one judged by what it holds.
    sicherheitsnetz::vorDemSchreiben(inOrdner(ordner, von + QStringLiteral("_db.dat")));
    QList<QList<hinterlassen::Stand>> mitgenommen;
    for (const Umbenennung& u : notizen) mitgenommen.append(hinterlassen::umbenannt(ordner, u.von, u.nach));
    // The kept folders note the rename first: a start after a kill completes it as the list has it.
    kopienschutz::umbenennungVormerken(ordner, von, nach);
    try {
        umbenennenUndEinsetzen(ordner, umbenennungen, inhalte, umbenenner);
        for (qsizetype i = 0; i < notizen.size(); ++i)
            hinterlassen::entfernt(ordner, notizen[i].von, false, mitgenommen[i], notizen[i].nach);
        kopienschutz::meldungenUmbenennen(ordner, von, nach);
        // A damaged file's guard goes with it: its copies under the former name are judged by what they hold.
        try {
            for (const Umbenennung& u : notizen) kopienschutz::umbenannt(ordner, u.von, u.nach);
        } catch (const Laufzeitfehler&) {
            // The guard stays under the former name; the copies there are still judged by what they hold.
        }
        listeFreigeben(ordner);
        for (const Umbenennung& u : umbenennungen) {
            sicherheitsnetz::vomProgrammEntfernt(inOrdner(ordner, u.von));
            zustand().umbenanntImLauf.append({u.von, u.nach});
        }
    } catch (const Laufzeitfehler& fehler) {
        kopienschutz::umbenennungVergessen(ordner, von);
        for (const Umbenennung& u : notizen) hinterlassen::umbenannt(ordner, u.nach, u.von);
        throw Laufzeitfehler(Laufzeitfehler::PfadDateiZugriffsfehler,
                             fehler.meldung() + QStringLiteral("\r\n\r\nDas Haushaltsbuch wurde nicht umbenannt."));
    }
}

QStringList buchdateienLöschen(const QString& ordner, const QString& name, const QStringList& andereBücher)
{
    QStringList gelöscht;
    const QStringList eigene = eigeneBuchdateien(ordner, name, andereBücher);
    // A change from outside is judged first, its loss kept as this book's: a copy of the deleted book still
    // holding it would otherwise be kept and told as a loss of a new book under its name.
    if (const QString buchungsdatei = name + QStringLiteral("_db.dat"); eigene.contains(buchungsdatei))
        sicherheitsnetz::vorDemSchreiben(inOrdner(ordner, buchungsdatei));
    // Before its files go: a kill among them leaves no loss of the deleted book to tell a book taken back.
    kopienschutz::meldungenVergessen(ordner, name);
    for (const QString& datei : eigene) {
        QFile f(inOrdner(ordner, datei));
        const bool da = f.exists();
        // Noted before it goes, so that a kill between the two leaves no file gone from outside; a file
        // already gone from outside loses its copies with its book too.
        sicherheitsnetz::vomProgrammEntfernt(f.fileName(), true);
        if (da && !f.remove()) throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(f.fileName()), f);
        if (da) gelöscht.append(datei);
    }
    return gelöscht;
}

QString startzeile(const QStringList& bücher, const QString& offen, const QString& startbuch)
{
    if (!offen.isEmpty()) return offen;
    return bücher.contains(startbuch) ? startbuch : bücher.value(0);
}

QStringList buchLöschen(const QString& ordner, const QString& name, const QStringList& andereBücher,
                        const Buchliste& liste)
{
    buchlisteSchreiben(inOrdner(ordner, QStringLiteral("db.dat")), liste);
    listeFreigeben(ordner);
    return buchdateienLöschen(ordner, name, andereBücher);
}

void buchdateienKopieren(const QString& ordner, const QString& von, const QString& nach, const QStringList& endungen)
{
    for (const QString& endung : endungen) {
        QFile quelle(inOrdner(ordner, von + endung));
        if (!quelle.exists()) continue;
        if (!quelle.open(QIODevice::ReadOnly))
            throw Laufzeitfehler::zugriffsfehler(QDir::toNativeSeparators(quelle.fileName()), quelle);
        dateiErsetzen(inOrdner(ordner, nach + endung), quelle.readAll());
    }
}

void buchungsdateiAnlegen(const QString& ordner, const QString& name)
{
    const QString pfad = inOrdner(ordner, name + QStringLiteral("_db.dat"));
    // Written as every emptied file is, so the copies learn that the program made it empty.
    if (QFileInfo::exists(pfad) || QFileInfo(pfad).isSymLink()) return;
    sicherheitsnetz::vorDemSchreiben(pfad);
    hinterlassen::vorgemerkt(pfad, hinterlassen::Stand{0, 0});
    try {
        dateiErsetzen(pfad, {});
    } catch (const Laufzeitfehler&) {
        hinterlassen::vorgemerkt(pfad, std::nullopt);
        throw;
    }
    hinterlassen::geschrieben(pfad, hinterlassen::Stand{0, 0});
}

namespace {

// The book lying there that owns one of the files of `name`, other than `name` and `weichendes`.
QString fremderBesitzer(const QString& ordner, const QString& name, const QStringList& gelistete,
                        const QString& weichendes)
{
    for (const QString& datei : Buchdateien(name)) {
        QString endung;
        const QString buch = buchDerDatei(ordner, datei, gelistete, &endung);
        // A file not made yet is another's only as its old booking file, which the files beside
        // it show; its name form alone claims nothing that is not there.
        if (!dateiLiegtDort(inOrdner(ordner, datei)) && endung != QLatin1String(".dat")) continue;
        if (!buch.isEmpty() && buch != name && buch != weichendes) return buch;
    }
    return {};
}

} // namespace

QString fremdesLiegendesBuch(const QString& ordner, const QString& name, const QStringList& gelistete)
{
    return fremderBesitzer(ordner, name, gelistete, {});
}

QString fremdesBuchAmUmbenennungsziel(const QString& ordner, const QString& von, const QString& nach,
                                      const QStringList& andereBücher)
{
    return fremderBesitzer(ordner, nach, QStringList(andereBücher) << von, von);
}

NeueBuchdateien::NeueBuchdateien(const QString& ordner, const QString& name, const QStringList& gelistete)
    : m_ordner(ordner), m_name(name)
{
    // Any file of the book's own lying there makes it a book taken back: nothing of it is made anew over it.
    for (const QString& datei : Buchdateien(name)) {
        if (buchDerDatei(ordner, datei, gelistete) != name) continue;
        const QString pfad = inOrdner(ordner, datei);
        if (dateiLiegtDort(pfad)) m_zurückgeholt = true;
        else m_neu.append(pfad);
    }
    if (!m_zurückgeholt) {
        m_fremdesBuch = fremdesLiegendesBuch(ordner, name, gelistete);
        return;
    }
    // A book taken back reads only some of its names: one converted never reads `<name>.dat` again.
    m_fremdeDatei = fremdeDateiBeimÖffnen(ordner, name, gelistete);
    if (m_fremdeDatei) m_fremdesBuch = m_fremdeDatei->buch;
    const auto eigeneDa = [&](const QString& endung) {
        const QString datei = name + endung;
        return dateiLiegtDort(inOrdner(ordner, datei)) && buchDerDatei(ordner, datei, gelistete) == name;
    };
    const QString alt = name + QStringLiteral(".dat"), neu = name + QStringLiteral("_db.dat");
    // Not converted yet: its old booking file as the opening converts it (altesBuchformat), or its old
    // settings without new ones and no new booking file.
    m_altesFormat = (eigeneDa(QStringLiteral(".dat")) && altesBuchformat(ordner, name))
        || (!eigeneDa(QStringLiteral("_db.dat")) && eigeneDa(QStringLiteral("opt.dat"))
            && !eigeneDa(QStringLiteral("opt1.dat")));
    m_altoptionen = m_altesFormat && altoptionenUmwandeln(ordner, name);
    // Its bookings are not there: no empty file takes their place, the opening names them. A booking file
    // the program deleted with its book (a delete cut short) is none missing: it is made anew, as for a new
    // book.
    const auto vomProgrammEntfernt = [&] {
        const auto e = hinterlassen::eintrag(ordner, neu);
        return e && e->mitDemBuch;
    };
    if (m_altesFormat ? !(eigeneDa(QStringLiteral(".dat")) && QFileInfo(inOrdner(ordner, alt)).isFile())
                      : !dateiLiegtDort(inOrdner(ordner, neu)) && !vomProgrammEntfernt())
        m_fehlendeBuchungsdatei = inOrdner(ordner, m_altesFormat ? alt : neu);
}

QStringList abzugrenzendeBücher(const QString& ordner, const QString& name, const QStringList& gelistete)
{
    if (name.isEmpty() || enthältVerbotenesZeichen(name) || gelistete.contains(name)) return gelistete;
    return NeueBuchdateien(ordner, name, gelistete).zurückgeholt() ? QStringList() : gelistete;
}

QString fremdesBuchText(const QString& ordner, const QString& name, const NeueBuchdateien& dateien)
{
    if (dateien.fremdesBuch().isEmpty()) return {};
    const std::optional<FremdeBuchdatei>& fremd = dateien.fremdeDatei();
    if (!fremd) return ablehnungstext(name, {Namensproblem::TrifftBuch, dateien.fremdesBuch()});
    // Renamed, the other book takes that file with it, and nothing of it is left under this name.
    const QString umbenennen =
        QStringLiteral("(Menü 'Datei', 'Haushaltsbuch umbenennen', während ein anderes Haushaltsbuch geöffnet ist): "
                       "Seine eigenen Dateien erhalten dann den neuen Namen.");
    return QStringLiteral("Das Haushaltsbuch '%1', das im Datenordner liegt, wird nicht zurückgeholt: Seine Datei\r\n%2"
                          "\r\nist eine Datei des Haushaltsbuchs '%3'. Zurückgeholt würde '%1' sie lesen oder "
                          "überschreiben")
               .arg(name, QDir::toNativeSeparators(inOrdner(ordner, fremd->datei)), fremd->buch)
        + wasVerlorenGinge(ordner, *fremd) + QStringLiteral("\r\n\r\n")
        + (fremd->gelistet ? QStringLiteral("Benennen Sie bitte zuerst das Haushaltsbuch '%1' um ").arg(fremd->buch)
                           : QStringLiteral("Holen Sie bitte zuerst das Haushaltsbuch '%1' mit 'Neues Haushaltsbuch' "
                                            "unter dem Namen '%1' zurück und benennen Sie es dann um ")
                                 .arg(fremd->buch))
        + umbenennen
        + QStringLiteral(" Danach holen Sie '%1' mit 'Neues Haushaltsbuch' unter dem Namen '%1' zurück.").arg(name);
}

namespace {

bool ablehnen(const QString& text, const QString& titel)
{
    if (text.isEmpty()) return false;
    platform::MsgBox(text, platform::vbExclamation | platform::vbOKOnly, titel);
    return true;
}

} // namespace

bool fremdesBuchAblehnen(const QString& fremd, const QString& name, const QString& titel)
{
    return ablehnen(fremd.isEmpty() ? QString() : ablehnungstext(name, {Namensproblem::TrifftBuch, fremd}), titel);
}

bool fremdesBuchAblehnen(const QString& ordner, const QString& name, const NeueBuchdateien& dateien,
                         const QString& titel)
{
    return ablehnen(fremdesBuchText(ordner, name, dateien), titel);
}

bool NeueBuchdateien::anlegen(const QString& endung) const
{
    if ((m_altesFormat || !m_fehlendeBuchungsdatei.isEmpty()) && endung == QLatin1String("_db.dat")) return false;
    if (m_altoptionen && endung == QLatin1String("opt1.dat")) return false;
    return !m_zurückgeholt || m_neu.contains(inOrdner(m_ordner, m_name + endung));
}

bool NeueBuchdateien::einstellungenBleiben() const
{
    return m_zurückgeholt && !m_altoptionen && !m_neu.contains(inOrdner(m_ordner, m_name + QStringLiteral("opt1.dat")));
}

void NeueBuchdateien::entfernen() const
{
    for (const QString& pfad : m_neu) QFile::remove(pfad);
    // Their record as files the program emptied goes with them.
    if (!m_neu.isEmpty()) kopienschutz::vomProgrammGeleert(QFileInfo(m_neu.first()).absolutePath());
}
