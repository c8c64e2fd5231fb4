// Commands on the entry tabs: new booking with its question, the context-menu
// entries, the extra-field switch, help, the "E" buttons, the status line's
// slide and the follow-up after the options were stored.

#include "common/hint_flags.h"
#include "common/settings_file.h"
#include "main_window/main_window_operations.h"
#include "lists/category_window.h"
#include "startup/options_window.h"
#include "entry_window_fixture.h"

#include <QtTest>

// init builds a fresh EntryWindow dated 15.06.2024 for each test. f() is its form. fakes() records
// message boxes, sounds, help calls, modal dialogs and sleeps, and queues the answers a box will
// give.
class EntryCommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EntryWindow> w;
    Form1& f() { return *w->f; }
    FakeServices& fakes() { return w->buch->fakes; }

    // Tab index 0, 1 and 2 (expense, income, transfer) maps to that tab's new-booking button. Any
    // other index falls to the transfer button.
    platform::SoftButton& neuKnopf(int k) { return *(k == 0 ? f().vbu12 : k == 1 ? f().vbu17 : f().vbu22); }
    // Uses the same tab mapping as neuKnopf, but for the save buttons. Their caption tells save
    // mode (speichern) from overwrite mode (überschreiben).
    platform::SoftButton& speicherKnopf(int k) { return *(k == 0 ? f().vbu10 : k == 1 ? f().vbu15 : f().vbu20); }

    // Record 1 an expense origin, 2 an income, 3 a transfer, all in the month shown.
    void dreiBuchungen()
    {
        // All three dates are in June 2024, so with the window dated 15.06.2024 each record
        // appears in the grid.
        Buchungssatz ausgabe = buchung(Ausgabe, QDate(2024, 6, 3))
                                   .kategorie(QStringLiteral("Miete"))
                                   .konto1(QStringLiteral("Bargeld"))
                                   .cent(50000);
        // Link 1 with mode 1 and a stored last booking of 03.08.2024 make record 1 an origin. The
        // template test relies on its keyword.
        ausgabe.wiederkehr = 1;
        ausgabe.wiederkehrmodus = 1;
        ausgabe.letztebuchung = QStringLiteral("03.08.2024");
        ausgabe.stichwort = QStringLiteral("Wohnung");
        buchungsdatei::anhängen(w->pfad(), ausgabe);
        buchungsdatei::anhängen(w->pfad(),
                                buchung(Einnahme, QDate(2024, 6, 4))
                                    .kategorie(QStringLiteral("Gehalt"))
                                    .konto1(QStringLiteral("Girokonto"))
                                    .cent(200000));
        Buchungssatz transfer = buchung(Transfer, QDate(2024, 6, 5)).konto1(QStringLiteral("Girokonto")).cent(1000);
        // The second account is set directly because the builder chain sets only the first.
        transfer.konto2 = QStringLiteral("Bargeld");
        buchungsdatei::anhängen(w->pfad(), transfer);
        // The grid is refilled so the three new records become rows that zeileWählen can find.
        f().tabellefüllen();
    }
    // Switches to the overview and makes current the row whose column 1 holds the number, scanning
    // from row 1. If no row matches, as with number 0, the current row stays as it was.
    void zeileWählen(qint64 nummer)
    {
        f().kartei.setTab(0);
        for (int zeile = 1; zeile < f().tab1.Rows(); ++zeile)
            if (f().tab1.TextMatrix(zeile, 1) == QString::number(nummer)) f().tab1.setRow(zeile);
    }

private slots:
    void init()
    {
        w.reset();
        w = std::make_unique<EntryWindow>(QDate(2024, 6, 15));
    }
    void cleanup() { w.reset(); }

    void newBookingAsksBeforeDroppingInput_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::newRow("expense") << 0 << "Neue Ausgabe"
                                 << "Achtung: Die eingegebene Ausgabe wurde noch nicht gespeichert.\r\n\r\nMöchten Sie "
                                    "trotzdem neue Daten eingeben (klicken Sie auf 'Nein' und dann auf 'Ausgabe "
                                    "speichern', um die eingegeben Daten zu speichern)?";
        QTest::newRow("income") << 1 << "Neue Einnahme"
                                << "Achtung: Die eingegebene Einnahme wurde noch nicht gespeichert.\r\n\r\nMöchten Sie "
                                   "trotzdem neue Daten eingeben (klicken Sie auf 'Nein' und dann auf 'Einnahme "
                                   "speichern', um die eingegeben Daten zu speichern)?";
        // On the transfer tab an amount alone counts as input.
        QTest::newRow("transfer")
            << 2 << "Neuer Transfer"
            << "Achtung: Der eingegebene Transfer wurde noch nicht gespeichert.\r\n\r\nMöchten Sie "
               "trotzdem neue Daten eingeben (klicken Sie auf 'Nein' und dann auf 'Transfer "
               "speichern', um die eingegeben Daten zu speichern)?";
    }
    void newBookingAsksBeforeDroppingInput()
    {
        QFETCH(int, tab);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        // On kartei, tab 0 is the overview, so entry tab k sits at index k + 1.
        f().kartei.setTab(tab + 1);
        // The transfer tab has no category combo. Its account and amount alone count as input.
        if (tab < 2) w->wählen(f().kategoriecombo[tab], tab == 0 ? QStringLiteral("Miete") : QStringLiteral("Gehalt"));
        w->wählen(f().kontocombo[tab], QStringLiteral("Bargeld"));
        f().Text3[tab].setText(QStringLiteral("12,00"));
        f().Text10[tab].setText(QStringLiteral("Notiz"));

        // The first answer is No. The question is asked once, and the note and chosen account stay
        // as typed.
        fakes().messageBox.setNextAnswer(platform::vbNo);
        neuKnopf(tab).Click();
        QCOMPARE(fakes().messageBox.shown.size(), 1);
        QCOMPARE(fakes().messageBox.shown[0].title, titel);
        QCOMPARE(fakes().messageBox.shown[0].prompt, text);
        QCOMPARE(fakes().messageBox.shown[0].style, platform::vbYesNo | platform::vbQuestion);
        QCOMPARE(f().Text10[tab].Text(), QStringLiteral("Notiz"));
        QCOMPARE(f().Text6[tab].Text(), QStringLiteral("Bargeld"));

        // With Yes, the form resets. The note is cleared, the amount becomes zustand().nullbetrag,
        // and the account goes back to the standard account with Combo6 at index 1.
        fakes().messageBox.setNextAnswer(platform::vbYes);
        neuKnopf(tab).Click();
        QCOMPARE(fakes().messageBox.shown.size(), 2);
        QCOMPARE(f().Text10[tab].Text(), QString());
        QCOMPARE(f().Text3[tab].Text(), zustand().nullbetrag);
        if (tab < 2) QCOMPARE(f().Text5[tab].Text(), QString());
        QCOMPARE(f().Text6[tab].Text(), QStringLiteral("Girokonto")); // the standard account
        QCOMPARE(f().Combo6[tab].ListIndex(), 1);

        // Empty now: no question.
        neuKnopf(tab).Click();
        QCOMPARE(fakes().messageBox.shown.size(), 2);
    }

    void newBookingOnALoadedBookingAsksNothing()
    {
        dreiBuchungen();
        zeileWählen(1);
        // Opening the expense tab loads the selected row. The overwrite caption confirms record 1
        // is being edited.
        f().kartei.setTab(1);
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe überschreiben"));
        // A loaded booking is not unsaved input, so no question is asked. The form returns to save
        // mode, the delete button is disabled, and no record remains loaded.
        f().vbu12_Click();
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe speichern"));
        QVERIFY(!f().vbu11->isEnabled());
        QCOMPARE(f().bearbeiteterDatensatz[0], qint64(0));
        QCOMPARE(f().Check1[0].Value(), 0);
        QCOMPARE(f().stichwortcombo[0].Text(), QString());
    }

    void accountPreset_data()
    {
        QTest::addColumn<int>("letzteskonto");
        QTest::addColumn<QString>("tabkonto");
        QTest::addColumn<QString>("kontovorauswahl");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("last account") << 1 << "Bargeld"
                                      << "0Girokonto"
                                      << "Bargeld";
        QTest::newRow("nothing saved yet") << 1 << ""
                                           << "0Girokonto"
                                           << "Girokonto";
        QTest::newRow("standard account") << 0 << "Bargeld"
                                          << "0Girokonto"
                                          << "Girokonto";
        // Sparbuch is not among the accounts, so the rows show the field left empty instead of
        // falling back to something else.
        QTest::newRow("standard account not in the list") << 0 << ""
                                                          << "0Sparbuch"
                                                          << "";
    }
    void accountPreset()
    {
        QFETCH(int, letzteskonto);
        QFETCH(QString, tabkonto);
        QFETCH(QString, kontovorauswahl);
        QFETCH(QString, erwartet);
        // With letzteskonto 1, the tab's remembered account is used unless it is empty. Otherwise
        // the standard account from kontovorauswahl is used.
        zustand().letzteskonto = letzteskonto;
        zustand().kontovorauswahl = kontovorauswahl;
        f().tabkonto[1] = tabkonto;
        f().kartei.setTab(2);
        // Index 2 is the income tab, and vbu17 is its new button, so the preset is read from
        // tabkonto[1].
        f().vbu17_Click();
        QCOMPARE(f().Text6[1].Text(), erwartet);
        QCOMPARE(f().kontocombo[1].Text(), erwartet);
    }

    void contextMenuNewEntriesLeaveTheAccountEmpty_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("Neue Ausgabe") << 0;
        QTest::newRow("Neue Einnahme") << 1;
        QTest::newRow("Neuer Transfer") << 2;
    }
    void contextMenuNewEntriesLeaveTheAccountEmpty()
    {
        QFETCH(int, tab);
        dreiBuchungen();
        // The same-type row is loaded first when the tab opens. The menu entry must still leave a
        // fresh form with an empty account, not the preset of the new button.
        zeileWählen(tab + 1); // a row of the same type: opening the tab loads it first
        platform::MenuItem* einträge[3] = {&f().mnuausgabe, &f().mnueinnahme, &f().mnutransfer};
        einträge[tab]->Click();
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QCOMPARE(f().kartei.Tab(), tab + 1);
        QCOMPARE(speicherKnopf(tab).Caption(),
                 tab == 0       ? QStringLiteral("Ausgabe speichern")
                     : tab == 1 ? QStringLiteral("Einnahme speichern")
                                : QStringLiteral("Transfer speichern"));
        QCOMPARE(f().bearbeiteterDatensatz[tab], qint64(0));
        QCOMPARE(f().Text6[tab].Text(), QString());
        QCOMPARE(f().Text3[tab].Text(), zustand().nullbetrag);
    }

    void editOpensTheRowsTab_data()
    {
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<int>("tab");
        QTest::newRow("expense") << qint64(1) << 1;
        QTest::newRow("income") << qint64(2) << 2;
        QTest::newRow("transfer") << qint64(3) << 3;
        QTest::newRow("empty row") << qint64(0) << 0;
    }
    void editOpensTheRowsTab()
    {
        QFETCH(qint64, nummer);
        QFETCH(int, tab);
        dreiBuchungen();
        // Each kind opens its own tab: expense 1, income 2, transfer 3. Without a matching row,
        // the command stays on the overview.
        zeileWählen(nummer); // 0: the empty row after the bookings stays current
        f().mnubearbeiten.Click();
        QCOMPARE(f().kartei.Tab(), tab);
        if (tab > 0) {
            // On a kind's tab, the record is loaded for editing under its own number, shown by the
            // overwrite caption.
            QVERIFY(speicherKnopf(tab - 1).Caption().endsWith(QStringLiteral(" überschreiben")));
            QCOMPARE(f().bearbeiteterDatensatz[tab - 1], nummer);
        }
        QCOMPARE(f().mnubearbeiten.action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    }

    // A recurring booking used as a template is saved as a new single booking.
    void templateBecomesANewBooking()
    {
        dreiBuchungen();
        zeileWählen(1);
        f().mnuvorlage.Click();
        // The template loads into the expense tab in save mode. Delete is disabled and grey,
        // recurrence is off, the scroll is at 0 and Combo6 is at 1.
        QCOMPARE(f().kartei.Tab(), 1);
        QCOMPARE(f().vbu10->Caption(), QStringLiteral("Ausgabe speichern"));
        QVERIFY(!f().vbu11->isEnabled());
        QCOMPARE(f().vbu11->ForeColor(), 0x808080);
        QCOMPARE(f().Check1[0].Value(), 0);
        QCOMPARE(f().HScroll1[0].Value(), 0);
        QCOMPARE(f().Combo6[0].ListIndex(), 1);
        // The label shows the origin's own date 03.06.2024, not the stored last booking
        // 03.08.2024.
        QVERIFY(f().Label1[0].Caption().endsWith(QStringLiteral("Letzte Buchung: 03.06.2024")));
        // The grid pads the category, hence the trim.
        QCOMPARE(f().Text5[0].Text().trimmed(), QStringLiteral("Miete")); // as the grid shows it
        QCOMPARE(f().stichwortcombo[0].Text(), QStringLiteral("Wohnung"));

        // Saving appends a fourth record instead of overwriting record 1, and the copy is a single
        // booking with link 0.
        f().vbu10_Click();
        QCOMPARE(buchungsdatei::anzahl(w->pfad()), qint64(4));
        const Buchungssatz kopie = buchungsdatei::lesen(w->pfad(), 4);
        QCOMPARE(kopie.kategorie.text(), QStringLiteral("Miete"));
        QCOMPARE(kopie.wiederkehr, qint16(0));
        QCOMPARE(buchungsdatei::lesen(w->pfad(), 1).wiederkehr, qint16(1)); // the original untouched
    }

    void extraFieldsSwitch()
    {
        // With sounds on, one click plays a sound. The pause of 300 after it is asserted below.
        zustand().sounds = 1;
        platform::SoftButton& knopf = *f().vbu18;
        knopf.setCaption(QStringLiteral("Zusatzfelder einblenden"));
        f().Picture12[1].setVisible(false);
        knopf.Click();
        QCOMPARE(knopf.Caption(), QStringLiteral("Zusatzfelder ausblenden"));
        QVERIFY(f().Picture12[1].Visible());
        QCOMPARE(knopf.toolTip(), QString());
        QCOMPARE(zustand().zusatzfeldereinblenden[2], 1);
        // The flag is cleared in memory and then read back from the options file. Getting 1 again
        // proves the click wrote it to the file.
        zustand().zusatzfeldereinblenden[2] = 0;
        QVERIFY(optionenEinlesen(optionsdateiPfad()));
        QCOMPARE(zustand().zusatzfeldereinblenden[2], 1); // stored
        QCOMPARE(fakes().sound.played.size(), 1);
        // The sound must end with 14.WAV and is played without waiting. The pause is taken through
        // the process fake.
        QVERIFY(fakes().sound.played[0].path.endsWith(QStringLiteral("14.WAV")));
        QVERIFY(!fakes().sound.played[0].wait);
        QCOMPARE(fakes().process.sleeps, QList<int>{300});

        // Sounds off: the click plays nothing new but still sleeps 300. Hiding restores the
        // explanatory tooltip and stores 0.
        zustand().sounds = 0;
        knopf.Click();
        QCOMPARE(knopf.Caption(), QStringLiteral("Zusatzfelder einblenden"));
        QVERIFY(!f().Picture12[1].Visible());
        QVERIFY(knopf.toolTip().startsWith(QStringLiteral("Möchten Sie Ihre Daten detaillierter auswerten")));
        QVERIFY(optionenEinlesen(optionsdateiPfad()));
        QCOMPARE(zustand().zusatzfeldereinblenden[2], 0);
        QCOMPARE(fakes().sound.played.size(), 1); // no sound without the option, the pause all the same
        QCOMPARE(fakes().process.sleeps, (QList<int>{300, 300}));
    }

    void helpButtons()
    {
        // The three help buttons must open help contexts 80, 83 and 79, in click order.
        f().VBU14->Click();
        f().vbu19->Click();
        f().vbu24->Click();
        QCOMPARE(fakes().help.shown.size(), 3);
        QCOMPARE(fakes().help.shown[0].context, 80);
        QCOMPARE(fakes().help.shown[1].context, 83);
        QCOMPARE(fakes().help.shown[2].context, 79);
    }

    void fieldsButtonOpensTheOptionsHighlighted()
    {
        int intervall = -1;
        // The handler runs while Form5 is shown modally. It records Timer1's interval and closes
        // the dialog through its button.
        fakes().modal.onModal<Form5>([&](Form5& optionen) {
            intervall = optionen.Timer1.Interval();
            optionen.VBUSoftButton5_Click();
        });
        f().VBUSoftButton11[2].Click();
        QCOMPARE(fakes().modal.shown, QStringList{QStringLiteral("Form5")});
        QCOMPARE(intervall, 350);
    }

    void categoryButtonSwitchesItsHintOff()
    {
        // The hint flag is cleared and saved first, so the file starts at 0 and the later reload
        // can show the button's effect.
        zustand().tippnichtmehr[6] = 0;
        tipps_speichern();
        int reiter = -1;
        // The category window must open on its income tab, and it is closed from inside the modal
        // handler.
        fakes().modal.onModal<Form2>([&](Form2& kategorien) {
            reiter = kategorien.kartei.Tab();
            kategorien.VBUSoftButton3_Click();
        });
        f().vbu45[1].Click();
        QCOMPARE(reiter, 1); // the income categories
        QCOMPARE(zustand().tippnichtmehr[6], 1);
        // Clearing in memory and reloading the hints gives 1 again, so the flag was written at
        // once.
        zustand().tippnichtmehr[6] = 0;
        tippsLaden();
        QCOMPARE(zustand().tippnichtmehr[6], 1); // stored at once
        QCOMPARE(f().vbu45[1].toolTip(), QStringLiteral("Einstellungen: Kategorien"));
    }

    void extraFieldBoxesSelectAllOnFocus()
    {
        f().Text11[0].setText(QStringLiteral("Empfänger X"));
        // The text is 11 characters long, so selecting all gives start 0 and length 11.
        f().Text11_GotFocus(0);
        QCOMPARE(f().Text11[0].SelStart(), 0);
        QCOMPARE(f().Text11[0].SelLength(), 11);
    }

    // From 11355 twips with the extra-field panel at 360, 22 ticks bring it to 355.
    void statusLineSlidesIn()
    {
        // A nonzero interval means the timer is running. The slide is over once a tick sets it to
        // 0.
        f().Timer5.setInterval(1);
        // On the overview a tick moves nothing and the timer keeps running.
        f().kartei.setTab(0);
        f().Text8[1].setLeft(11355);
        // The overview tab leaves the panel in place and the timer unchanged.
        f().Timer5_Timer();
        QCOMPARE(f().Text8[1].Left(), 11355);
        QCOMPARE(f().Timer5.Interval(), 1);

        f().kartei.setTab(2);
        f().Picture12[1].setLeft(360);
        f().Text8[1].setLeft(11355);
        int ticks = 0;
        // The loop stops after 100 ticks, so a timer that never stops fails the count instead of
        // hanging. From 11355 to 355 in 22 ticks is 500 twips per tick.
        while (f().Timer5.Interval() != 0 && ticks < 100) {
            f().Timer5_Timer();
            ++ticks;
        }
        QCOMPARE(ticks, 22);
        QCOMPARE(f().Text8[1].Left(), 355);
    }

    void afterStoredOptionsALoadedBookingBecomesNew_data()
    {
        QTest::addColumn<qint64>("nummer");
        QTest::newRow("expense") << qint64(1);
        QTest::newRow("income") << qint64(2);
        QTest::newRow("transfer") << qint64(3);
    }
    void afterStoredOptionsALoadedBookingBecomesNew()
    {
        QFETCH(qint64, nummer);
        // Record numbers 1, 2 and 3 are loaded into tab indexes 0, 1 and 2.
        const int k = int(nummer) - 1;
        dreiBuchungen();
        QVERIFY(w->öffnen(nummer, k));
        QVERIFY(speicherKnopf(k).Caption().endsWith(QStringLiteral(" überschreiben")));
        zustand().zusatzfeldaktiv[4] = 0; // the person field switched off
        // After the options change, the loaded booking becomes a new one without a question. The
        // amount resets, and the person combo is hidden to follow the switched-off field.
        hauptfenster::eingabeseitenNachOptionen();
        QVERIFY(fakes().messageBox.shown.isEmpty());
        QVERIFY(speicherKnopf(k).Caption().endsWith(QStringLiteral(" speichern")));
        QCOMPARE(f().bearbeiteterDatensatz[k], qint64(0));
        QCOMPARE(f().Text3[k].Text(), zustand().nullbetrag);
        QVERIFY(!f().personcombo[k].Visible());
    }
};

QTEST_MAIN(EntryCommandsTest)
#include "test_entry_commands.moc"
