// The book list window and the new-book command, driven through the menu and
// the window's buttons with scripted boxes.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/password_storage.h"
#include "common/shared_state.h"
#include "lists/account_setup_window.h"
#include "lists/account_window.h"
#include "platform/handler_scope.h"
#include "platform/window_registry.h"
#include "startup/book_list.h"
#include "startup/book_list_window.h"
#include "startup/password_window.h"
#include "main_window/main_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/full_disk.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

using platform::vbInformation;

// Qt Test fixture for the book list window (Form6) and the new-book command. Qt Test runs init
// before and cleanup after each private slot, and feeds each `_data` row to the slot of the same
// name. `buch` holds the per-test book with its fake services and data folder, which the two
// accessors below expose.
class BookListWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBook> buch;
    // Both accessors dereference `buch`, so they work only between init and cleanup; cleanup
    // resets `buch` to null.
    FakeServices& fakes() { return buch->fakes; }
    const TestDataFolder& ordner() const { return buch->ordner; }

    // A complete book on disk; the open book stays as it was.
    void buchAnlegen(const QString& name, const Buchinhalt& inhalt = Buchinhalt())
    {
        // buchdateienSchreiben takes no name, so the shared state's book name is switched to
        // `name` around the call and restored afterwards. buchungsdateiAnlegen gets the name and
        // the data path explicitly.
        auto& z = zustand();
        const QString offen = z.buchname;
        z.buchname = name;
        buchdateienSchreiben(inhalt);
        buchungsdateiAnlegen(z.datenpfad, name);
        // Without this restore, later steps in the test would treat the book just written as the
        // open one.
        z.buchname = offen;
    }
    // The default current book "Test" matches the book init creates, so most tests need not name
    // it.
    void listeSchreiben(const QStringList& bücher, const QString& aktuell = QStringLiteral("Test"))
    {
        buchlisteSchreiben(buchlistePfad(), {aktuell, bücher});
    }
    // Reads the list file back from disk, so assertions see what the code under test wrote rather
    // than any in-memory copy.
    Buchliste liste() const { return buchlisteLesen(buchlistePfad()); }

    // Titles of the message boxes (not the input boxes), in order.
    QStringList titel()
    {
        // Keeps display order and skips input boxes, so tests can check the message boxes apart
        // from the prompts they answered.
        QStringList t;
        for (const auto& box : fakes().messageBox.shown)
            if (!box.input) t << box.title;
        return t;
    }
    QStringList eingabeTitel()
    {
        QStringList t;
        for (const auto& box : fakes().messageBox.shown)
            if (box.input) t << box.title;
        return t;
    }
    const FakeMessageBox::Shown& letzteBox()
    {
        // Static, so the returned reference stays valid when no message box was shown; its default
        // prompt and style then match nothing a test expects.
        static FakeMessageBox::Shown keine;
        // Walks backwards so the newest non-input box wins; input boxes shown after it are
        // ignored.
        for (auto it = fakes().messageBox.shown.crbegin(); it != fakes().messageBox.shown.crend(); ++it)
            if (!it->input) return *it;
        return keine;
    }

    QMap<QString, QByteArray> stand() const
    {
        QMap<QString, QByteArray> s;
        // Snapshot of the regular files in the data folder by name. QDir::Files leaves out
        // subfolders, so a folder planted under a file name never appears here. Comparing two
        // snapshots shows any file created, removed or changed.
        for (const QString& n : QDir(ordner().path()).entryList(QDir::Files)) s[n] = ordner().read(n);
        return s;
    }

    static int zeileVon(const Form6& f, const QString& name)
    {
        // Linear search of column 0 using exact QString equality, so "Kasse" and "kasse" give
        // different rows; -1 when the name is not listed.
        for (int i = 0; i < f.tab1.Rows(); ++i)
            if (f.tab1.TextMatrix(i, 0) == name) return i;
        return -1;
    }

    // Shows the list as a menu entry does and runs `script` on it; the script
    // ends with "Zurück" unless it opens a book.
    void zeigen(int aktion, std::function<void(Form6&)> script)
    {
        // The script is registered before the window is shown because showing is modal: the script
        // has to run while the window is up. Tests pass 1, 2 and 3 for open, rename and delete,
        // matching the menu entries in menuEntriesShowTheList.
        fakes().modal.onModal<Form6>(std::move(script));
        platform::guarded([aktion] { platform::fenster<Form6>().zeigen(Form6::Buchaktion(aktion)); });
    }

    // Loads the main window for the open book.
    Form1& hauptfenster()
    {
        // Written before the window is first fetched, because the window's loading is what looks
        // at this file.
        ordner().write(QStringLiteral("1.dat"), {}); // no first start
        // Later tests call platform::fenster<Form1>() again to reach the main window built after
        // an open, since the old reference is gone by then.
        return platform::fenster<Form1>();
    }

    void keineOffenenAntworten()
    {
        // Catches both directions: a box the fake had no answer for, and queued answers no box
        // consumed. A test with too few boxes therefore fails as well as one with too many.
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(fakes().messageBox.pendingAnswers(), 0);
    }

private slots:
    void init()
    {
        // Destroys the previous book before building the new one, so two TestBook objects never
        // exist at once.
        buch.reset();
        buch = std::make_unique<TestBook>();
        // Fixes the fake clock's day, so date-dependent behaviour is repeatable. The letzterlauf
        // values set in later tests use this same day.
        fakes().clock.setToday(QDate(2026, 5, 15));
        // Set before the files are written, so the Test book's settings carry this currency;
        // newBook later expects it to survive a new book.
        zustand().währung = QStringLiteral("EUR");
        buchdateienSchreiben();
        // Together with the line above, this gives every test a complete "Test" book in the data
        // folder; listeSchreiben names it as the current book by default.
        buchungsdateiAnlegen(ordner().path(), QStringLiteral("Test"));
    }

    void cleanup()
    {
        // Order matters: the book goes first, then every window is unloaded. Pending deferred
        // deletes are then delivered, so no deleteLater'd window survives into the next test's
        // init.
        buch.reset();
        platform::entladenAlle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void listFocusFollowsTheMenuEntry_data()
    {
        // `aktion` is the menu code, and `knopf` is the caption of the button expected to have
        // focus. `enterTitel` is the box title expected after Return on that button with the open
        // book selected. It is empty for "open", where Return is not pressed.
        QTest::addColumn<int>("aktion");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("enterTitel");
        QTest::newRow("open") << 1 << "Öffnen"
                              << "";
        QTest::newRow("rename") << 2 << "Umbenennen"
                                << "Haushaltsbuch umbenennen";
        QTest::newRow("delete") << 3 << "Löschen"
                                << "Haushaltsbuch löschen";
    }
    void listFocusFollowsTheMenuEntry()
    {
        QFETCH(int, aktion);
        QFETCH(QString, knopf);
        QFETCH(QString, enterTitel);
        // Test sits at row 1 of three, so the check below shows the open book's row is preselected
        // rather than the first row.
        listeSchreiben({"A", "Test", "B"});
        const auto vorher = stand();
        zeigen(aktion, [&](Form6& f) {
            QCOMPARE(f.Caption(), QStringLiteral("Haushaltsbücher"));
            QCOMPARE(f.tab1.Rows(), 3);
            QCOMPARE(f.tab1.TextMatrix(2, 0), QStringLiteral("B"));
            // Row 1 is "Test", the current book named in the list file.
            QCOMPARE(f.tab1.Row(), 1);
            auto* fokus = dynamic_cast<platform::SoftButton*>(f.focusWidget());
            QVERIFY(fokus);
            QCOMPARE(fokus->Caption(), knopf);
            // Return on the focused rename or delete button acts on the preselected open book,
            // which is refused with one box and no input. For "open" it would take the opening
            // path, so it is left out here.
            if (!enterTitel.isEmpty()) QTest::keyClick(fokus, Qt::Key_Return);
            f.vbu2.click();
        });
        // Empty leftOpen shows that vbu2 closed the modal window.
        QCOMPARE(fakes().modal.leftOpen, QStringList());
        QCOMPARE(titel(), enterTitel.isEmpty() ? QStringList() : QStringList{enterTitel});
        QVERIFY(eingabeTitel().isEmpty());
        // Any file written by showing, refusing or closing would make the snapshots differ.
        QCOMPARE(stand(), vorher);
    }

    void listIsFilledAtEveryShowing()
    {
        // The first showing sees two books. The list file then gains "C" before the second
        // showing, which must list three rows. This shows the grid is filled from the file each
        // time it is shown.
        listeSchreiben({"Test", "A"});
        zeigen(1, [](Form6& f) { f.vbu2.click(); });
        listeSchreiben({"Test", "A", "C"});
        zeigen(1, [](Form6& f) {
            QCOMPARE(f.tab1.Rows(), 3);
            QCOMPARE(f.tab1.TextMatrix(2, 0), QStringLiteral("C"));
            // vbu3 brings up help, recorded once with the context number the test expects; vbu2
            // then closes.
            f.vbu3.click();
            f.vbu2.click();
        });
        // Two entries show the window really went through the modal path twice.
        QCOMPARE(fakes().modal.shown, (QStringList{"Form6", "Form6"}));
        QCOMPARE(fakes().help.shown.size(), 1);
        QCOMPARE(fakes().help.shown[0].context, 74);
    }

    void menuEntriesShowTheList_data()
    {
        QTest::addColumn<int>("eintrag");
        QTest::newRow("open") << 1;
        QTest::newRow("rename") << 2;
        QTest::newRow("delete") << 3;
    }
    void menuEntriesShowTheList()
    {
        QFETCH(int, eintrag);
        listeSchreiben({"Test"});
        Form1& haupt = hauptfenster();
        int gesehen = 0;
        fakes().modal.onModal<Form6>([&](Form6& f) {
            // aktion() reports the menu code the window was shown for, so each menu entry is tied
            // to its code.
            gesehen = f.aktion();
            f.vbu2.click();
        });
        // The null at index 0 lets the row values 1 to 3 index the array directly; index 0 is
        // never used.
        platform::MenuItem* menü[] = {nullptr, &haupt.mnuöffnen, &haupt.mnuumbenennen, &haupt.mnulöschen};
        menü[eintrag]->action()->trigger();
        QCOMPARE(gesehen, eintrag);
    }

    void renameFlow_data()
    {
        // `antworten` are queued answers to the rename input box, consumed in order. `boxen` are
        // the titles of the message boxes expected in order; a refusal of a forbidden character
        // has an empty title. `neuerName` is the name the book ends up with.
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<QString>("neuerName"); // "" when nothing is renamed
        const QString u = QStringLiteral("Haushaltsbuch umbenennen");
        QTest::newRow("empty answer") << QStringList{""} << QStringList{"Keine Eingabe"} << "";
        QTest::newRow("same name") << QStringList{"A"} << QStringList{"Alter und neuer Haushaltsbuch-Name identisch"}
                                   << "";
        QTest::newRow("listed name") << QStringList{"B"} << QStringList{"Haushaltsbuch vorhanden"} << "";
        QTest::newRow("blanks and digits") << QStringList{"A neu 2"} << QStringList{u} << "A neu 2";
        QTest::newRow("forbidden character, asked again") << QStringList{"A.1", "Neu"} << QStringList{"", u} << "Neu";
        // "Bst" plus the older ".dat" suffix gives "Bst.dat", the same as B's "st.dat" file, so
        // the name is refused and asked again.
        QTest::newRow("overlaps another book, asked again") << QStringList{"Bst", "Neu"} << QStringList{u, u} << "Neu";
        QTest::newRow("other case of a listed book") << QStringList{"b", "Neu"} << QStringList{u, u} << "Neu";
        QTest::newRow("shared file, asked again") << QStringList{"tips", "Neu"} << QStringList{u, u} << "Neu";
        QTest::newRow("leading blank, asked again") << QStringList{" Neu", "Neu"} << QStringList{u, u} << "Neu";
        // "Aopt1" plus ".dat" gives "Aopt1.dat", which is A's own "opt1.dat" file. An overlap with
        // the renamed book's own files is allowed.
        QTest::newRow("own old files may overlap") << QStringList{"Aopt1"} << QStringList{u} << "Aopt1";
    }
    void renameFlow()
    {
        QFETCH(QStringList, antworten);
        QFETCH(QStringList, boxen);
        QFETCH(QString, neuerName);
        // Two real books besides Test, so the rename is checked against files and list entries of
        // another book as well as its own.
        buchAnlegen(QStringLiteral("A"));
        buchAnlegen(QStringLiteral("B"));
        listeSchreiben({"Test", "A", "B"});
        const auto vorher = stand();
        // One queued input per answer. Each refused answer that leads to asking again consumes the
        // next one.
        for (const QString& a : antworten) fakes().messageBox.setNextInput(a);
        int zeileDanach = -1;
        QString textDanach;
        zeigen(2, [&](Form6& f) {
            // A is at row 1 of Test, A, B.
            f.tab1.setRow(zeileVon(f, QStringLiteral("A")));
            f.vbu5.click();
            zeileDanach = f.tab1.Row();
            textDanach = f.tab1.TextMatrix(1, 0);
            f.vbu2.click();
        });
        keineOffenenAntworten();
        QCOMPARE(titel(), boxen);
        // One input box per answer. The rows with an empty, unchanged or listed answer end the
        // flow after the single box.
        QCOMPARE(eingabeTitel(), QStringList(antworten.size(), QStringLiteral("Haushaltsbuch umbenennen")));
        QCOMPARE(fakes().messageBox.shown[0].prompt,
                 QStringLiteral("Geben Sie für das Haushaltsbuch 'A' bitte einen neuen, aussagekräftigen Namen ein."));
        // The selection stays on the renamed row, whether or not the rename happened.
        QCOMPARE(zeileDanach, 1);
        if (neuerName.isEmpty()) {
            QCOMPARE(stand(), vorher);
            // A refused rename leaves the grid text as it was as well as every file.
            QCOMPARE(textDanach, QStringLiteral("A"));
            return;
        }
        QCOMPARE(textDanach, neuerName);
        QCOMPARE(letzteBox().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        QVERIFY(letzteBox().style & vbInformation);
        // Renaming another book leaves the list's current book as it was.
        QCOMPARE(liste().aktuell, QStringLiteral("Test"));
        QCOMPARE(liste().bücher, (QStringList{"Test", neuerName, "B"}));
        // Books created by this version have no ".dat" and no "opt.dat".
        for (const char* e : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"}) {
            // Each current-format file is moved: the old name is gone and the new name holds the
            // old bytes unchanged.
            QVERIFY(!ordner().exists("A" + QString(e)));
            QCOMPARE(ordner().read(neuerName + e), vorher.value("A" + QString(e)));
        }
        QVERIFY(!ordner().exists(neuerName + ".dat"));
        QVERIFY(!ordner().exists(neuerName + "opt.dat"));
        // The list and the program's record of what it left in A's files change with the name.
        for (const QString& datei : vorher.keys())
            if (!datei.startsWith(QLatin1Char('A')) && datei != QLatin1String("db.dat")
                && datei != QLatin1String("hinterlassen.txt"))
                QCOMPARE(ordner().read(datei), vorher.value(datei));
    }

    void renameOntoLeftoverFilesChangesNothing()
    {
        // A stray "Neuk_e.dat" occupies one of the names the rename to "Neu" would need.
        buchAnlegen(QStringLiteral("A"));
        QVERIFY(ordner().write(QStringLiteral("Neuk_e.dat"), "fremd"));
        listeSchreiben({"Test", "A"});
        const auto vorher = stand();
        fakes().messageBox.setNextInput(QStringLiteral("Neu"));
        zeigen(2, [&](Form6& f) {
            // Row 1 is A.
            f.tab1.setRow(1);
            f.vbu5.click();
            QCOMPARE(f.tab1.TextMatrix(1, 0), QStringLiteral("A"));
            f.vbu2.click();
        });
        keineOffenenAntworten();
        QCOMPARE(titel(), QStringList{"Haushaltsbuch umbenennen"});
        // The refusal names the blocking file, and the equal snapshots below show no file was
        // moved before the check.
        QVERIFY(letzteBox().prompt.contains(QStringLiteral("Neuk_e.dat' ist bereits vorhanden")));
        // One input and one box in all: the flow ends after the refusal and does not ask again.
        QCOMPARE(stand(), vorher);
    }

    void deleteFlow_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("gelöscht");
        // Only the exact text "JA" confirms. Lower or mixed case or a trailing blank is refused,
        // and an empty answer cancels; each refusal shows the "Abbruch" box.
        QTest::newRow("JA") << "JA" << true;
        QTest::newRow("lower case") << "ja" << false;
        QTest::newRow("mixed case") << "Ja" << false;
        QTest::newRow("with blank") << "JA " << false;
        QTest::newRow("cancel") << "" << false;
    }
    void deleteFlow()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, gelöscht);
        for (const char* n : {"A", "B", "C", "D"}) buchAnlegen(n);
        // B also gets files under the older names with content, so the before/after comparison
        // covers those names too, through whatever Buchdateien lists for B.
        QVERIFY(ordner().write(QStringLiteral("B.dat"), "alt"));
        QVERIFY(ordner().write(QStringLiteral("Bopt.dat"), "alt"));
        // Test is not first, and B sits at row 2. After the delete the selection is expected at
        // row 0, not on the row that followed B.
        listeSchreiben({"A", "Test", "B", "C", "D"});
        const auto vorher = stand();
        fakes().messageBox.setNextInput(antwort);
        QStringList zeilenDanach;
        int zeileDanach = -1;
        zeigen(3, [&](Form6& f) {
            f.tab1.setRow(2);
            f.vbu4.click();
            // Grid contents are captured after the delete, so they can be compared with the list
            // file written to disk.
            for (int i = 0; i < f.tab1.Rows(); ++i) zeilenDanach << f.tab1.TextMatrix(i, 0);
            zeileDanach = f.tab1.Row();
            f.vbu2.click();
        });
        keineOffenenAntworten();
        QCOMPARE(eingabeTitel(), QStringList{"Warnung"});
        QCOMPARE(fakes().messageBox.shown[0].prompt,
                 QStringLiteral("Möchten sie das Haushaltsbuch 'B' wirklich unwiederruflich löschen? Geben Sie zur "
                                "Bestätigung JA ein."));
        if (!gelöscht) {
            QCOMPARE(titel(), QStringList{"Abbruch"});
            QCOMPARE(stand(), vorher);
            // A refused delete keeps the selection on B's row.
            QCOMPARE(zeileDanach, 2);
            return;
        }
        QCOMPARE(titel(), QStringList{"Haushaltsbuch löschen"});
        QVERIFY(letzteBox().style & vbInformation);
        QCOMPARE(liste().aktuell, QStringLiteral("Test"));
        QCOMPARE(liste().bücher, (QStringList{"A", "Test", "C", "D"}));
        // The grid is refilled to match the list file: A, Test, C, D.
        QCOMPARE(zeilenDanach, liste().bücher);
        QCOMPARE(zeileDanach, 0);
        auto erwartet = vorher;
        // Expected state: the snapshot before, minus every file Buchdateien lists for B. db.dat
        // and hinterlassen.txt are dropped from both sides because a delete rewrites them.
        for (const QString& datei : Buchdateien(QStringLiteral("B"))) erwartet.remove(datei);
        erwartet.remove(QStringLiteral("db.dat"));
        erwartet.remove(QStringLiteral("hinterlassen.txt"));
        auto danach = stand();
        danach.remove(QStringLiteral("db.dat"));
        danach.remove(QStringLiteral("hinterlassen.txt"));
        QCOMPARE(danach, erwartet);
    }

    // A delete that fails at one of the book's files (a folder lies under its name: no one can
    // remove it as a file) has already written the list without the book. The box says so, names
    // the files of it that remain, and "Neues Haushaltsbuch" under its name takes it back with them.
    void deleteThatFailsHalfwayNamesWhatRemains_data()
    {
        // Each row plants a folder under one of K's file names, so that file cannot be removed and
        // the delete stops partway.
        QTest::addColumn<QString>("hindernis"); // the suffix under which the folder lies
        QTest::newRow("booking file") << "_db.dat";
        QTest::newRow("expense categories") << "k_e.dat";
        QTest::newRow("keywords") << "st.dat";
    }
    void deleteThatFailsHalfwayNamesWhatRemains()
    {
        QFETCH(QString, hindernis);
        Buchinhalt eigen;
        eigen.ausgaben = {QStringLiteral("Tierarzt")};
        // As a book used today has them stored: its period, and the due bookings offered today.
        zustand().zeitraumlistenindex = 0;
        // The day is stored through the project's OLE date conversion as a 32-bit value, matching
        // the clock fixed in init.
        zustand().letzterlauf = qint32(oledate::fromQDate(QDate(2026, 5, 15)));
        // A and K get the same contents, so A's files serve as a control that a partial delete of
        // K never touches them.
        for (const char* n : {"A", "K"}) buchAnlegen(n, eigen);
        // K's booking file is given three bookings.
        QVERIFY(ordner().write(QStringLiteral("K_db.dat"), buchungsdateiBytes(3)));
        const QString hindernisdatei = QStringLiteral("K") + hindernis;
        // The file is removed before the folder is made under its name; mkdir would fail while a
        // file of that name exists.
        QVERIFY(QFile::remove(ordner().filePath(hindernisdatei)));
        QVERIFY(QDir().mkdir(ordner().filePath(hindernisdatei)));
        listeSchreiben({"A", "Test", "K"});
        Form1& haupt = hauptfenster();
        const auto vorher = stand();
        fakes().messageBox.setNextInput(QStringLiteral("JA"));
        QStringList zeilenDanach;
        zeigen(3, [&](Form6& f) {
            f.tab1.setRow(zeileVon(f, QStringLiteral("K")));
            // In these tests vbu4 deletes, vbu5 renames, vbu1 opens, vbu3 shows help and vbu2
            // closes the window.
            f.vbu4.click();
            for (int i = 0; i < f.tab1.Rows(); ++i) zeilenDanach << f.tab1.TextMatrix(i, 0);
            f.vbu2.click();
        });
        keineOffenenAntworten();
        // The list was written without K before the failure, so K is gone from it even though
        // files remain.
        QCOMPARE(liste().bücher, (QStringList{"A", "Test"}));
        QCOMPARE(zeilenDanach, liste().bücher);
        QCOMPARE(titel(), QStringList{"Haushaltsbuch löschen"});
        QVERIFY(letzteBox().style & platform::vbExclamation);
        const QString text = letzteBox().prompt;
        // The box shows paths with native separators, so the expected path is converted the same
        // way.
        QVERIFY2(text.contains(QDir::toNativeSeparators(ordner().filePath(hindernisdatei))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Es steht nicht mehr in der Liste der Haushaltsbücher.")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\r\nUnter dem Namen '") + hindernisdatei
                               + QStringLiteral("' liegt ein Ordner, keine Datei: Benennen Sie ihn bitte zuerst um "
                                                "oder entfernen Sie ihn.\r\nMit 'Neues Haushaltsbuch' unter dem Namen "
                                                "'K' holen Sie das Haushaltsbuch mit seinen übrigen Dateien zurück.")),
                 qPrintable(text));
        // The box names exactly the files of it that lie there, each on a line of its own.
        const QStringList zeilen = text.split(QStringLiteral("\r\n"));
        QStringList verblieben;
        for (const QString& datei : Buchdateien(QStringLiteral("K"))) {
            QCOMPARE(zeilen.contains(datei), QFileInfo::exists(ordner().filePath(datei)));
            if (QFileInfo::exists(ordner().filePath(datei))) verblieben << datei;
        }
        // QFileInfo::exists is true for folders too, so the planted folder always counts as
        // remaining.
        QVERIFY(verblieben.contains(hindernisdatei));
        for (const QString& datei : Buchdateien(QStringLiteral("A")))
            QCOMPARE(ordner().read(datei), vorher.value(datei));

        // Taken back as the box says.
        QVERIFY(QDir().rmdir(ordner().filePath(hindernisdatei)));
        verblieben.removeOne(hindernisdatei);
        // Snapshot taken after the folder went, so the take-back can be checked against what lay
        // there just before it.
        const auto danach = stand();
        // Boxes from the delete are cleared, so titel and letzteBox below only see the new-book
        // run.
        fakes().messageBox.shown.clear();
        fakes().messageBox.setNextInput(QStringLiteral("K"));
        // The question is queued exactly when Kopt1.dat or Kst.dat is gone. keineOffenenAntworten
        // then fails if the run does not ask it, or asks it when not queued.
        if (!verblieben.contains(QStringLiteral("Kopt1.dat")) || !verblieben.contains(QStringLiteral("Kst.dat")))
            fakes().messageBox.setNextAnswer(platform::vbYes); // "Einstellungen übernehmen"
        // The booking file the delete removed is the user's own act: it is made anew, empty, as for a new
        // book, and no box names it as missing. Where nothing of it is left, the name makes a new book.
        const bool ohneBuchungen = !verblieben.isEmpty() && !verblieben.contains(QStringLiteral("K_db.dat"));
        haupt.mnuneu.action()->trigger();
        keineOffenenAntworten();
        QVERIFY(!titel().contains(QStringLiteral("Buchungsdatei fehlt")));
        // "zurückgeholt" appears exactly when something of K remained; otherwise a plain new book
        // is made.
        QCOMPARE(letzteBox().prompt.contains(QStringLiteral("zurückgeholt")), !verblieben.isEmpty());
        if (ohneBuchungen) {
            QVERIFY2(letzteBox().prompt.contains(QDir::toNativeSeparators(ordner().filePath(QStringLiteral("K_db.dat")))),
                     qPrintable(letzteBox().prompt));
            // The booking file made anew is named with its native path and holds zero bookings.
            QCOMPARE(buchungsdatei::anzahl(ordner().filePath(QStringLiteral("K_db.dat"))), 0);
        }
        QCOMPARE(zustand().buchname, QStringLiteral("K"));
        // K is appended at the end of the list again, and becomes the open book.
        QCOMPARE(liste().bücher, (QStringList{"A", "Test", "K"}));
        // Files that remained are taken back byte for byte, unchanged by the new-book run.
        for (const QString& datei : verblieben) QCOMPARE(ordner().read(datei), danach.value(datei));
    }

    void openBookIsNeitherRenamedNorDeleted_data()
    {
        QTest::addColumn<int>("aktion");
        QTest::addColumn<QString>("boxtitel");
        QTest::addColumn<QString>("text");
        // Codes 2 and 3 with the box title and text expected when the open book is chosen.
        QTest::newRow("rename")
            << 2 << "Haushaltsbuch umbenennen"
            << "Das aktuell geladene Haushaltsbuch kann nicht umbenannt werden! Um das aktuelle "
               "Haushaltsbuch umzubenennen, rufen Sie bitte zunächst ein anderes Haushaltsbuch auf.";
        QTest::newRow("delete") << 3 << "Haushaltsbuch löschen"
                                << "Das aktuell geladene Haushaltsbuch kann nicht gelöscht werden! Um das aktuelle "
                                   "Haushaltsbuch zu löschen, rufen Sie bitte zunächst ein anderes Haushaltsbuch auf.";
    }
    void openBookIsNeitherRenamedNorDeleted()
    {
        QFETCH(int, aktion);
        QFETCH(QString, boxtitel);
        QFETCH(QString, text);
        buchAnlegen(QStringLiteral("A"));
        listeSchreiben({"Test", "A"});
        const auto vorher = stand();
        zeigen(aktion, [&](Form6& f) {
            f.tab1.setRow(zeileVon(f, QStringLiteral("Test")));
            (aktion == 2 ? f.vbu5 : f.vbu4).click();
            QCOMPARE(f.tab1.TextMatrix(0, 0), QStringLiteral("Test"));
            f.vbu2.click();
        });
        keineOffenenAntworten();
        // Refused before any input box is shown.
        QCOMPARE(eingabeTitel(), QStringList());
        QCOMPARE(titel(), QStringList{boxtitel});
        QCOMPARE(letzteBox().prompt, text);
        QCOMPARE(stand(), vorher);
    }

    // A hand-made list names two books whose names differ only in letter case: their files cannot
    // be told apart. Deleting one takes it off the list and leaves every file, and the box says
    // which files stay and why; it never says the book was deleted.
    void deleteOfOneOfTwoNamesInOtherLettersLeavesTheFiles_data()
    {
        // `gewählt` is the entry deleted and `bleibt` the entry that must stay. Files exist only
        // under "Kasse", so each row deletes one of the two spellings.
        QTest::addColumn<QString>("gewählt");
        QTest::addColumn<QString>("bleibt");
        QTest::newRow("the one its files are spelled as") << "Kasse"
                                                          << "kasse";
        QTest::newRow("the other one") << "kasse"
                                       << "Kasse";
    }
    void deleteOfOneOfTwoNamesInOtherLettersLeavesTheFiles()
    {
        QFETCH(QString, gewählt);
        QFETCH(QString, bleibt);
        buchAnlegen(QStringLiteral("Kasse"));
        // Three bookings, so the booking file is a real one that must survive.
        QVERIFY(ordner().write(QStringLiteral("Kasse_db.dat"), buchungsdateiBytes(3)));
        // A hand-written list with both spellings after Test.
        listeSchreiben({"Test", "Kasse", "kasse"});
        const auto vorher = stand();
        fakes().messageBox.setNextInput(QStringLiteral("JA"));
        QStringList zeilenDanach;
        zeigen(3, [&](Form6& f) {
            f.tab1.setRow(zeileVon(f, gewählt));
            f.vbu4.click();
            for (int i = 0; i < f.tab1.Rows(); ++i) zeilenDanach << f.tab1.TextMatrix(i, 0);
            f.vbu2.click();
        });
        keineOffenenAntworten();
        QCOMPARE(titel(), QStringList{"Haushaltsbuch löschen"});
        QCOMPARE(liste().bücher, (QStringList{"Test", bleibt}));
        QCOMPARE(zeilenDanach, liste().bücher);
        auto danach = stand();
        danach.remove(QStringLiteral("db.dat"));
        auto erwartet = vorher;
        erwartet.remove(QStringLiteral("db.dat"));
        // db.dat is excluded because the list changes; every other file, hinterlassen.txt
        // included, must be untouched.
        QCOMPARE(danach, erwartet);
        const QString text = letzteBox().prompt;
        QVERIFY2(!text.contains(QStringLiteral("gelöscht")), qPrintable(text));
        // Exact text: the chosen entry is named first, then Kasse's five files, one per line, in
        // this order. Then the other spelling is named twice, once as the reason and once as the
        // entry that stays.
        QCOMPARE(text,
                 QStringLiteral("Der Eintrag '%1' wurde aus der Liste der Haushaltsbücher entfernt. Diese Dateien "
                                "unter seinem Namen bleiben erhalten:\r\nKasse_db.dat\r\nKassek_a.dat\r\n"
                                "Kassek_e.dat\r\nKasseopt1.dat\r\nKassest.dat\r\n\r\nDie Liste nennt auch "
                                "'%2', dessen Name sich nur in Groß- und Kleinschreibung unterscheidet: Seine Dateien "
                                "lassen sich von diesen nicht unterscheiden. '%2' bleibt in der Liste.")
                     .arg(gewählt, bleibt));
    }

    // Such a book is not renamed: no file would take the new name, and the new name would be listed
    // without files. The box names both entries and says what to do; its advice followed to the end
    // gives a book under the new name that opens with the bookings. Where one of the two is the open
    // book, which is neither deleted nor renamed, the advice first leads to another book.
    void renameOfOneOfTwoNamesInOtherLettersIsRefused_data()
    {
        QTest::addColumn<QStringList>("bücher");
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QString>("gewählt");
        QTest::addColumn<QStringList>("dateienVon"); // the spellings files lie under
        QTest::addColumn<QString>("entfernen");      // the entry the box advises to delete
        QTest::addColumn<QString>("umbenennen");     // and the one then renamed
        // `mitTest` has another book that can be opened; `ohneTest` has only the two spellings.
        const QStringList mitTest{"Test", "Kasse", "kasse"}, ohneTest{"Kasse", "kasse"};
        QTest::newRow("chosen as its files are spelled") << mitTest << "Test"
                                                         << "Kasse" << QStringList{"Kasse"} << "kasse"
                                                         << "Kasse";
        QTest::newRow("chosen in the other spelling") << mitTest << "Test"
                                                      << "kasse" << QStringList{"Kasse"} << "kasse"
                                                      << "Kasse";
        QTest::newRow("files in both spellings") << mitTest << "Test"
                                                 << "kasse" << QStringList{"Kasse", "kasse"} << "Kasse"
                                                 << "kasse";
        QTest::newRow("the entry to delete is open") << mitTest << "kasse"
                                                     << "Kasse" << QStringList{"Kasse", "kasse"} << "kasse"
                                                     << "Kasse";
        QTest::newRow("the entry to rename is open") << mitTest << "kasse"
                                                     << "Kasse" << QStringList{"kasse"} << "Kasse"
                                                     << "kasse";
        // With no other book listed, the advice has to lead to creating one first.
        QTest::newRow("one of the two open, no other book") << ohneTest << "kasse"
                                                            << "Kasse" << QStringList{"Kasse", "kasse"} << "kasse"
                                                            << "Kasse";
        // The book advised is one that opens, not merely the first other listed one: Weg has no files,
        // Kaputt's settings are cut, K's keyword file is a lost old book's booking file.
        for (const char* erstes : {"Weg", "Kaputt", "K"})
            QTest::addRow("one of the two open, the first other book %s does not open", erstes)
                << QStringList{erstes, "Test", "Kasse", "kasse"} << "kasse"
                << "Kasse" << QStringList{"Kasse", "kasse"} << "kasse"
                << "Kasse";
        // When no other listed book opens, the advice is to create a new one; the test then makes
        // "Drittes".
        QTest::newRow("one of the two open, no other book opens")
            << QStringList{"Weg", "Kaputt", "K", "Kasse", "kasse"} << "kasse"
            << "Kasse" << QStringList{"Kasse", "kasse"} << "kasse"
            << "Kasse";
    }
    void renameOfOneOfTwoNamesInOtherLettersIsRefused()
    {
        QFETCH(QStringList, bücher);
        QFETCH(QString, offen);
        QFETCH(QString, gewählt);
        QFETCH(QStringList, dateienVon);
        QFETCH(QString, entfernen);
        QFETCH(QString, umbenennen);
        QMap<QString, int> buchungen;
        // Each spelling with files gets its own complete book and a booking file with a different
        // number of bookings. The final count check then shows which spelling's files were opened.
        for (const QString& name : dateienVon) {
            buchungen[name] = 3 + int(buchungen.size());
            buchAnlegen(name);
            QVERIFY(ordner().write(name + QStringLiteral("_db.dat"), buchungsdateiBytes(buchungen[name])));
        }
        if (bücher.contains(QStringLiteral("Kaputt"))) {
            buchAnlegen(QStringLiteral("Kaputt"));
            // Kaputt's settings file is only the first 40 bytes of Test's, so opening it fails.
            QVERIFY(ordner().write(QStringLiteral("Kaputtopt1.dat"),
                                   ordner().read(QStringLiteral("Testopt1.dat")).left(40)));
        }
        if (bücher.contains(QStringLiteral("K"))) {
            buchAnlegen(QStringLiteral("K"));
            // K's keyword file is replaced by an older booking file. fremdeDateiBeimÖffnen must
            // succeed for this setup; its meaning for opening is not spelled out here.
            QVERIFY(ordner().write(QStringLiteral("Kst.dat"), alteBuchungsdateiVon(QStringLiteral("Kst"))));
            QVERIFY(fremdeDateiBeimÖffnen(ordner().path(), QStringLiteral("K"), bücher));
        }
        listeSchreiben(bücher, offen);
        // The open book is set in the state before the main window is loaded, so the window comes
        // up for `offen`.
        zustand().buchname = offen;
        hauptfenster();
        const auto vorher = stand();
        zeigen(2, [&](Form6& f) {
            f.tab1.setRow(zeileVon(f, gewählt));
            // Only the rename is tried here, and it is refused before any input box.
            f.vbu5.click();
            f.vbu2.click();
        });
        keineOffenenAntworten();
        QCOMPARE(eingabeTitel(), QStringList());
        QCOMPARE(titel(), QStringList{"Haushaltsbuch umbenennen"});
        // Exclamation style, never "umbenannt", and both spellings quoted.
        QVERIFY(letzteBox().style & platform::vbExclamation);
        const QString text = letzteBox().prompt;
        QVERIFY2(!text.contains(QStringLiteral("umbenannt")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("'Kasse'")) && text.contains(QStringLiteral("'kasse'")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("den Eintrag '%1'").arg(entfernen)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Danach lässt sich '%1' mit seinen Dateien umbenennen").arg(umbenennen)),
                 qPrintable(text));
        // The refusal changes no file and no list entry.
        QCOMPARE(stand(), vorher);
        QCOMPARE(liste().bücher, bücher);

        // The advice followed: another book opened where it says so, the entry deleted, the
        // other renamed and opened.
        QStringList danach = bücher;
        // When one of the two spellings is open, the advice first leads to another book: Test if
        // listed, otherwise a new one.
        if (offen != QLatin1String("Test")) {
            fakes().messageBox.shown.clear();
            if (bücher.contains(QStringLiteral("Test"))) {
                QVERIFY2(text.contains(QStringLiteral("Öffnen Sie bitte zuerst ein anderes Haushaltsbuch, etwa "
                                                      "'Test' (Menü 'Datei', 'Haushaltsbuch öffnen')")),
                         qPrintable(text));
                fakes().modal.onModal<Form6>([&](Form6& f) {
                    f.tab1.setRow(zeileVon(f, QStringLiteral("Test")));
                    f.vbu1.click();
                });
                platform::fenster<Form1>().mnuöffnen.action()->trigger();
                // Delivers the old main window's deferred delete, so the book switch is complete
                // before the state is checked.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCOMPARE(zustand().buchname, QStringLiteral("Test"));
            } else {
                QVERIFY2(text.contains(QStringLiteral("Legen Sie bitte zuerst mit 'Neues Haushaltsbuch' (Menü "
                                                      "'Datei') ein weiteres Haushaltsbuch an")),
                         qPrintable(text));
                fakes().messageBox.setNextInput(QStringLiteral("Drittes"));
                // The question is answered vbYes, so "Drittes" takes everything from the open book
                // and no account setup window is shown.
                fakes().messageBox.setNextAnswer(platform::vbYes); // "Einstellungen übernehmen"
                platform::fenster<Form1>().mnuneu.action()->trigger();
                QCOMPARE(zustand().buchname, QStringLiteral("Drittes"));
                danach << QStringLiteral("Drittes");
            }
            keineOffenenAntworten();
        }
        // Expected list: the deleted entry removed and the renamed one replaced in place. For
        // example, Test, Kasse, kasse becomes Test, Kasse and then Test, Winter.
        danach.removeAll(entfernen);
        danach.replace(danach.indexOf(umbenennen), QStringLiteral("Winter"));
        fakes().messageBox.shown.clear();
        // Two inputs in order, in one showing of the window: "JA" confirms the delete and "Winter"
        // answers the rename.
        fakes().messageBox.setNextInput(QStringLiteral("JA"));
        fakes().messageBox.setNextInput(QStringLiteral("Winter"));
        zeigen(3, [&](Form6& f) {
            f.tab1.setRow(zeileVon(f, entfernen));
            f.vbu4.click();
            f.tab1.setRow(zeileVon(f, umbenennen));
            f.vbu5.click();
            f.vbu2.click();
        });
        keineOffenenAntworten();
        QCOMPARE(titel(), (QStringList{"Haushaltsbuch löschen", "Haushaltsbuch umbenennen"}));
        QCOMPARE(letzteBox().prompt, QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."));
        QCOMPARE(liste().bücher, danach);
        fakes().messageBox.shown.clear();
        fakes().modal.onModal<Form6>([&](Form6& f) {
            f.tab1.setRow(zeileVon(f, QStringLiteral("Winter")));
            f.vbu1.click();
        });
        platform::fenster<Form1>().mnuöffnen.action()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(titel(), QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        QCOMPARE(zustand().buchname, QStringLiteral("Winter"));
        // Winter opens with the renamed entry's booking count, which shows the files moved with
        // the rename.
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), buchungen.value(umbenennen));
        fakes().allow(FakeServices::OpenWindows); // the rebuilt main window is the result
        // Only rows where the deleted entry had its own files continue.
        if (!buchungen.contains(entfernen)) return;
        // The files of the deleted entry stayed: its name takes them back.
        fakes().messageBox.setNextInput(entfernen);
        // Creating a book under the deleted name takes its files back: it becomes open and is
        // appended to the list.
        platform::fenster<Form1>().mnuneu.action()->trigger();
        keineOffenenAntworten();
        QCOMPARE(zustand().buchname, entfernen);
        QCOMPARE(liste().bücher, danach << entfernen);
        // The count matches that spelling's own booking file, not the other one's.
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), buchungen.value(entfernen));
    }

    void emptyListOffersNothing()
    {
        listeSchreiben({});
        const auto vorher = stand();
        zeigen(3, [](Form6& f) {
            // With no rows, every button is pressed: none may show a box or touch a file.
            QCOMPARE(f.tab1.Rows(), 0);
            f.vbu1.click();
            f.vbu5.click();
            f.vbu4.click();
            f.vbu2.click();
        });
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QCOMPARE(stand(), vorher);
    }

    void openingRebuildsTheMainWindow_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("button") << "Öffnen";
        QTest::newRow("double click") << "Doppelklick";
        QTest::newRow("Enter in the list") << "Enter";
    }
    void openingRebuildsTheMainWindow()
    {
        QFETCH(QString, weg);
        Buchinhalt inhalt;
        // A gets an account Test does not have, so the state shows which book's files were read.
        inhalt.konten = QStringList{QStringLiteral("Sparbuch")};
        buchAnlegen(QStringLiteral("A"), inhalt);
        listeSchreiben({"Test", "A"});
        Form1& alt = hauptfenster();
        // QPointer becomes null once the old window is destroyed. After the deferred deletes are
        // delivered, that proves the window was rebuilt rather than reused.
        QPointer<Form1> altesFenster(&alt);
        alt.kartei.setTab(2);
        fakes().modal.onModal<Form6>([&](Form6& f) {
            f.tab1.setRow(1);
            // Double click is fired as the grid's event, Enter goes to the grid itself, and the
            // default row clicks vbu1.
            if (weg == "Doppelklick") platform::fire(f.tab1.DblClick);
            else if (weg == "Enter") QTest::keyClick(&f.tab1, Qt::Key_Return);
            else f.vbu1.click();
        });
        alt.mnuöffnen.action()->trigger();
        // Needed before the checks: the old window is only scheduled for deletion by the open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(altesFenster.isNull());
        QVERIFY(platform::formgeladen<Form1>());
        QVERIFY(!platform::formgeladen<Form6>());
        QCOMPARE(fakes().modal.leftOpen, QStringList());
        Form1& neu = platform::fenster<Form1>();
        QVERIFY(neu.isVisible());
        QVERIFY(neu.Caption().endsWith(QStringLiteral("\"A\"")));
        QCOMPARE(zustand().buchname, QStringLiteral("A"));
        // The account at index 1 comes from A's files, not from Test's.
        QCOMPARE(zustand().konten[1], QStringLiteral("Sparbuch"));
        // Opening makes A the current book in the list file without reordering the list.
        QCOMPARE(liste().aktuell, QStringLiteral("A"));
        QCOMPARE(liste().bücher, (QStringList{"Test", "A"}));
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        fakes().allow(FakeServices::OpenWindows); // the rebuilt main window is the result
    }

    // "Öffnen" on the book open already reads it again into a new main window, at the old
    // one's place and in its size, and asks for its password again when it asks at every start.
    void openingTheOpenBookRebuildsTheMainWindow_data()
    {
        QTest::addColumn<bool>("passwort");
        QTest::newRow("no password") << false;
        QTest::newRow("password at every start") << true;
    }
    void openingTheOpenBookRebuildsTheMainWindow()
    {
        QFETCH(bool, passwort);
        listeSchreiben({"Test", "A"});
        Form1& alt = hauptfenster();
        QPointer<Form1> altesFenster(&alt);
        auto& z = zustand();
        if (passwort) {
            // Password mode 2 with a hashed password, saved by opt_speichern so the reopened book
            // reads it from its settings.
            z.passwortmodus = 2;
            z.passwort = passwortHashen(QStringLiteral("Sommer"));
            opt_speichern();
        }
        alt.Show();
        // Position and size are set on a shown window. The same rectangle is read back before the
        // open and compared with the new window's afterwards.
        alt.Move(1500, 1200, 15300, 10800);
        // The new window must start on tab 0; a reused window would still show tab 2.
        alt.kartei.setTab(2);
        const QRect vorher(alt.Left(), alt.Top(), alt.Width(), alt.Height());
        fakes().modal.onModal<Form6>([&](Form6& f) {
            QCOMPARE(f.tab1.Row(), 0); // the open book's row, chosen by nobody
            // Return on the focused vbu1 opens the preselected open book.
            QTest::keyClick(&f.vbu1, Qt::Key_Return);
        });
        int gefragt = 0;
        // The password window script is registered only in password mode. `gefragt` counts how
        // often it appeared, and passok submits the entered text.
        if (passwort)
            fakes().modal.onModal<Form15>([&](Form15& f) {
                ++gefragt;
                f.Text1.setText(QStringLiteral("Sommer"));
                f.passok();
            });
        alt.mnuöffnen.action()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(altesFenster.isNull());
        // Asked exactly once with a password and never without one.
        QCOMPARE(gefragt, passwort ? 1 : 0);
        Form1& neu = platform::fenster<Form1>();
        QVERIFY(neu.isVisible());
        QCOMPARE(neu.kartei.Tab(), 0);
        QCOMPARE(QRect(neu.Left(), neu.Top(), neu.Width(), neu.Height()), vorher);
        QCOMPARE(zustand().buchname, QStringLiteral("Test"));
        QCOMPARE(liste().aktuell, QStringLiteral("Test"));
        QCOMPARE(liste().bücher, (QStringList{"Test", "A"}));
        QVERIFY(!platform::formgeladen<Form6>());
        QCOMPARE(fakes().modal.leftOpen, QStringList());
        QCOMPARE(fakes().messageBox.unexpected, QStringList());
        fakes().allow(FakeServices::OpenWindows); // the rebuilt main window is the result
    }

    // Another book opens in a main window at the place and in the size of the one before.
    void openingAnotherBookKeepsThePlace()
    {
        buchAnlegen(QStringLiteral("A"));
        listeSchreiben({"Test", "A"});
        Form1& alt = hauptfenster();
        alt.Show();
        // Same geometry check as above, but opening a different book.
        alt.Move(1500, 1200, 15300, 10800);
        const QRect vorher(alt.Left(), alt.Top(), alt.Width(), alt.Height());
        fakes().modal.onModal<Form6>([&](Form6& f) {
            f.tab1.setRow(1);
            f.vbu1.click();
        });
        alt.mnuöffnen.action()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form1& neu = platform::fenster<Form1>();
        QCOMPARE(QRect(neu.Left(), neu.Top(), neu.Width(), neu.Height()), vorher);
        fakes().allow(FakeServices::OpenWindows); // the rebuilt main window is the result
    }

    void refusedPasswordKeepsTheStartBook()
    {
        auto& z = zustand();
        // A is written with password mode 2 and a hash of "Sommer". The state is then reset, so
        // Test, the open book, has no password.
        z.passwortmodus = 2;
        z.passwort = passwortHashen(QStringLiteral("Sommer"));
        buchAnlegen(QStringLiteral("A"));
        z.passwortmodus = 0;
        z.passwort.clear();
        listeSchreiben({"Test", "A"});
        Form1& alt = hauptfenster();
        fakes().modal.onModal<Form6>([](Form6& f) {
            f.tab1.setRow(1);
            // Handlers are called directly here rather than through the button and menu actions.
            f.vbu1_Click();
        });
        fakes().modal.onModal<Form15>([](Form15& f) {
            // "Winter" does not match the stored password, so it is refused.
            f.Text1.setText(QStringLiteral("Winter"));
            f.passok();
        });
        // beendetProgramm reports whether the call ended the program. Even then the list file
        // still names Test as current, so A was not made current before the password was accepted.
        const bool beendet = beendetProgramm([&] { alt.mnuöffnen_Click(); });
        QVERIFY(beendet);
        QCOMPARE(liste().aktuell, QStringLiteral("Test"));
    }

    void newBook_data()
    {
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QStringList>("antworten");
        // vbYes takes everything, vbNo only the categories, and 0 means the question must not be
        // queued because it is not asked.
        QTest::addColumn<int>("übernehmen"); // answer to "Einstellungen übernehmen", 0 when not asked
        QTest::addColumn<QStringList>("boxen");
        const QString vorhanden = QStringLiteral("Haushaltsbuch vorhanden");
        const QString frage = QStringLiteral("Einstellungen übernehmen");
        const QString erstellt = QStringLiteral("Neues Haushaltsbuch erstellt");
        QTest::newRow("empty answer") << "Test" << QStringList{""} << 0 << QStringList{"Keine Eingabe"};
        QTest::newRow("take everything") << "Test" << QStringList{"Neu 1"} << int(platform::vbYes)
                                         << QStringList{frage, erstellt};
        QTest::newRow("categories only") << "Test" << QStringList{"Neu 1"} << int(platform::vbNo)
                                         << QStringList{frage, erstellt};
        // When the open book is "_Beispiel_", the question is not asked, and its categories are
        // taken as with vbNo.
        QTest::newRow("from the example book") << "_Beispiel_" << QStringList{"Neu 1"} << 0 << QStringList{erstellt};
        QTest::newRow("listed, asked again")
            << "Test" << QStringList{"A", "Neu 1"} << int(platform::vbNo) << QStringList{vorhanden, frage, erstellt};
        // Dot and comma are refused with boxes that have an empty title, then the input is asked
        // again.
        QTest::newRow("dot and comma, asked again") << "Test" << QStringList{"a.b", "a,b", "Neu 1"}
                                                    << int(platform::vbYes) << QStringList{"", "", frage, erstellt};
        QTest::newRow("shared and overlapping, asked again")
            << "Test" << QStringList{"db", "Ast", "Neu 1"} << int(platform::vbYes)
            << QStringList{"Neues Haushaltsbuch", "Neues Haushaltsbuch", frage, erstellt};
    }
    void newBook()
    {
        QFETCH(QString, offen);
        QFETCH(QStringList, antworten);
        QFETCH(int, übernehmen);
        QFETCH(QStringList, boxen);
        buchAnlegen(QStringLiteral("A"));
        Buchinhalt beispiel;
        beispiel.ausgaben = QStringList{QStringLiteral("Beispielkategorie")};
        // An example book with its own expense category, so categories copied from it can be told
        // apart from Test's.
        buchAnlegen(QStringLiteral("_Beispiel_"), beispiel);
        listeSchreiben({"_Beispiel_", "Test", "A"}, offen);
        zustand().buchname = offen;
        Form1& haupt = hauptfenster();
        // Tab 1 is set so the test can see whether the window was reset (tab 0) or left as it was
        // (cancel).
        haupt.kartei.setTab(1);
        const auto vorher = stand();
        for (const QString& a : antworten) fakes().messageBox.setNextInput(a);
        if (übernehmen) fakes().messageBox.setNextAnswer(übernehmen);
        // These scripts run only if account setup starts: Form24 is closed through its button 5
        // and Form3 is unloaded.
        fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
        fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });

        haupt.mnuneu.action()->trigger();

        keineOffenenAntworten();
        QCOMPARE(titel(), boxen);
        QCOMPARE(eingabeTitel(), QStringList(antworten.size(), QStringLiteral("Neues Haushaltsbuch")));
        const auto& z = zustand();
        // An empty last answer cancels: no file, book or tab changes.
        if (antworten.last().isEmpty()) {
            QCOMPARE(stand(), vorher);
            QCOMPARE(z.buchname, offen);
            QCOMPARE(haupt.kartei.Tab(), 1);
            return;
        }
        const QString neu = antworten.last();
        QCOMPARE(z.buchname, neu);
        // The new book is loaded in place, and neuladen stays 0.
        QCOMPARE(z.neuladen, 0);
        QCOMPARE(haupt.kartei.Tab(), 0);
        QCOMPARE(liste().aktuell, neu);
        QCOMPARE(liste().bücher, (QStringList{"_Beispiel_", "Test", "A", neu}));
        QVERIFY(ordner().exists(neu + "_db.dat"));
        // Both category files are always copied from the open book, whatever the answer to the
        // question.
        QCOMPARE(ordner().read(neu + "k_a.dat"), vorher.value(offen + "k_a.dat"));
        QCOMPARE(ordner().read(neu + "k_e.dat"), vorher.value(offen + "k_e.dat"));
        // Books made now have no file under the older ".dat" name.
        QVERIFY(!ordner().exists(neu + ".dat"));
        // The open book's files stay as they were.
        for (const QString& datei : Buchdateien(offen)) QCOMPARE(ordner().read(datei), vorher.value(datei));

        const bool alles = übernehmen == platform::vbYes;
        QCOMPARE(letzteBox().style & vbInformation, int(vbInformation));
        const QString erfolg =
            QStringLiteral("Das neue Haushaltsbuch '") + neu + QStringLiteral("' wurde erfolgreich erstellt.");
        if (alles) {
            QCOMPARE(letzteBox().prompt, erfolg);
            QCOMPARE(ordner().read(neu + "opt1.dat"), vorher.value(offen + "opt1.dat"));
            QCOMPARE(ordner().read(neu + "st.dat"), vorher.value(offen + "st.dat"));
            // Taking everything carries over the open book's accounts and persons, at index 1.
            QCOMPARE(z.konten[1], QStringLiteral("Girokonto"));
            QCOMPARE(z.personen[1], QStringLiteral("Anna"));
        } else {
            // Only the categories were taken, so the success text goes on to ask for account
            // entry.
            QVERIFY(letzteBox().prompt.startsWith(erfolg
                                                  + QStringLiteral("\r\n\r\nNun können Sie die Eingabe der Konten")));
            // The account editor asks for the first account before it shows its list.
            QCOMPARE(fakes().modal.shown, (QStringList{"Form24", "Form3"}));
            // The keyword file exists but is empty, and accounts and persons start empty.
            QCOMPARE(ordner().read(neu + "st.dat"), QByteArray());
            QVERIFY(ordner().exists(neu + "opt1.dat"));
            QVERIFY(z.konten[1].isEmpty());
            QVERIFY(z.kontenalle[1].isEmpty());
            QVERIFY(z.personen[1].isEmpty());
            QCOMPARE(z.währung, QStringLiteral("EUR"));
            // The first expense category comes from the open book: the example book's own
            // category, or the Test book's.
            QCOMPARE(z.kategorienalle[1][0],
                     offen == QLatin1String("_Beispiel_") ? QStringLiteral("Beispielkategorie")
                                                          : QStringLiteral("Lebensmittel"));
        }
    }

    void newBookWithEverythingTakesThePasswordWithoutAsking()
    {
        listeSchreiben({"Test"});
        Form1& haupt = hauptfenster();
        auto& z = zustand();
        z.passwortmodus = 2;
        // The password is set as plain text before saving; the new book's settings are checked
        // below only for the prefix the stored form starts with.
        z.passwort = QStringLiteral("geheim");
        opt_speichern();
        fakes().messageBox.setNextInput(QStringLiteral("Zweitbuch"));
        fakes().messageBox.setNextAnswer(platform::vbYes);
        haupt.mnuneu.action()->trigger();
        keineOffenenAntworten();
        QCOMPARE(z.buchname, QStringLiteral("Zweitbuch"));
        QCOMPARE(z.passwortmodus, 2);
        QVERIFY(!fakes().modal.shown.contains(QStringLiteral("Form15")));
        // Everything is taken over except the period: a new book opens on the current month (line 234).
        // The password is written anew, with a salt of its own (line 203).
        QList<QByteArray> erwartet = ordner().read(QStringLiteral("Testopt1.dat")).split('\n');
        QList<QByteArray> neu = ordner().read(QStringLiteral("Zweitbuchopt1.dat")).split('\n');
        // Both files must have the same number of pieces and more than 233, so the indexes used
        // below exist.
        QVERIFY(erwartet.size() > 233 && neu.size() == erwartet.size());
        // Test's piece at index 233 is replaced with the value a new book's file holds there. Both
        // sides then agree on what the existing comment says is not taken over.
        erwartet[233] = " 0 \r";
        QVERIFY(neu[202].startsWith("PBKDF2"));
        // The salted pieces cannot match, so after checking the prefix the new one is copied from
        // the expected side. The remaining comparison then covers everything else.
        neu[202] = erwartet[202];
        QCOMPARE(neu, erwartet);
        QCOMPARE(z.zeitraumart, 0);
    }

    // A booking file lying under the new name (a book whose entry in the list was
    // lost) stays the new book's: its bookings come back, and nothing is moved aside.
    void newBookKeepsTheBookingFileLyingUnderItsName()
    {
        listeSchreiben({"Test"});
        Form1& haupt = hauptfenster();
        const QByteArray verloren = buchungsdateiBytes(3);
        // A booking file under "Neu" with three bookings, and no list entry for it.
        QVERIFY(ordner().write(QStringLiteral("Neu_db.dat"), verloren));
        fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
        fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });
        fakes().messageBox.setNextInput(QStringLiteral("Neu"));
        haupt.mnuneu.action()->trigger();
        keineOffenenAntworten();
        QCOMPARE(zustand().buchname, QStringLiteral("Neu"));
        // The booking file is unchanged byte for byte, and no "verwaist" file or folder appears
        // beside it.
        QCOMPARE(ordner().read(QStringLiteral("Neu_db.dat")), verloren);
        QVERIFY(!ordner().exists(QStringLiteral("verwaist")));
        QCOMPARE(titel(), QStringList{"Haushaltsbuch zurückgeholt"});
    }

    // A book whose booking file lies under the name given (its entry in the list was
    // lost) is taken back whole: its files stay as they are. Nothing is asked: a file it
    // lacks is made as a new book gets it without the question (the categories of the open
    // book, no keywords, settings without accounts and persons), and the last box names it.
    void newBookTakesBackTheBookLyingUnderItsName_data()
    {
        // Each row deletes these suffixes from the book "Neu" before the take-back; the first row
        // deletes nothing.
        QTest::addColumn<QStringList>("fehlen"); // the files the book lacks
        QTest::newRow("whole book") << QStringList();
        QTest::newRow("categories missing") << QStringList{"k_a.dat"};
        QTest::newRow("keywords missing") << QStringList{"st.dat"};
        QTest::newRow("settings missing") << QStringList{"opt1.dat"};
        QTest::newRow("all lists and the settings missing") << QStringList{"k_a.dat", "k_e.dat", "opt1.dat", "st.dat"};
    }
    void newBookTakesBackTheBookLyingUnderItsName()
    {
        QFETCH(QStringList, fehlen);
        listeSchreiben({"Test"});
        Buchinhalt eigen;
        eigen.ausgaben = {QStringLiteral("Tierarzt")};
        eigen.einnahmen = {QStringLiteral("Rente")};
        eigen.stichwörter = {QStringLiteral("TierarztImpfung")};
        eigen.konten = {QStringLiteral("Sparbuch")};
        eigen.personen = {QStringLiteral("Oma")};
        // As a book used today has them stored: its period, and the due bookings offered today.
        zustand().zeitraumlistenindex = 0;
        zustand().letzterlauf = qint32(oledate::fromQDate(QDate(2026, 5, 15)));
        buchAnlegen(QStringLiteral("Neu"), eigen);
        // Three bookings, so the take-back is checked by the booking count.
        QVERIFY(ordner().write(QStringLiteral("Neu_db.dat"), buchungsdateiBytes(3)));
        // "Neu" plus the suffix gives the file to delete, for example "Neuk_a.dat".
        for (const QString& f : fehlen) QVERIFY(QFile::remove(ordner().filePath(QStringLiteral("Neu") + f)));
        Form1& haupt = hauptfenster();
        const auto vorher = stand();
        // Only a deleted settings file brings in account setup; its windows are then scripted
        // closed.
        const bool kontenNeu = fehlen.contains(QStringLiteral("opt1.dat"));
        if (kontenNeu) {
            fakes().modal.onModal<Form24>([](Form24& einrichten) { einrichten.VBUSoftButton5_Click(); });
            fakes().modal.onModal<Form3>([](Form3& konten) { platform::entladen(&konten); });
        }
        fakes().messageBox.setNextInput(QStringLiteral("Neu"));
        haupt.mnuneu.action()->trigger();

        keineOffenenAntworten();
        QCOMPARE(titel(), QStringList{"Haushaltsbuch zurückgeholt"});
        const auto& z = zustand();
        QCOMPARE(z.buchname, QStringLiteral("Neu"));
        QCOMPARE(liste().bücher, (QStringList{"Test", "Neu"}));
        const auto fehlt = [&](const char* endung) { return fehlen.contains(QLatin1String(endung)); };
        // mid(3) strips the three letters "Neu", giving the suffix: "Neuk_a.dat".mid(3) is
        // "k_a.dat". Every file that was not deleted must be unchanged.
        for (const QString& datei : Buchdateien(QStringLiteral("Neu")))
            if (!fehlen.contains(datei.mid(3)))
                QVERIFY2(ordner().read(datei) == vorher.value(datei), qPrintable(datei));
        QCOMPARE(buchungsdatei::anzahl(buchungsdatei::pfad()), 3);
        QCOMPARE(fakes().modal.shown, (kontenNeu ? QStringList{"Form24", "Form3"} : QStringList()));

        // Made as a new book gets them without the question: nothing of the open book's
        // accounts, persons or keywords.
        QCOMPARE(z.kategorienalle[1][0],
                 fehlt("k_a.dat") ? QStringLiteral("Lebensmittel") : QStringLiteral("Tierarzt"));
        QCOMPARE(z.kategorienalle[1][1], fehlt("k_e.dat") ? QStringLiteral("Gehalt") : QStringLiteral("Rente"));
        // The keyword and settings files made anew hold no keywords, accounts or persons.
        QCOMPARE(z.stichwörter[1], fehlt("st.dat") ? QString() : QStringLiteral("TierarztImpfung"));
        QCOMPARE(z.konten[1], fehlt("opt1.dat") ? QString() : QStringLiteral("Sparbuch"));
        QCOMPARE(z.personen[1], fehlt("opt1.dat") ? QString() : QStringLiteral("Oma"));

        // The last box says it came back, and names each file made.
        const QString text = letzteBox().prompt;
        QVERIFY2(
            text.startsWith(QStringLiteral("Das Haushaltsbuch 'Neu', das im Datenordner lag, wurde zurückgeholt.")),
            qPrintable(text));
        for (const QString& datei : Buchdateien(QStringLiteral("Neu"))) {
            const QString pfad = QDir::toNativeSeparators(ordner().filePath(datei));
            // A file's path appears in the box exactly when it was made anew, and each file made
            // anew exists afterwards.
            QVERIFY2(text.contains(pfad) == fehlen.contains(datei.mid(3)), qPrintable(text));
            if (fehlen.contains(datei.mid(3))) QVERIFY(ordner().exists(datei));
        }
        // The account-entry sentence appears only when the settings were made anew.
        QCOMPARE(text.contains(QStringLiteral("Nun können Sie die Eingabe der Konten vornehmen.")), kontenNeu);
    }

    // A new book that cannot be created whole on a full disk leaves no file behind.
    void newBookOnAFullDiskLeavesNoFile()
    {
        // The disk helper provides a 1 MiB volume. Where it cannot, the test is skipped with the
        // helper's reason.
        VollerDatenträger platte(1024 * 1024);
        if (!platte.bereit()) QSKIP(qPrintable(platte.grund()));
        auto& z = zustand();
        // The data path moves onto that volume, and the Test book is written there afresh.
        z.datenpfad = platte.pfad();
        buchdateienSchreiben();
        buchungsdateiAnlegen(z.datenpfad, QStringLiteral("Test"));
        listeSchreiben({"Test"});
        // Opened for writing only to create the empty file.
        QFile(z.datenpfad + QStringLiteral("/1.dat")).open(QIODevice::WriteOnly); // no first start
        Form1& haupt = platform::fenster<Form1>();
        // Snapshot before the volume is filled, so the comparison after emptying it shows whether
        // any new file stayed.
        const QMap<QString, QByteArray> vorher = ordnerinhalt(platte.pfad());
        // Filling comes after the snapshot and before the command, so only the new book's writes
        // hit the full volume.
        QVERIFY(platte.füllen());

        fakes().messageBox.setNextInput(QStringLiteral("Neu"));
        // vbNo, so the run goes down the categories-only path.
        fakes().messageBox.setNextAnswer(platform::vbNo); // only the categories
        haupt.mnuneu.action()->trigger();

        keineOffenenAntworten();
        platte.leeren();
        // Once the volume has room again, its contents must equal the snapshot: nothing of "Neu"
        // is left behind.
        QCOMPARE(ordnerinhalt(platte.pfad()), vorher);
        // The book stays Test, and the last box is titled "Fehler" and says the volume is full.
        QCOMPARE(z.buchname, QStringLiteral("Test"));
        QCOMPARE(letzteBox().title, QStringLiteral("Fehler"));
        QVERIFY2(letzteBox().prompt.contains(QStringLiteral("Der Datenträger ist voll")),
                 qPrintable(letzteBox().prompt));
    }
};

QTEST_MAIN(BookListWindowTest)
#include "test_book_list_window.moc"
