// Every window on the example book as a screen reader meets it: each control
// the user can focus or click is announced with a name, and with the name a
// sighted user reads on or beside it.

#include "example_book_windows.h"
#include "common/book_list_file.h"
#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "platform/window_registry.h"
#include "startup/book_list_window.h"
#include "support/screen_reader.h"
#include "support/window_checks.h"

#include <QAccessible>
#include <QComboBox>
#include <QTabBar>
#include <QtTest>

using namespace platform;

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName_data() { exampleWindowRows(); }
    void everyControlHasAName()
    {
        QFETCH(int, index);
        const QStringList unnamed = problemsInExampleWindow(index, unnamedControls);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void everyNameReadsAsShown_data() { exampleWindowRows(); }
    void everyNameReadsAsShown()
    {
        QFETCH(int, index);
        const QStringList misnamed = problemsInExampleWindow(index, misnamedControls);
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QLatin1Char('\n'))));
    }

    // Names carry no padding: no blank at either end and no run of blanks (a tab caption
    // indented, a caption spread to make room for a drop-down lying over it).
    void namesCarryNoPadding_data()
    {
        QTest::addColumn<int>("index");
        const auto windows = exampleBookWindows();
        for (int i = 0; i < int(windows.size()); ++i) {
            const QString& name = windows[std::size_t(i)].name;
            if (name.startsWith(QLatin1String("main window")) || name.startsWith(QLatin1String("book list")))
                QTest::newRow(qPrintable(name)) << i;
        }
    }
    void namesCarryNoPadding()
    {
        QFETCH(int, index);
        const QStringList padded = problemsInExampleWindow(index, paddedNames);
        QVERIFY2(padded.isEmpty(), qPrintable(padded.join(QLatin1Char('\n'))));
    }

    // A drop-down list is named by its entry here: a reader hears its label through the
    // labelled-by relation and the entry as its value. A box with an edit field keeps its
    // label as its name while the user types, and its text field carries the same name; the
    // repeat interval box is labelled by the check box's caption it continues.
    void dropDownsAreLabelledByTheirLabels_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::newRow("expense, category") << 1 << "kategorie" << "Kategorie";
        QTest::newRow("expense, account") << 1 << "konto" << "Konto";
        QTest::newRow("expense, keyword") << 1 << "stichwort" << "Stichwort (Unterkategorie)";
        QTest::newRow("expense, person") << 1 << "person" << "Person";
        QTest::newRow("expense, luxury class") << 1 << "luxus" << "Luxusklasse";
        QTest::newRow("income, category") << 2 << "kategorie" << "Kategorie";
        QTest::newRow("income, account") << 2 << "konto" << "Konto";
        QTest::newRow("income, keyword") << 2 << "stichwort" << "Stichwort (Unterkategorie)";
        QTest::newRow("transfer, from account") << 3 << "konto" << "Von Konto";
        QTest::newRow("transfer, to account") << 3 << "zu konto" << "Zu Konto";
        QTest::newRow("transfer, keyword") << 3 << "stichwort" << "Stichwort (Unterkategorie)";
        QTest::newRow("expense, interval") << 1 << "intervall" << "Diese Ausgabe am 1. jedes";
        QTest::newRow("income, interval") << 2 << "intervall" << "Diese Einnahme am 1. jedes";
        QTest::newRow("transfer, interval") << 3 << "intervall" << "Diesen Transfer am 1. jedes";
    }
    void dropDownsAreLabelledByTheirLabels()
    {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, label);
        ExampleBook book;
        QVERIFY(book.isValid());
        Form1& f = fenster<Form1>();
        f.show();
        f.kartei.setTab(tab);
        QApplication::processEvents();
        const int k = tab - 1;
        QComboBox* combo = box == QLatin1String("kategorie") ? static_cast<QComboBox*>(&f.kategoriecombo[k])
            : box == QLatin1String("konto")                  ? &f.kontocombo[k]
            : box == QLatin1String("zu konto")               ? &f.kontocombo[3]
            : box == QLatin1String("stichwort")              ? &f.stichwortcombo[k]
            : box == QLatin1String("person")                 ? &f.personcombo[k]
            : box == QLatin1String("intervall")              ? &f.Combo2[k]
                                                             : &f.luxuscombo[0];
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(iface);
        QStringList labels;
        for (const auto& [other, relation] : iface->relations(QAccessible::Label))
            labels << QAccessible::queryAccessibleInterface(other->object())->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{label});
        QCOMPARE(iface->text(QAccessible::Value), combo->currentText());
        if (combo->isEditable()) {
            combo->setEditText(QStringLiteral("Su"));
            QCOMPARE(iface->text(QAccessible::Name), label);
            QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Su"));
            QCOMPARE(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name), label);
        }
        entladenAlle();
    }

    // The repeat mode box lies in the gap of the sentence "Monats ... eintragen. Letzte Buchung: ...",
    // with no label of its own: a reader hears it by the word beside it, not by the whole
    // sentence, as the keyboard arrives and after another mode is chosen; the mode is its value.
    void theRepeatModeBoxIsHeardByItsOwnName_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("expense") << 1;
        QTest::newRow("income") << 2;
        QTest::newRow("transfer") << 3;
    }
    void theRepeatModeBoxIsHeardByItsOwnName()
    {
        QFETCH(int, tab);
        ScreenReader reader;
        ExampleBook book;
        QVERIFY(book.isValid());
        Form1& f = fenster<Form1>();
        f.show();
        QApplication::setActiveWindow(&f);
        f.kartei.setTab(tab);
        QApplication::processEvents();
        const int k = tab - 1;
        ComboBox& modus = f.Combo6[k];
        SoftButton* zusatzfelder[] = {f.VBU13.get(), f.vbu18.get(), f.vbu23.get()};
        if (!modus.isVisible()) zusatzfelder[k]->click(); // the extra fields hold the repeat row
        QVERIFY(modus.isVisible());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&modus);
        QCOMPARE(reader.heard(&modus), QStringLiteral("Eintragen"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("sofort"));
        QVERIFY(iface->relations(QAccessible::Label).isEmpty());

        reader.spoken();
        modus.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QStringList gesagt = reader.spoken();
        QVERIFY2(!gesagt.isEmpty() && gesagt.last() == QStringLiteral("focus: Eintragen"),
                 qPrintable(gesagt.join(QStringLiteral(" | "))));
        QTest::keyClick(&modus, Qt::Key_Up);
        QCOMPARE(modus.Text(), QStringLiteral("am Buchungstag"));
        QCOMPARE(reader.heard(&modus), QStringLiteral("Eintragen"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Eintragen"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("am Buchungstag"));
        entladenAlle();
    }

    // Shift+Tab from the buttons into the book list selects the book that "Umbenennen"
    // or "Löschen" acts on, as the arrow keys do: more than a dotted frame shows it, and a
    // screen reader hears that book, selected, as the list gets the keyboard.
    void theBookListReachedByShiftTabSelectsItsBook_data()
    {
        QTest::addColumn<int>("aktion");
        QTest::newRow("rename") << int(Form6::umbenennen);
        QTest::newRow("delete") << int(Form6::löschen);
    }
    void theBookListReachedByShiftTabSelectsItsBook()
    {
        QFETCH(int, aktion);
        ScreenReader reader; // hears the book when the list gets the keyboard
        ExampleBook book;
        QVERIFY(book.isValid());
        for (const QString endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(book.buch.ordner.filePath(QStringLiteral("_Beispiel_") + endung),
                                book.buch.ordner.filePath(QStringLiteral("Zweitbuch") + endung)));
        buchlisteSchreiben(book.buch.ordner.filePath(QStringLiteral("db.dat")),
                           {QStringLiteral("_Beispiel_"), {QStringLiteral("Zweitbuch"), QStringLiteral("_Beispiel_")}});
        bool inDerListe = false, markiert = false, nurSie = false;
        QString buch;
        QStringList gesagt;
        book.buch.fakes.modal.onModal<Form6>([&](Form6& liste) {
            QApplication::setActiveWindow(&liste);
            QApplication::processEvents();
            QWidget* knopf = QApplication::focusWidget();
            QVERIFY(knopf == &liste.vbu5 || knopf == &liste.vbu4);
            while (QApplication::focusWidget() != &liste.tab1 && QApplication::focusWidget() != &liste.vbu1)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            reader.spoken();
            if (QApplication::focusWidget() == &liste.vbu1)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
            gesagt = reader.spoken();
            inDerListe = QApplication::focusWidget() == &liste.tab1;
            markiert = liste.tab1.RowIsMarked(liste.tab1.Row());
            nurSie = true;
            for (int r = 0; r < liste.tab1.Rows(); ++r)
                if (r != liste.tab1.Row() && liste.tab1.RowIsMarked(r)) nurSie = false;
            buch = liste.tab1.TextMatrix(liste.tab1.Row(), 0);
            liste.vbu2.click();
        });
        Form1& f = fenster<Form1>();
        f.show();
        QApplication::processEvents();
        if (aktion == Form6::umbenennen) f.mnuumbenennen_Click();
        else f.mnulöschen_Click();
        QVERIFY(inDerListe);
        QCOMPARE(buch, QStringLiteral("_Beispiel_"));
        QVERIFY(markiert);
        QVERIFY(nurSie);
        QVERIFY2(!gesagt.isEmpty() && gesagt.last() == QStringLiteral("focus: _Beispiel_ (selected)"),
                 qPrintable(gesagt.join(QStringLiteral(" | "))));
        entladenAlle();
    }

    // A reader that stays with the main window while the user opens another book,
    // goes through the tabs, opens a booking for change and picks another repeat
    // mode: after each step every control is heard by what it shows.
    void namesFollowWhatTheMainWindowShows()
    {
        ScreenReader reader;
        ExampleBook book;
        QVERIFY(book.isValid());
        const QString zweites = QStringLiteral("Zweitbuch");
        for (const QString endung : {"_db.dat", "k_a.dat", "k_e.dat", "opt1.dat", "st.dat"})
            QVERIFY(QFile::copy(book.buch.ordner.filePath(QStringLiteral("_Beispiel_") + endung),
                                book.buch.ordner.filePath(zweites + endung)));
        buchlisteSchreiben(book.buch.ordner.filePath(QStringLiteral("db.dat")),
                           {QStringLiteral("_Beispiel_"), {QStringLiteral("_Beispiel_"), zweites}});
        zustand().buchname = zweites;
        Form1* f = &fenster<Form1>();
        f->show();

        QStringList probleme;
        const auto prüfen = [&](const QString& schritt) {
            QApplication::processEvents();
            for (const QString& p : reader.staleNames(*f) + misnamedControls(*f))
                probleme << schritt + QStringLiteral(": ") + p;
        };
        const auto tabKlicken = [&](int tab) {
            auto* reiter = f->kartei.findChild<QTabBar*>();
            QTest::mouseClick(reiter, Qt::LeftButton, Qt::NoModifier, reiter->tabRect(tab).center());
            prüfen(QStringLiteral("tab %1").arg(tab));
        };
        prüfen(QStringLiteral("first book"));
        tabKlicken(1);
        tabKlicken(0);

        // A new book opens in the same window, with the settings of the open one.
        book.buch.fakes.messageBox.setNextInput(QStringLiteral("Neubuch"));
        book.buch.fakes.messageBox.setNextAnswer(vbYes);
        f->mnuneu.action()->trigger();
        QVERIFY(f->Caption().contains(QStringLiteral("Neubuch")));
        prüfen(QStringLiteral("new book"));

        // The example book through the book list, in a main window built anew.
        book.buch.fakes.modal.onModal<Form6>([&](Form6& liste) {
            for (int r = 0; r < liste.tab1.Rows(); ++r)
                if (liste.tab1.TextMatrix(r, 0) == QStringLiteral("_Beispiel_")) liste.tab1.setRow(r);
            liste.vbu1.click();
        });
        f->mnuöffnen.action()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = &fenster<Form1>();
        QVERIFY(f->Caption().contains(QStringLiteral("_Beispiel_")));
        book.buch.fakes.allow(FakeServices::OpenWindows); // the rebuilt main window is the result
        prüfen(QStringLiteral("example book"));
        for (int tab : {1, 2, 3, 0}) tabKlicken(tab);

        // A booking opened for change by its row and Ctrl+B: an expense shows "Ausgabe überschreiben".
        for (int zeile = 1; zeile < f->tab1.Rows() && !f->vbu10->Caption().endsWith(QStringLiteral("überschreiben"));
             ++zeile) {
            if (f->kartei.Tab() != 0) tabKlicken(0);
            QTest::mouseClick(f->tab1.viewport(), Qt::LeftButton, Qt::NoModifier,
                              f->tab1.visualRect(f->tab1.gridModel()->index(zeile, 4)).center());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
        }
        QCOMPARE(f->vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
        prüfen(QStringLiteral("overwrite"));

        if (!f->Combo6[0].isVisible()) f->VBU13->click(); // the extra fields hold the repeat box
        QVERIFY(f->Combo6[0].isVisible());
        f->Combo6[0].setFocus(Qt::TabFocusReason);
        const QString vorher = f->Combo6[0].Text();
        QTest::keyClick(&f->Combo6[0], f->Combo6[0].ListIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(f->Combo6[0].Text() != vorher);
        prüfen(QStringLiteral("repeat box"));

        for (const QString& p : std::as_const(probleme)) qWarning("%s", qPrintable(p));
        QVERIFY2(probleme.isEmpty(), "controls heard otherwise than they show (listed above)");
        entladenAlle();
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "test_accessible_names.moc"
