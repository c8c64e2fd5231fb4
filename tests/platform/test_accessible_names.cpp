// Which text names a control for screen readers: the label left of or just
// above it (the nearest), the title of a frame it is alone in, its tool tip;
// and a label's later caption renames what it describes. The parts that take
// the keys carry their control's name, and a list tells which entry is chosen
// and which one the keyboard arrives at; the calendar, which day.

#include "platform/accessible_names.h"
#include "platform/calendar.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/soft_button.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "support/fake_services.h"
#include "support/screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

using namespace platform;

namespace {

// Shows `window` active with the keyboard on `start`; what the reader spoke on the way is dropped.
bool aktivMitFokus(Form& window, QWidget& start, ScreenReader& reader)
{
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) return false;
    start.setFocus();
    QApplication::processEvents();
    reader.spoken();
    return true;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void nameComesFromWhatIsReadBesideTheControl_data()
    {
        QTest::addColumn<QRect>("label"); // pixels; the box lies at 100,50 80x20
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left on the same line") << QRect(10, 52, 80, 16) << QString() << "Betrag";
        QTest::newRow("just above") << QRect(100, 30, 80, 16) << QString() << "Betrag";
        QTest::newRow("below is not its label") << QRect(100, 75, 80, 16) << "Tipp"
                                                << "Tipp";
        QTest::newRow("right is not its label") << QRect(190, 52, 80, 16) << "Tipp"
                                                << "Tipp";
        QTest::newRow("far above is not its label") << QRect(100, 0, 80, 16) << QString() << QString();
        QTest::newRow("label beats tool tip") << QRect(10, 52, 80, 16) << "Tipp"
                                              << "Betrag";
    }
    void nameComesFromWhatIsReadBesideTheControl()
    {
        QFETCH(QRect, label);
        QFETCH(QString, tooltip);
        QFETCH(QString, expected);
        QWidget window;
        TextBox box(&window);
        box.setGeometry(100, 50, 80, 20);
        box.setToolTip(tooltip);
        Label caption(&window);
        caption.setCaption(QStringLiteral("&Betrag:"));
        caption.setGeometry(label);
        nameControlsByLabels(window);
        QCOMPARE(box.accessibleName(), expected);
    }

    void nearestLabelWinsAndFollowsItsCaption()
    {
        QWidget window;
        TextBox box(&window);
        box.setGeometry(100, 50, 80, 20);
        Label far(&window);
        far.setCaption(QStringLiteral("Konto"));
        far.setGeometry(0, 52, 40, 16);
        Label near(&window);
        near.setCaption(QStringLiteral("Kategorie"));
        near.setGeometry(50, 52, 45, 16);
        nameControlsByLabels(window);
        QCOMPARE(box.accessibleName(), QStringLiteral("Kategorie"));
        QCOMPARE(near.buddy(), &box);
        near.setCaption(QStringLiteral("Von   Konto:"));
        QCOMPARE(box.accessibleName(), QStringLiteral("Von Konto"));
    }

    void frameNamesItsOnlyControl()
    {
        QWidget window;
        Frame alone(&window);
        alone.setCaption(QStringLiteral("Bitte Passwort eingeben (5 bis 10 Zeichen):"));
        TextBox passwort(&alone);
        Frame shared(&window);
        shared.setCaption(QStringLiteral("Verschiedenes"));
        TextBox first(&shared);
        TextBox second(&shared);
        nameControlsByLabels(window);
        QCOMPARE(passwort.accessibleName(), QStringLiteral("Bitte Passwort eingeben (5 bis 10 Zeichen)"));
        QVERIFY(first.accessibleName().isEmpty());
        QVERIFY(second.accessibleName().isEmpty());
    }

    void namedControlsAndCaptionedButtonsKeepTheirNames()
    {
        QWidget window;
        Label caption(&window);
        caption.setCaption(QStringLiteral("Betrag"));
        caption.setGeometry(10, 52, 80, 16);
        TextBox box(&window);
        box.setGeometry(100, 50, 80, 20);
        box.setAccessibleName(QStringLiteral("Buchungsdatum"));
        SoftButton knopf(&window);
        knopf.setCaption(QStringLiteral("Speichern"));
        knopf.setGeometry(100, 80, 80, 20);
        nameControlsByLabels(window);
        QCOMPARE(box.accessibleName(), QStringLiteral("Buchungsdatum"));
        QVERIFY(knopf.accessibleName().isEmpty()); // read from its caption
    }

    // A button that gets its caption after the window was named (the currency button
    // below the balance question) is announced by its caption, also when the label
    // beside it changes later.
    void aCaptionGivenLaterOutranksTheLabel()
    {
        QWidget window;
        Label frage(&window);
        frage.setCaption(QStringLiteral("Wie hoch war der Kontostand an diesem Tag?"));
        frage.setGeometry(10, 10, 240, 30);
        SoftButton währung(&window);
        währung.setGeometry(200, 44, 40, 24);
        nameControlsByLabels(window);
        währung.setCaption(QStringLiteral("EUR"));
        nameControlsByLabels(window);
        const auto gesprochen = [&] { return QAccessible::queryAccessibleInterface(&währung)->text(QAccessible::Name); };
        QCOMPARE(gesprochen(), QStringLiteral("EUR"));
        frage.setCaption(QStringLiteral("Anfangsbestand"));
        QCOMPARE(gesprochen(), QStringLiteral("EUR"));
    }

    // What a control shows, changed by code, reaches a reader who met the control
    // before: a control that shows text is heard by that text.
    void aReaderHearsTheTextShownNow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("window title") << "window";
        QTest::newRow("tab chosen") << "tab";
        QTest::newRow("caption of the tab shown") << "tab caption";
        QTest::newRow("drop-down list entry") << "list";
        QTest::newRow("drop-down text") << "combo text";
        QTest::newRow("button caption") << "button";
    }
    void aReaderHearsTheTextShownNow()
    {
        QFETCH(QString, control);
        ScreenReader reader;
        Form window;
        window.setCaption(QStringLiteral("Zelvora-Haushaltsbuch 8   •   Haushaltsbuch: \"A\""));
        TabStrip kartei(&window, 2);
        kartei.setTabCaption(0, QStringLiteral("&Übersicht"));
        kartei.setTabCaption(1, QStringLiteral("&Ausgabe"));
        ComboBox liste(&window, ComboBox::DropdownList);
        liste.AddItems({QStringLiteral("am Buchungstag"), QStringLiteral("sofort")});
        liste.setListIndex(1);
        ComboBox eingabe(&window);
        eingabe.AddItems({QStringLiteral("Girokonto"), QStringLiteral("Bargeld")});
        eingabe.setText(QStringLiteral("Girokonto"));
        SoftButton speichern(&window);
        speichern.setCaption(QStringLiteral("Ausgabe speichern"));
        window.show();
        const std::map<QString, std::pair<QWidget*, std::function<void()>>> änderungen{
            {"window", {&window, [&] { window.setCaption(QStringLiteral("Zelvora-Haushaltsbuch 8   •   Haushaltsbuch: \"B\"")); }}},
            {"tab", {kartei.findChild<QTabBar*>(), [&] { kartei.setTab(1); }}},
            {"tab caption", {kartei.findChild<QTabBar*>(), [&] { kartei.setTabCaption(0, QStringLiteral("Suche")); }}},
            {"list", {&liste, [&] { liste.setListIndex(0); }}},
            {"combo text", {&eingabe, [&] { eingabe.setText(QStringLiteral("Sparbuch")); }}},
            {"button", {&speichern, [&] { speichern.setCaption(QStringLiteral("Ausgabe überschreiben")); }}},
        };
        const auto& [widget, ändern] = änderungen.at(control);
        const QString vorher = reader.heard(widget);
        ändern();
        const QString jetzt = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        QVERIFY(jetzt != vorher);
        QCOMPARE(reader.heard(widget), jetzt);
    }

    // A text shown with padding (a tab caption indented, a caption spread with blanks to make
    // room for a drop-down over it) names its control without it, also after a change; a
    // name given by code stays.
    void shownTextsNameWithoutPadding_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("window title") << "window";
        QTest::newRow("row of tabs") << "tabs";
        QTest::newRow("tab") << "tab";
        QTest::newRow("label") << "label";
    }
    void shownTextsNameWithoutPadding()
    {
        QFETCH(QString, control);
        ScreenReader reader;
        Form window;
        window.setCaption(QStringLiteral("Zelvora-Haushaltsbuch 8   •   Haushaltsbuch: \"A\""));
        TabStrip kartei(&window, 2);
        kartei.setTabCaption(0, QStringLiteral("   &Übersicht"));
        kartei.setTabCaption(1, QStringLiteral("   &Ausgabe"));
        Label satz(&window);
        satz.setCaption(QStringLiteral("Monats") + QString(37, QLatin1Char(' ')) + QStringLiteral("eintragen. "));
        window.show();
        auto* reiter = kartei.findChild<QTabBar*>();
        QAccessibleInterface* reiterIface = QAccessible::queryAccessibleInterface(reiter);
        const std::map<QString, std::function<QString()>> namen{
            {"window", [&] { return reader.heard(&window); }},
            {"tabs", [&] { return reader.heard(reiter); }},
            {"tab", [&] { return reiterIface->child(0)->text(QAccessible::Name); }},
            {"label", [&] { return reader.heard(&satz); }},
        };
        const std::map<QString, QString> vorher{{"window", "Zelvora-Haushaltsbuch 8 • Haushaltsbuch: \"A\""},
                                               {"tabs", "Übersicht"},
                                               {"tab", "Übersicht"},
                                               {"label", "Monats eintragen."}};
        QCOMPARE(namen.at(control)(), vorher.at(control));

        window.setCaption(QStringLiteral("  Konten  "));
        kartei.setTabCaption(0, QStringLiteral("  Suche  "));
        satz.setCaption(QStringLiteral("  Monats  eintragen. Letzte Buchung: 01.12.2026"));
        const std::map<QString, QString> nachher{{"window", "Konten"},
                                                {"tabs", "Suche"},
                                                {"tab", "Suche"},
                                                {"label", "Monats eintragen. Letzte Buchung: 01.12.2026"}};
        QCOMPARE(namen.at(control)(), nachher.at(control));

        // Without padding the shown text is the name again; a name given by code is kept.
        satz.setCaption(QStringLiteral("Kategorie"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&satz)->text(QAccessible::Name), QStringLiteral("Kategorie"));
        satz.setAccessibleName(QStringLiteral("Gewählte Kategorie"));
        satz.setCaption(QStringLiteral("  Konto  "));
        QCOMPARE(satz.accessibleName(), QStringLiteral("Gewählte Kategorie"));
    }

    // A list shows which entry the buttons act on by more than a dotted frame, and a reader is
    // told as well: the chosen entry is selected, with a notice as it is chosen, and the keyboard
    // arriving in the list speaks that entry, not only the list's name.
    void aListIsEnteredAtItsChosenEntry_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("grid") << "grid";
        QTest::newRow("list box") << "list box";
    }
    void aListIsEnteredAtItsChosenEntry()
    {
        QFETCH(QString, control);
        ScreenReader reader;
        Form window;
        SoftButton öffnen(&window);
        öffnen.setCaption(QStringLiteral("Öffnen"));
        öffnen.setGeometry(10, 150, 80, 24);
        const QStringList bücher{QStringLiteral("Haushalt"), QStringLiteral("Zweitbuch"), QStringLiteral("Urlaub")};
        std::unique_ptr<QAbstractItemView> ansicht;
        std::function<void()> wählen;
        if (control == QLatin1String("grid")) {
            auto* grid = new FlexGrid(&window);
            ansicht.reset(grid);
            grid->setFixedRows(0);
            grid->setCols(1);
            grid->setRows(int(bücher.size()));
            for (int r = 0; r < bücher.size(); ++r) grid->setTextMatrix(r, 0, bücher[r]);
            // The book list's way: the row current and marked alone.
            wählen = [grid] {
                grid->setRow(1);
                for (int r = 0; r < grid->Rows(); ++r) grid->setRowMarked(r, r == 1);
            };
        } else {
            auto* liste = new ListBox(&window);
            ansicht.reset(liste);
            for (const QString& buch : bücher) liste->AddItem(buch);
            wählen = [liste] { liste->setListIndex(1); };
        }
        ansicht->setGeometry(10, 10, 200, 120);
        ansicht->setAccessibleName(QStringLiteral("Haushaltsbücher"));
        QVERIFY(aktivMitFokus(window, öffnen, reader));

        wählen();
        QApplication::processEvents();
        QCOMPARE(reader.spoken().filter(QRegularExpression(QStringLiteral("^(de)?selected: "))),
                 QStringList{QStringLiteral("selected: Zweitbuch")});

        QTest::keyClick(&öffnen, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), ansicht.get());
        const QStringList gesagt = reader.spoken();
        QVERIFY2(!gesagt.isEmpty() && gesagt.last() == QStringLiteral("focus: Zweitbuch (selected)"),
                 qPrintable(gesagt.join(QStringLiteral(" | "))));
    }

    // A box with an edit field is named by its label while the user types into it: the text
    // typed is its value, and its text field, which takes the keys, carries the same name. A
    // drop-down list is still named by its entry, its label reached through the relation.
    void anEditableBoxKeepsItsLabelWhileTyping()
    {
        ScreenReader reader;
        Form window;
        Label stichwort(&window);
        stichwort.setCaption(QStringLiteral("Stichwort"));
        stichwort.setGeometry(10, 10, 120, 16);
        ComboBox eingabe(&window);
        eingabe.setGeometry(10, 28, 120, 22);
        eingabe.AddItems({QStringLiteral("Supermarkt"), QStringLiteral("Wochenmarkt")});
        Label konto(&window);
        konto.setCaption(QStringLiteral("Konto"));
        konto.setGeometry(150, 10, 120, 16);
        ComboBox liste(&window, ComboBox::DropdownList);
        liste.setGeometry(150, 28, 120, 22);
        liste.AddItems({QStringLiteral("Bargeld"), QStringLiteral("Girokonto")});
        liste.setListIndex(1);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto text = [](QWidget* w, QAccessible::Text t) {
            return QAccessible::queryAccessibleInterface(w)->text(t);
        };
        QCOMPARE(reader.heard(&eingabe), QStringLiteral("Stichwort"));
        QCOMPARE(text(eingabe.lineEdit(), QAccessible::Name), QStringLiteral("Stichwort"));

        eingabe.setFocus();
        QTest::keyClicks(&eingabe, QStringLiteral("Su"));
        QCOMPARE(eingabe.Text(), QStringLiteral("Supermarkt"));
        QCOMPARE(reader.heard(&eingabe), QStringLiteral("Stichwort"));
        QCOMPARE(text(&eingabe, QAccessible::Name), QStringLiteral("Stichwort"));
        QCOMPARE(text(&eingabe, QAccessible::Value), QStringLiteral("Supermarkt"));
        QCOMPARE(text(eingabe.lineEdit(), QAccessible::Name), QStringLiteral("Stichwort"));
        QCOMPARE(text(eingabe.lineEdit(), QAccessible::Value), QStringLiteral("Supermarkt"));

        QCOMPARE(text(&liste, QAccessible::Name), QStringLiteral("Girokonto"));
        QCOMPARE(text(&liste, QAccessible::Value), QStringLiteral("Girokonto"));
        const auto labels = QAccessible::queryAccessibleInterface(&liste)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Konto"));
        QVERIFY2(reader.staleNames(window).isEmpty(), qPrintable(reader.staleNames(window).join(u'\n')));
    }

    // The calendar's day table takes the keys for the calendar: it is announced by the
    // calendar's name, also by one a label beside the calendar gives it.
    void theCalendarsDayTableCarriesItsName()
    {
        Form window;
        Calendar benannt(&window);
        benannt.setGeometry(0, 40, 280, 190);
        benannt.setAccessibleName(QStringLiteral("Kalender"));
        Label datum(&window);
        datum.setCaption(QStringLiteral("Stichtag:"));
        datum.setGeometry(300, 20, 100, 16);
        Calendar beschriftet(&window);
        beschriftet.setGeometry(300, 40, 280, 190);
        window.show();
        const auto name = [](Calendar& kalender) {
            QWidget* tage = kalender.focusProxy();
            return tage ? QAccessible::queryAccessibleInterface(tage)->text(QAccessible::Name) : QString();
        };
        QCOMPARE(name(benannt), QStringLiteral("Kalender"));
        QCOMPARE(name(beschriftet), QStringLiteral("Stichtag"));
    }

    // The calendar's day table is heard by the day the keyboard stands on, with weekday, month and
    // year, as the keyboard arrives (after the table's name) and as the keys move the day, also
    // into another month.
    void theDayTableSpeaksTheChosenDay_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("taste"); // 0: only the Tab into the calendar
        QTest::addColumn<QString>("gehört");
        QTest::newRow("keyboard arrives") << QDate(2026, 12, 16) << 0 << "Mittwoch, 16. Dezember 2026";
        QTest::newRow("right") << QDate(2026, 12, 16) << int(Qt::Key_Right) << "Donnerstag, 17. Dezember 2026";
        QTest::newRow("up a week") << QDate(2026, 12, 16) << int(Qt::Key_Up) << "Mittwoch, 9. Dezember 2026";
        QTest::newRow("right into the next month")
            << QDate(2026, 12, 31) << int(Qt::Key_Right) << "Freitag, 1. Januar 2027";
        QTest::newRow("left into the month before")
            << QDate(2027, 2, 1) << int(Qt::Key_Left) << "Sonntag, 31. Januar 2027";
        QTest::newRow("page up") << QDate(2026, 12, 16) << int(Qt::Key_PageUp) << "Montag, 16. November 2026";
    }
    void theDayTableSpeaksTheChosenDay()
    {
        QFETCH(QDate, tag);
        QFETCH(int, taste);
        QFETCH(QString, gehört);
        FakeServices fakes; // the German long date
        ScreenReader reader;
        Form window;
        SoftButton heute(&window);
        heute.setCaption(QStringLiteral("heute"));
        heute.setGeometry(10, 10, 80, 24);
        Calendar kalender(&window);
        kalender.setGeometry(10, 40, 280, 190);
        kalender.setAccessibleName(QStringLiteral("Kalender"));
        kalender.setValue(tag);
        QVERIFY(aktivMitFokus(window, heute, reader));

        QTest::keyClick(&heute, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), kalender.focusProxy());
        QStringList gesagt = reader.spoken();
        if (taste) {
            QVERIFY2(gesagt.contains(QStringLiteral("focus: Kalender")),
                     qPrintable(gesagt.join(QStringLiteral(" | "))));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
            QApplication::processEvents();
            gesagt = reader.spoken();
        } else {
            QCOMPARE(gesagt.filter(QStringLiteral("focus: ")).first(), QStringLiteral("focus: Kalender"));
        }
        QVERIFY2(!gesagt.isEmpty() && gesagt.last() == QStringLiteral("focus: %1 (selected)").arg(gehört),
                 qPrintable(gesagt.join(QStringLiteral(" | "))));
        QCOMPARE(QAccessible::queryAccessibleInterface(kalender.focusProxy())->text(QAccessible::Name),
                 QStringLiteral("Kalender"));
    }

    // Every day the table shows is named by its own date, also the days of the months before
    // and after, which fill the first and last weeks.
    void everyDayOfTheTableIsNamedByItsDate_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QDate>("erster"); // the first day the table shows
        QTest::newRow("month from a Tuesday") << QDate(2026, 12, 16) << QDate(2026, 11, 30);
        QTest::newRow("month from a Monday, a week before it") << QDate(2027, 2, 10) << QDate(2027, 1, 25);
        QTest::newRow("month from a Sunday") << QDate(2026, 11, 5) << QDate(2026, 10, 26);
    }
    void everyDayOfTheTableIsNamedByItsDate()
    {
        QFETCH(QDate, tag);
        QFETCH(QDate, erster);
        FakeServices fakes;
        Form window;
        Calendar kalender(&window);
        kalender.setGeometry(10, 40, 280, 190);
        kalender.setValue(tag);
        window.show();
        QAccessibleTableInterface* tabelle =
            QAccessible::queryAccessibleInterface(kalender.focusProxy())->tableInterface();
        QVERIFY(tabelle);
        QCOMPARE(tabelle->rowCount(), 7); // the weekday names, then six weeks
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        QCOMPARE(tabelle->cellAt(0, 2)->text(QAccessible::Name), deutsch.dayName(Qt::Wednesday, QLocale::ShortFormat));
        for (int woche = 0; woche < 6; ++woche)
            for (int spalte = 0; spalte < 7; ++spalte)
                QCOMPARE(tabelle->cellAt(woche + 1, spalte)->text(QAccessible::Name),
                         deutsch.toString(erster.addDays(7 * woche + spalte), QStringLiteral("dddd, d. MMMM yyyy")));
    }

    // A drop-down in a sentence that a check box's caption begins is labelled by that caption,
    // and follows it when the caption changes.
    void aBoxContinuingACheckBoxCaptionIsLabelledByIt()
    {
        Form window;
        CheckBox wiederkehrend(&window);
        wiederkehrend.setCaption(QStringLiteral("Diese Ausgabe am 21. jedes"));
        ComboBox intervall(&window, ComboBox::DropdownList);
        intervall.AddItems({QStringLiteral("1."), QStringLiteral("2.")});
        intervall.setListIndex(0);
        intervall.setCaptionedBy(&wiederkehrend);
        const auto beschriftung = [&] {
            QStringList namen;
            for (const auto& [other, relation] :
                 QAccessible::queryAccessibleInterface(&intervall)->relations(QAccessible::Label))
                namen << other->text(QAccessible::Name);
            return namen;
        };
        QCOMPARE(beschriftung(), QStringList{QStringLiteral("Diese Ausgabe am 21. jedes")});
        wiederkehrend.setCaption(QStringLiteral("Diese Ausgabe am 3. jedes"));
        QCOMPARE(beschriftung(), QStringList{QStringLiteral("Diese Ausgabe am 3. jedes")});
    }

    // A window is announced as a window with its title, not as an anonymous filler.
    void aWindowIsAnnouncedAsAWindow()
    {
        Form window;
        window.setCaption(QStringLiteral("Konten bearbeiten"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Konten bearbeiten"));
        Frame inner(&window);
        QCOMPARE(QAccessible::queryAccessibleInterface(&inner)->role(), QAccessible::Grouping);
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "test_accessible_names.moc"
