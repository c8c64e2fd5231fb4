// Two books whose file names meet: `<L>.dat` is also `<S><ending>`, L being S plus the ending
// ("Kasse_db.dat": the old booking file of Kasse_db or the booking file of Kasse). The one file
// they share belongs to the book that wrote it, on every way the program reaches a book's files:
// opening, renaming and deleting in the book list, taking a lost book back with "Neues
// Haushaltsbuch", and the import into a new book under a lost book's name. Every pair of formats
// is built, each book listed or lost; what is expected follows from which book wrote which file,
// never from the program's own rule.

#include "common/shared_state.h"
#include "exchange/fixed_import_window.h"
#include "lists/account_setup_window.h"
#include "lists/account_window.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"
#include "startup/book_list.h"
#include "startup/book_list_window.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

enum class Form {
    fehlt,
    alt,                        // old booking file and old settings
    neu,                        // made in the new format: never had `<name>.dat`
    umgewandelt,                // old, converted: both
    umgewandeltOhneAltoptionen, // converted, its old settings gone
    ohneDieseDatei,             // the format that has the shared file's ending, without that file
};

const char* formName(Form form)
{
    switch (form) {
    case Form::fehlt: return "absent";
    case Form::alt: return "old";
    case Form::neu: return "new";
    case Form::umgewandelt: return "converted";
    case Form::umgewandeltOhneAltoptionen: return "converted without old settings";
    case Form::ohneDieseDatei: return "without that file";
    }
    return "";
}

const QString kurz = QStringLiteral("Kasse");
const QString beispiel = QStringLiteral("_Beispiel_");
const QString neuerName = QStringLiteral("Winter");

const QStringList listen{"k_a.dat", "k_e.dat", "st.dat"};

// The suffixes of the files a book of this form wrote; `endung` is the shared file's.
QStringList geschriebeneDateien(Form form, const QString& endung)
{
    const QStringList alt = QStringList{".dat", "opt.dat"} + listen;
    const QStringList neu = QStringList{"_db.dat", "opt1.dat"} + listen;
    switch (form) {
    case Form::fehlt: return {};
    case Form::alt: return alt;
    case Form::neu: return neu;
    case Form::umgewandelt: return alt + QStringList{"_db.dat", "opt1.dat"};
    case Form::umgewandeltOhneAltoptionen: return QStringList{".dat", "_db.dat", "opt1.dat"} + listen;
    case Form::ohneDieseDatei: {
        QStringList dateien = endung == QLatin1String("opt.dat") ? alt : neu;
        dateien.removeAll(endung);
        return dateien;
    }
    }
    return {};
}

// The suffixes of the files opening a book of this form reads or writes: an old one is converted
// from its old booking file and old settings; one without its settings reads the old ones.
QStringList geöffneteDateien(Form form, const QString& endung)
{
    const QStringList neu = QStringList{"_db.dat", "opt1.dat"} + listen;
    const bool alt = form == Form::alt || (form == Form::ohneDieseDatei && endung == QLatin1String("opt.dat"));
    if (alt) return neu + QStringList{".dat", "opt.dat"};
    if (form == Form::ohneDieseDatei && endung == QLatin1String("opt1.dat")) return neu + QStringList{"opt.dat"};
    return neu;
}

// What damage from outside did to a booking file.
enum class Schaden {
    keiner,
    zerrissen,   // the old booking file ends in part of a record, as a crash left it
    nullenAmEnde, // the old booking file followed by zero bytes, as a crash that grew it left it
    neuGekürzt,  // the shorter book's booking file cut inside its first record
};

struct Fall {
    QString endung; // of the shorter book's file that is the longer book's old booking file
    Form lang, kurz;
    bool langGelistet, kurzGelistet;
    Schaden schaden = Schaden::keiner;
};

} // namespace

Q_DECLARE_METATYPE(Fall)

class MeetingBookNamesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    QMap<QString, QByteArray> vorlage; // the data folder after a first start
    Fall fall;
    QMap<QString, QString> schreiber; // file name -> the book that wrote it
    QMap<QString, ino_t> kennungen;   // file name -> its inode, which a rename keeps

    FakeServices& fakes() const { return buch->fakes; }
    QString daten() const { return buch->ordner.filePath(QStringLiteral("home/Zelvora-Haushaltsbuch")); }
    QString datei(const QString& name) const { return daten() + QLatin1Char('/') + name; }
    QString lang() const { return kurz + fall.endung.chopped(4); }
    QString anderes(const QString& b) const { return b == kurz ? lang() : kurz; }
    Form form(const QString& b) const { return b == kurz ? fall.kurz : fall.lang; }
    bool gelistet(const QString& b) const { return b == kurz ? fall.kurzGelistet : fall.langGelistet; }
    QString gemeinsam() const { return lang() + QStringLiteral(".dat"); }

    static QByteArray dateiLesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray inhalt(const QString& endung) const
    {
        // Torn, it is as long as one record of 717 bytes and a tail; with zero bytes, as long as one
        // record of 717 bytes whose first bytes are two old records.
        if (endung == QLatin1String(".dat")) {
            if (fall.schaden == Schaden::zerrissen) return zerrisseneAlteBuchungsdatei(kurz, 4, 50);
            if (fall.schaden == Schaden::nullenAmEnde) return alteBuchungsdateiVon(kurz) + QByteArray(645, '\0');
            return alteBuchungsdateiVon(kurz);
        }
        // Cut to less than one record, it holds an old record's type and date where they lie.
        if (endung == QLatin1String("_db.dat") && fall.schaden == Schaden::neuGekürzt)
            return vorlage.value(beispiel + endung).first(300);
        if (endung == QLatin1String("opt.dat")) return alteEinstellungen();
        return vorlage.value(beispiel + endung);
    }
    ino_t kennung(const QString& name) const
    {
        struct stat angaben {};
        return ::lstat(QFile::encodeName(datei(name)).constData(), &angaben) == 0 ? angaben.st_ino : 0;
    }

    // A fresh data folder holding the two books of the case; the longer book's old booking file
    // takes the name the shorter book's file of that ending would have.
    void aufbauen()
    {
        // Each way is judged on its own boxes.
        fakes().messageBox.unexpected.clear();
        QDir(daten()).removeRecursively();
        QVERIFY(QDir().mkpath(daten()));
        for (auto it = vorlage.cbegin(); it != vorlage.cend(); ++it)
            QVERIFY(buch->ordner.write(QStringLiteral("home/Zelvora-Haushaltsbuch/") + it.key(), it.value()));
        schreiber.clear();
        for (const QString& b : {kurz, lang()})
            for (const QString& endung : geschriebeneDateien(form(b), fall.endung)) schreiber[b + endung] = b;
        QStringList bücher{beispiel};
        for (const QString& b : {kurz, lang()})
            if (form(b) != Form::fehlt && gelistet(b)) bücher << b;
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {beispiel, bücher});
        kennungen.clear();
        for (auto it = schreiber.cbegin(); it != schreiber.cend(); ++it) {
            QFile f(datei(it.key()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(inhalt(it.key().mid(it.value().size()))) >= 0);
            f.close();
            kennungen[it.key()] = kennung(it.key());
        }
    }

    QStringList dateienVon(const QString& b) const { return schreiber.keys(b); }

    // The files of `b` lie where they lay, unchanged and never rewritten.
    void unberührt(const QString& b, const char* wo)
    {
        for (const QString& d : dateienVon(b)) {
            QVERIFY2(kennung(d) == kennungen.value(d),
                     qPrintable(QStringLiteral("%1: %2 moved or rewritten").arg(QLatin1String(wo), d)));
            QVERIFY2(dateiLesen(datei(d)) == inhalt(d.mid(b.size())),
                     qPrintable(QStringLiteral("%1: %2 changed").arg(QLatin1String(wo), d)));
        }
    }

    // A damaged booking file of its own is named as for any book; the user opens it anyway.
    void beschädigteÖffnen()
    {
        if (fakes().messageBox.shown.last().title == QStringLiteral("Buchungsdatei beschädigt"))
            fakes().messageBox.setNextAnswer(platform::vbNo);
    }

    bool starten()
    {
        zustandZurücksetzen();
        fakes().messageBox.shown.clear();
        return !beendetProgramm([] {
            platform::fenster<Form19>();
            platform::fenster<Form18>().Timer5_Timer();
        });
    }
    void beenden() { QVERIFY(platform::entladen<Form1>()); }

    QStringList boxTitel() const
    {
        QStringList titel;
        for (const auto& box : buch->fakes.messageBox.shown) titel << box.title;
        return titel;
    }

    // In the book list: the book chosen, then `knopf` of the window pressed, with `eingaben` for
    // the boxes; the window closed where it stays open. An opening may end the program.
    void inDerBuchliste(const QString& b, platform::SoftButton Form6::*knopf, platform::MenuItem Form1::*menü,
                        const QStringList& eingaben = {})
    {
        for (const QString& eingabe : eingaben) fakes().messageBox.setNextInput(eingabe);
        fakes().modal.onModal<Form6>([&](Form6& f) {
            for (int zeile = 0; zeile < f.tab1.Rows(); ++zeile)
                if (f.tab1.TextMatrix(zeile, 0) == b) f.tab1.setRow(zeile);
            QPointer<Form6> fenster(&f);
            klickenMitEnde(f.*knopf);
            if (fenster && fenster->isVisible()) fenster->vbu2.click();
        });
        klickenMitEnde(platform::fenster<Form1>().*menü);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void neuesHaushaltsbuch(const QStringList& eingaben)
    {
        for (const QString& eingabe : eingaben) fakes().messageBox.setNextInput(eingabe);
        platform::fenster<Form1>().mnuneu.action()->trigger();
    }

    bool wurdeZurückgeholt(const QString& b) const
    {
        return fakes().messageBox.shown.last().prompt.startsWith(
            QStringLiteral("Das Haushaltsbuch '%1', das im Datenordner lag, wurde zurückgeholt.").arg(b));
    }

    // The file of `b` that opening reads or writes and the other book wrote; "" when none.
    QString fremdBeimÖffnen(const QString& b) const
    {
        for (const QString& endung : geöffneteDateien(form(b), fall.endung))
            if (schreiber.value(b + endung) == anderes(b)) return b + endung;
        return {};
    }

    // The file of its own that `b` lacks and opening reads; "" when none.
    QString fehltBeimÖffnen(const QString& b) const
    {
        const QString datei = b + fall.endung;
        const bool fehlt = form(b) == Form::ohneDieseDatei && !schreiber.contains(datei)
            && geöffneteDateien(form(b), fall.endung).contains(fall.endung);
        return fehlt ? datei : QString();
    }

    // The boxes of opening `b` (its files named `als`) that converts it from its own torn old booking
    // file: one naming the torn tail and where the whole old file lies. None for any other opening.
    QStringList umwandlungsboxen(const QString& b, const QString& als) const
    {
        const bool zerrissen = fall.schaden == Schaden::zerrissen && schreiber.value(b + QStringLiteral(".dat")) == b
            && geöffneteDateien(form(b), fall.endung).contains(QStringLiteral(".dat"));
        if (!zerrissen) return {};
        const QString titel = QStringLiteral("Alte Buchungsdatei beschädigt");
        for (const auto& box : fakes().messageBox.shown) {
            if (box.title != titel) continue;
            for (const QString& genannt :
                 {QStringLiteral("\"%1\" ist beschädigt: Sie endet mitten in Buchung 5.").arg(als),
                  QStringLiteral("Buchungen 1 bis 4 übernommen"),
                  QDir::toNativeSeparators(datei(als + QStringLiteral("_db.dat"))),
                  QStringLiteral("unverändert, mit dem Rest von Buchung 5, unter\r\n")
                      + QDir::toNativeSeparators(datei(als + QStringLiteral(".dat")))})
                if (!box.prompt.contains(genannt)) return {box.prompt};
        }
        return {titel};
    }

    void öffnen(const QString& b)
    {
        aufbauen();
        QVERIFY(starten());
        const QString fremd = fremdBeimÖffnen(b), anderer = anderes(b);
        const QString fehlt = fehltBeimÖffnen(b);
        if (fremd.isEmpty() && !fehlt.isEmpty()) {
            // A file of its own merely missing: the opening names it as for any book, never the other
            // book, and the user declines every offer.
            fakes().messageBox.whileOpen = [this] {
                if ((fakes().messageBox.shown.last().style & 7) == platform::vbYesNo)
                    fakes().messageBox.setNextAnswer(platform::vbNo);
            };
            const bool beendet = beendetProgramm([&] { inDerBuchliste(b, &Form6::vbu1, &Form1::mnuöffnen); });
            fakes().messageBox.whileOpen = [this] { beschädigteÖffnen(); };
            const QString boxen = fakes().messageBox.prompts().join(QLatin1Char('|')) + boxTitel().join('|');
            QVERIFY2(!boxen.contains(QLatin1Char('\'') + anderer + QLatin1Char('\'')), qPrintable(boxen));
            // Converting an old book without its old settings names the settings it would make.
            QVERIFY2(boxen.isEmpty() || boxen.contains(datei(fehlt))
                         || boxen.contains(datei(b + QStringLiteral("opt1.dat"))),
                     qPrintable(boxen));
            if (beendet) platform::entladenAlle();
            else beenden();
            unberührt(anderer, "opened without a file of its own");
            return;
        }
        inDerBuchliste(b, &Form6::vbu1, &Form1::mnuöffnen);
        if (fremd.isEmpty()) {
            QVERIFY2(!boxTitel().contains(QStringLiteral("Haushaltsbuch öffnen")), qPrintable(boxTitel().join(',')));
            QCOMPARE(QStringList(boxTitel()).filter(QStringLiteral("Alte Buchungsdatei")), umwandlungsboxen(b, b));
            QCOMPARE(zustand().buchname, b);
            beenden();
            unberührt(anderer, "opened");
            return;
        }
        // Refused with a box naming the book that wrote the file; its advice followed, both open.
        QCOMPARE(boxTitel(), QStringList{QStringLiteral("Haushaltsbuch öffnen")});
        const QString meldung = fakes().messageBox.shown.first().prompt;
        for (const QString& genannt :
             {QLatin1Char('\'') + b + QLatin1Char('\''), QLatin1Char('\'') + anderer + QLatin1Char('\''), datei(fremd)})
            QVERIFY2(meldung.contains(genannt), qPrintable(meldung));
        QCOMPARE(zustand().buchname, beispiel);
        unberührt(anderer, "refused");
        fakes().messageBox.shown.clear();
        inDerBuchliste(b, &Form6::vbu5, &Form1::mnuumbenennen, {neuerName});
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        fakes().messageBox.shown.clear();
        inDerBuchliste(neuerName, &Form6::vbu1, &Form1::mnuöffnen);
        QVERIFY2(boxTitel() == umwandlungsboxen(b, neuerName), qPrintable(fakes().messageBox.prompts().join(QLatin1Char('|'))));
        QCOMPARE(zustand().buchname, neuerName);
        unberührt(anderer, "renamed one opened");
        if (!gelistet(anderer)) {
            QVERIFY2(meldung.contains(QStringLiteral("'Neues Haushaltsbuch'")), qPrintable(meldung));
            zurückgeholt(anderer);
        } else {
            fakes().messageBox.shown.clear();
            inDerBuchliste(anderer, &Form6::vbu1, &Form1::mnuöffnen);
            QCOMPARE(boxTitel(), umwandlungsboxen(anderer, anderer));
        }
        QCOMPARE(zustand().buchname, anderer);
        beenden();
    }

    // The start with `b` as the start book: it opens where no file it reads is the other's, else the
    // start names that file and goes on with another book. A damaged booking file of its own is
    // named, and the user opens it anyway.
    void alsStartbuch(const QString& b)
    {
        aufbauen();
        buchlisteSchreiben(datei(QStringLiteral("db.dat")), {b, buchlisteLesen(datei(QStringLiteral("db.dat"))).bücher});
        QVERIFY(starten());
        const QString fremd = fremdBeimÖffnen(b), anderer = anderes(b);
        const QString titel = QStringLiteral("Haushaltsbuch öffnen");
        if (!fremd.isEmpty()) {
            QVERIFY2(boxTitel().contains(titel), qPrintable(boxTitel().join('|')));
            const QString meldung = fakes().messageBox.shown.at(boxTitel().indexOf(titel)).prompt;
            for (const QString& genannt : {QLatin1Char('\'') + anderer + QLatin1Char('\''), datei(fremd)})
                QVERIFY2(meldung.contains(genannt), qPrintable(meldung));
            QVERIFY(zustand().buchname != b);
        } else if (fehltBeimÖffnen(b).isEmpty()) {
            QVERIFY2(!boxTitel().contains(titel), qPrintable(fakes().messageBox.prompts().join('|')));
            QCOMPARE(zustand().buchname, b);
        }
        beenden();
        unberührt(anderer, "started");
    }

    void umbenennen(const QString& b)
    {
        aufbauen();
        QVERIFY(starten());
        inDerBuchliste(b, &Form6::vbu5, &Form1::mnuumbenennen, {neuerName});
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        beenden();
        for (const QString& d : dateienVon(b)) {
            const QString ziel = neuerName + d.mid(b.size());
            QVERIFY2(!QFileInfo::exists(datei(d)), qPrintable(d + QStringLiteral(" left behind")));
            QVERIFY2(kennung(ziel) == kennungen.value(d), qPrintable(d + QStringLiteral(" not carried to ") + ziel));
        }
        unberührt(anderes(b), "renamed");
    }

    void löschen(const QString& b)
    {
        aufbauen();
        QVERIFY(starten());
        inDerBuchliste(b, &Form6::vbu4, &Form1::mnulöschen, {QStringLiteral("JA")});
        QCOMPARE(boxTitel(), (QStringList{"Warnung", "Haushaltsbuch löschen"}));
        beenden();
        for (const QString& d : dateienVon(b)) QVERIFY2(!QFileInfo::exists(datei(d)), qPrintable(d + " kept"));
        unberührt(anderes(b), "deleted");
    }

    // Renames the book `b`, open or not, in the book list to `nach`: its files go with it.
    void wegbenennen(const QString& b, const QString& nach)
    {
        if (zustand().buchname == b) inDerBuchliste(beispiel, &Form6::vbu1, &Form1::mnuöffnen);
        fakes().messageBox.shown.clear();
        inDerBuchliste(b, &Form6::vbu5, &Form1::mnuumbenennen, {nach});
        QCOMPARE(fakes().messageBox.shown.last().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        for (const QString& d : dateienVon(b))
            QVERIFY2(kennung(nach + d.mid(b.size())) == kennungen.value(d), qPrintable(d + " not carried"));
    }

    // "Neues Haushaltsbuch" under the name of the lost book `b`, which lies there: it is taken back
    // and opened with the files it has; a missing booking file is named, and the user opens it anyway.
    void zurückgeholt(const QString& b)
    {
        // An old book reads its old booking file, any other its booking file, which may have been the other's.
        const bool alt =
            form(b) == Form::alt || (form(b) == Form::ohneDieseDatei && fall.endung == QLatin1String("opt.dat"));
        const QString buchungsdatei = b + (alt ? QStringLiteral(".dat") : QStringLiteral("_db.dat"));
        const bool ohneBuchungen = !QFileInfo::exists(datei(buchungsdatei));
        if (!ohneBuchungen && !dateienVon(b).contains(b + QStringLiteral("opt1.dat"))
            && !dateienVon(b).contains(b + QStringLiteral("opt.dat"))) {
            // Without settings it gets a first start's, and the account editor asks for the first account.
            fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
            fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });
        }
        fakes().messageBox.shown.clear();
        // Asked, nothing is made in place of the bookings yet; "Nein" opens the book as the opening does.
        bool gemacht = false;
        if (ohneBuchungen) {
            fakes().messageBox.setNextAnswer(platform::vbNo);
            fakes().messageBox.whileOpen = [&] {
                if (fakes().messageBox.shown.last().title == QLatin1String("Buchungsdatei fehlt"))
                    gemacht = dateiLiegtDort(datei(b + QStringLiteral("_db.dat")));
            };
        }
        neuesHaushaltsbuch({b});
        fakes().messageBox.whileOpen = [this] { beschädigteÖffnen(); };
        QVERIFY(!gemacht);
        QCOMPARE(zustand().buchname, b);
        if (ohneBuchungen) {
            const qsizetype box = boxTitel().indexOf(QStringLiteral("Buchungsdatei fehlt"));
            QVERIFY2(box >= 0, qPrintable(boxTitel().join('|')));
            const QString meldung = fakes().messageBox.shown.at(box).prompt;
            QVERIFY2(meldung.contains(QDir::toNativeSeparators(datei(buchungsdatei))), qPrintable(meldung));
            QVERIFY2(!fakes().messageBox.prompts().join('|').contains(QStringLiteral("zurückgeholt")),
                     qPrintable(fakes().messageBox.prompts().join('|')));
        } else {
            QVERIFY2(wurdeZurückgeholt(b), qPrintable(fakes().messageBox.prompts().join(QLatin1Char('|'))));
            const QStringList umwandlung = umwandlungsboxen(b, b);
            QCOMPARE(QStringList(boxTitel()).filter(QStringLiteral("Alte Buchungsdatei")), umwandlung);
            // Its own booking file cut by damage is named as the opening names it.
            const bool gekürzt = fall.schaden == Schaden::neuGekürzt && schreiber.value(buchungsdatei) == b;
            QCOMPARE(boxTitel().contains(QStringLiteral("Buchungsdatei beschädigt")), gekürzt);
        }
        QVERIFY(buchlisteLesen(datei(QStringLiteral("db.dat"))).bücher.contains(b));
    }

    // A lost book is taken back whole, unless a file it reads is the other book's: then the box names
    // that file and the way back, which is followed to its end.
    void zurückholen(const QString& b)
    {
        aufbauen();
        QVERIFY(starten());
        const QString anderer = anderes(b);
        const QString fremd = fremdBeimÖffnen(b);
        if (fremd.isEmpty()) {
            zurückgeholt(b);
            beenden();
            // Converting an old book adds files; none it had changes.
            unberührt(b, "taken back");
            unberührt(anderer, "the other taken back");
            return;
        }
        neuesHaushaltsbuch({b, QString()});
        const QString meldung = fakes().messageBox.shown.value(1).prompt;
        for (const QString& genannt :
             {QLatin1Char('\'') + b + QLatin1Char('\''), QLatin1Char('\'') + anderer + QLatin1Char('\''),
              QDir::toNativeSeparators(datei(fremd))})
            QVERIFY2(meldung.contains(genannt), qPrintable(meldung));
        QCOMPARE(zustand().buchname, beispiel);
        unberührt(anderer, "refused");
        unberührt(b, "refused");
        if (!gelistet(anderer)) zurückgeholt(anderer);
        wegbenennen(anderer, neuerName);
        zurückgeholt(b);
        beenden();
        unberührt(b, "taken back after the other was renamed");
    }

    // The import into a new book under a lost book's name makes none over it: it names the book
    // lying there and the way back, or the other book whose file the name would take.
    void importieren(const QString& b)
    {
        aufbauen();
        QVERIFY(starten());
        const QString anderer = anderes(b);
        const bool fremd = !fremdBeimÖffnen(b).isEmpty();
        QVERIFY(buch->ordner.write(QStringLiteral("import.csv"), "1;01.04.2024;Miete;Girokonto;;;;;;;\"12,50\"\r\n"));
        fakes().modal.onModal<Form14>([&](Form14& fenster) {
            fenster.Option3.setValue(true);
            fakes().messageBox.setNextInput(b);
            fakes().messageBox.setNextInput(QString());
            fenster.vbu1.click();
            platform::entladen(&fenster);
        });
        platform::fenster<Form1>().mnuimport2.action()->trigger();
        const QString titel = QStringLiteral("Neues Haushaltsbuch");
        QCOMPARE(boxTitel(), (QStringList{titel, fremd ? titel : QStringLiteral("Haushaltsbuch vorhanden"), titel}));
        const QString meldung = fakes().messageBox.shown.value(1).prompt;
        QVERIFY2(meldung.contains(QLatin1Char('\'') + (fremd ? anderer : b) + QLatin1Char('\'')), qPrintable(meldung));
        if (!fremd)
            QVERIFY2(meldung.contains(QStringLiteral("Neues Haushaltsbuch' unter dem Namen '%1' zurück").arg(b)),
                     qPrintable(meldung));
        QCOMPARE(zustand().buchname, beispiel);
        beenden();
        unberührt(b, "imported under its name");
        unberührt(anderer, "imported under the other's name");
    }

    static void fälle(const QString& endung)
    {
        QTest::addColumn<Fall>("fall");
        const auto zeile = [&](Form lang, Form k, bool langGelistet, bool kurzGelistet, Schaden schaden) {
            const char* wie = schaden == Schaden::zerrissen    ? " torn"
                : schaden == Schaden::nullenAmEnde ? " ending in zeros"
                                                   : "";
            QTest::addRow("long %s%s%s, short %s%s%s", formName(lang), wie,
                          lang == Form::fehlt ? ""
                              : langGelistet  ? " listed"
                                              : " lost",
                          formName(k), schaden == Schaden::neuGekürzt ? " cut" : "",
                          k == Form::fehlt   ? ""
                              : kurzGelistet ? " listed"
                                             : " lost")
                << Fall{endung, lang, k, langGelistet, kurzGelistet, schaden};
        };
        for (const Form lang : {Form::alt, Form::neu, Form::umgewandelt, Form::umgewandeltOhneAltoptionen})
            for (const Schaden schaden : {Schaden::keiner, Schaden::zerrissen}) {
                // Only an old booking file can be torn.
                if (schaden == Schaden::zerrissen && lang == Form::neu) continue;
                for (const Form k : {Form::fehlt, Form::alt, Form::neu, Form::ohneDieseDatei})
                    for (const bool langGelistet : {true, false})
                        for (const bool kurzGelistet : {true, false}) {
                            if (k == Form::fehlt && !kurzGelistet) continue;
                            zeile(lang, k, langGelistet, kurzGelistet, schaden);
                        }
            }
        // An old booking file ending in zero bytes, its book alone (listed or lost), and lost beside
        // a listed book of the new format that lacks its own file of that name.
        zeile(Form::alt, Form::fehlt, true, true, Schaden::nullenAmEnde);
        zeile(Form::alt, Form::fehlt, false, true, Schaden::nullenAmEnde);
        zeile(Form::alt, Form::ohneDieseDatei, false, true, Schaden::nullenAmEnde);
        // A new book's booking file cut inside its first record, no other book there.
        if (endung == QLatin1String("_db.dat"))
            for (const bool gelistet : {true, false}) zeile(Form::fehlt, Form::neu, false, gelistet, Schaden::neuGekürzt);
    }

    void fallPrüfen()
    {
        QFETCH(Fall, fall);
        this->fall = fall;
        for (const QString& b : {lang(), kurz}) {
            if (form(b) == Form::fehlt) continue;
            QList<void (MeetingBookNamesTest::*)(const QString&)> wege = gelistet(b)
                ? QList{&MeetingBookNamesTest::öffnen, &MeetingBookNamesTest::umbenennen,
                        &MeetingBookNamesTest::löschen}
                : QList{&MeetingBookNamesTest::importieren, &MeetingBookNamesTest::zurückholen};
            // The start reaches the files as the opening does; it is walked where a crash or damage from
            // outside left the booking file with zero bytes or cut.
            const bool schwer = fall.schaden == Schaden::nullenAmEnde || fall.schaden == Schaden::neuGekürzt;
            if (gelistet(b) && schwer) wege.prepend(&MeetingBookNamesTest::alsStartbuch);
            for (const auto weg : wege) {
                fakes().messageBox.whileOpen = [this] { beschädigteÖffnen(); };
                (this->*weg)(b);
                QVERIFY2(fakes().messageBox.unexpected.isEmpty(), qPrintable(fakes().messageBox.unexpected.join('|')));
                if (QTest::currentTestFailed()) {
                    // The next case starts with no window open.
                    platform::entladenAlle();
                    return;
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        buch = std::make_unique<TestBook>();
        installationEinrichten(fakes(), buch->ordner);
        QVERIFY(starten());
        beenden();
        for (const QString& name : QDir(daten()).entryList(QDir::Files)) vorlage[name] = dateiLesen(datei(name));
    }
    void cleanupTestCase() { buch.reset(); }

    void bookingFile_data() { fälle(QStringLiteral("_db.dat")); }
    void bookingFile() { fallPrüfen(); }
    void settings_data() { fälle(QStringLiteral("opt1.dat")); }
    void settings() { fallPrüfen(); }
    void oldSettings_data() { fälle(QStringLiteral("opt.dat")); }
    void oldSettings() { fallPrüfen(); }
    void expenseCategories_data() { fälle(QStringLiteral("k_a.dat")); }
    void expenseCategories() { fallPrüfen(); }
    void incomeCategories_data() { fälle(QStringLiteral("k_e.dat")); }
    void incomeCategories() { fallPrüfen(); }
    void keywords_data() { fälle(QStringLiteral("st.dat")); }
    void keywords() { fallPrüfen(); }
};

QTEST_MAIN(MeetingBookNamesTest)
#include "test_meeting_book_names.moc"
