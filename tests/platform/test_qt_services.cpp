// The production services where they can run headless: the message box's
// German buttons, default button and answers; filters; folders; date patterns.

#include "platform/qt_dialogs.h"
#include "platform/qt_system_services.h"
#include "platform/fonts.h"
#include "platform/vb_keys.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QLabel>
#include <QInputDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace platform;

class TestQtServices : public QObject {
    Q_OBJECT

private slots:
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxAnsweredByKeyboard_data();
    void messageBoxAnsweredByKeyboard();
    void messageBoxShowsItsWholeTitle_data();
    void messageBoxShowsItsWholeTitle();
    void messageBoxTextFitsUnderATitleWiderThanTheScreen();
    void boxStandsOverTheWindowInUse_data();
    void boxStandsOverTheWindowInUse();
    void boxOverABoxStandsClearOfIt_data();
    void boxOverABoxStandsClearOfIt();
    void fileFilter_data();
    void fileFilter();
    void dialogsStartAtHomeWithoutSuggestion();
    void inputBoxWrapsALongPrompt();
    void fileDialogColumnsShowTheirTexts();
    void fourDigitYear_data();
    void fourDigitYear();
    void folders();
    void whichAddressesOpen_data();
    void whichAddressesOpen();
};

// Each row gives a style made of button-set, icon and default-button flags, the German captions
// the box must show, the caption expected as default, the caption to click, and the code msgBox
// must return for that click.
void TestQtServices::messageBoxButtons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    // With a single OK button, OK is both the default and the one pressed, so vbOK comes back.
    QTest::newRow("ok") << int(vbOKOnly) << QStringList{"OK"} << "OK"
                        << "OK" << int(vbOK);
    // No default flag is given here, so the first button, Ja, is expected as default; clicking
    // Nein must still give vbNo.
    QTest::newRow("yes/no") << int(vbYesNo | vbQuestion) << QStringList{"Ja", "Nein"} << "Ja"
                            << "Nein" << int(vbNo);
    // vbDefaultButton2 moves the default to the second button, Nein; clicking the other button
    // shows that the default does not decide the answer.
    QTest::newRow("yes/no, default no") << int(vbYesNo | vbDefaultButton2) << QStringList{"Ja", "Nein"} << "Nein"
                                        << "Ja" << int(vbYes);
    // With three buttons, vbDefaultButton3 makes Abbrechen the default, and clicking it returns
    // vbCancel.
    QTest::newRow("yes/no/cancel, default 3")
        << int(vbYesNoCancel | vbDefaultButton3) << QStringList{"Ja", "Nein", "Abbrechen"} << "Abbrechen"
        << "Abbrechen" << int(vbCancel);
    // The exclamation icon flag is mixed in to show that icon bits change neither the buttons
    // shown nor the default.
    QTest::newRow("ok/cancel") << int(vbOKCancel | vbExclamation) << QStringList{"OK", "Abbrechen"} << "OK"
                               << "OK" << int(vbOK);
}

// msgBox blocks in its own modal loop, so the box is inspected from a zero-delay timer that fires
// inside that loop once the box is the active modal widget; the captured results are compared only
// after msgBox has returned.
void TestQtServices::messageBoxButtons()
{
    QFETCH(int, style);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, press);
    QFETCH(int, answer);
    QStringList seen;
    QString seenDefault, seenTitle;
    // The lambda captures locals by reference; they outlive it because msgBox does not return
    // until this lambda has clicked a button.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        const auto list = box->findChildren<QPushButton*>();
        QPushButton* toPress = nullptr;
        for (QPushButton* b : list) {
            // Captions pass through withoutAccessKeys before they are stored, so the rows can list
            // them as plain German words.
            seen << withoutAccessKeys(b->text());
            // Each caption is checked against the one to press as it is added; if none matches,
            // toPress stays null and the QVERIFY below fails.
            if (seen.back() == press) toPress = b;
        }
        // A box without a default button leaves seenDefault empty, which fails against every row's
        // expected default.
        if (box->defaultButton()) seenDefault = withoutAccessKeys(box->defaultButton()->text());
        QVERIFY(toPress);
        // The click closes the box, and msgBox returns the answer for that button.
        toPress->click();
    });
    QtMessageBox service;
    QCOMPARE(service.msgBox("Frage", style, "Titel"), answer);
    // Both lists are sorted, so only which captions appear is checked, not the order findChildren
    // returns them in.
    seen.sort();
    buttons.sort();
    QCOMPARE(seen, buttons);
    QCOMPARE(seenDefault, defaultButton);
    QCOMPARE(seenTitle, QString("Titel"));
}

// Every box is answered by keyboard alone: a button's letter, with or without Alt,
// Enter for the default button and Escape for the one that cancels.
void TestQtServices::messageBoxAnsweredByKeyboard_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("answer");
    // The modifiers are stored as ints because the columns are int; the test casts them back to
    // Qt::KeyboardModifiers before sending.
    const int alt = int(Qt::AltModifier), none = int(Qt::NoModifier);
    QTest::newRow("J") << int(vbYesNo | vbQuestion) << int(Qt::Key_J) << none << int(vbYes);
    QTest::newRow("N") << int(vbYesNo | vbQuestion) << int(Qt::Key_N) << none << int(vbNo);
    // Alt with a letter must answer the same as the bare letter: here N for Nein in a three-button
    // box.
    QTest::newRow("Alt+N") << int(vbYesNoCancel) << int(Qt::Key_N) << alt << int(vbNo);
    QTest::newRow("A for Abbrechen") << int(vbYesNoCancel) << int(Qt::Key_A) << none << int(vbCancel);
    // Alt+A must still reach Abbrechen when the other button is OK rather than Ja and Nein.
    QTest::newRow("Alt+A beside OK") << int(vbOKCancel) << int(Qt::Key_A) << alt << int(vbCancel);
    // The letters expected for the retry and ignore buttons are W and I; each row checks that the
    // letter maps to its answer code.
    QTest::newRow("W") << int(vbRetryCancel) << int(Qt::Key_W) << none << int(vbRetry);
    QTest::newRow("I") << int(vbAbortRetryIgnore) << int(Qt::Key_I) << none << int(vbIgnore);
    // Enter presses the default button, which vbDefaultButton2 makes Nein.
    QTest::newRow("Enter, default Nein") << int(vbYesNo | vbDefaultButton2) << int(Qt::Key_Return) << none << int(vbNo);
    QTest::newRow("Escape") << int(vbOKCancel) << int(Qt::Key_Escape) << none << int(vbCancel);
    // With a single OK button, Enter must still answer vbOK.
    QTest::newRow("Enter on OK alone") << int(vbOKOnly) << int(Qt::Key_Return) << none << int(vbOK);
}

// A zero-delay timer sends the row's key into the open box; a second timer closes any box still
// open two seconds later, so msgBox returns, and the flag it sets fails the row.
void TestQtServices::messageBoxAnsweredByKeyboard()
{
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, answer);
    // offen is static, so the inner timer lambda can set it without capturing a local of this
    // call; it is reset for every row.
    static bool offen;
    offen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        // Keys only reach the active window, so the box must be active before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The key goes to the focus widget if there is one, otherwise to the box itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A key that does nothing leaves the box open: it is closed, and the row fails.
        QTimer::singleShot(2000, [box = QPointer<QWidget>(box)] {
            // The QPointer is null once the box has been destroyed, so for a row whose key worked
            // this timer does nothing.
            if (!box) return;
            offen = true;
            box->close();
        });
    });
    QtMessageBox service;
    QCOMPARE(service.msgBox("Frage", style, "Titel"), answer);
    // The answer is compared first; a box closed by the fallback timer may still return the
    // expected code, and this flag then reports that the key did nothing.
    QVERIFY2(!offen, "the key did not answer the box");
}

// What `prüfen` finds on a box of the production service once the box has its size.
static QStringList amGezeigtenKasten(const QString& text, int style, const QString& titel,
                                     const std::function<QStringList(QWidget&)>& prüfen)
{
    // This value comes back unchanged when the timer never examined a box, so any caller that
    // expects an empty list fails.
    QStringList gefunden{QStringLiteral("not shown")};
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        // The box must be exposed, not merely shown, before its geometry and title are measured.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::qWait(50); // the box settles its size after its layout
        gefunden = prüfen(*box);
        // reject closes the box, so msgBox returns and the helper can hand back what prüfen found.
        static_cast<QDialog*>(box)->reject();
    });
    QtMessageBox service;
    // The box's answer is not used; the timer has already closed the box by reject.
    service.msgBox(text, style, titel);
    return gefunden;
}

// A short message under a long title: the box is as wide as the title bar needs, so the
// window manager shows the title whole.
void TestQtServices::messageBoxShowsItsWholeTitle_data()
{
    // The rows pair short and long texts with short and long titles; a one-word text under a long
    // title is where the text alone would give the narrowest box.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("titel");
    QTest::newRow("short text") << "Es sind keine Personennamen vorhanden." << "Zelvora-Haushaltsbuch";
    QTest::newRow("a word under the program's name") << "OK?" << "Zelvora-Haushaltsbuch";
    QTest::newRow("a word under a long title") << "OK?" << "Passwort für das Haushaltsbuch";
    // Twelve copies of one sentence give a text far longer than the short title, so a wide box is
    // checked as well.
    QTest::newRow("long text") << QString(QStringLiteral("Ein langer Satz. ").repeated(12)) << "Hinweis";
}

void TestQtServices::messageBoxShowsItsWholeTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, titel);
    // titleCut lists what it finds cut in the box's title; an empty list passes, and the joined
    // list becomes the failure message.
    const QStringList abgeschnitten = amGezeigtenKasten(text, vbOKOnly, titel, [](QWidget& box) { return titleCut(box); });
    QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QLatin1Char('\n'))));
}

// A title wider than any box may be (an error's text put into it) widens the box only as far
// as it can go: the text must stay inside the box.
void TestQtServices::messageBoxTextFitsUnderATitleWiderThanTheScreen()
{
    // The text is an ordinary two-sentence message; only the title is oversized.
    const QString text = QStringLiteral(
        "Leider ist die Datei \"/home/anna/.local/share/Zelvora-Haushaltsbuch/_Beispiel_opt1.dat\" in Ihren Daten "
        "beschädigt. Wenn Sie unten auf \"OK\" klicken wird das Programm beendet.");
    // The long title is repeated twice to make it longer still.
    const QString titel = QStringLiteral("Fehler beim Einlesen der Optionen: Fehler beim Zugriff auf "
                                         "/home/anna/.local/share/Zelvora-Haushaltsbuch/_Beispiel_opt1.dat: Unter "
                                         "diesem Namen liegt keine gewöhnliche Datei.")
                              .repeated(2);
    const QStringList fehler = amGezeigtenKasten(text, vbOKOnly | vbExclamation, titel, [](QWidget& box) {
        // clippedTexts gives the texts in the box that do not fit; two more findings are added
        // below, one for the message label and one for the box's left edge.
        QStringList gefunden = clippedTexts(box);
        // The message label is found by its object name, qt_msgbox_label.
        const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // The label's geometry is in box coordinates, so it is checked against box.rect(), which
        // starts at 0,0, and not against the box's position on the desktop.
        if (!box.rect().contains(label->geometry())) gefunden << QStringLiteral("the text runs past the box");
        // box.x() is a desktop position, so it is compared with the left edge of the screen's
        // available geometry.
        if (box.x() < box.screen()->availableGeometry().left()) gefunden << QStringLiteral("the box leaves the screen");
        return gefunden;
    });
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// A box stands over the window the user works in when it opens, and takes the keyboard:
// the active window, or while none is (one has just closed, the system has not yet
// activated the next) the window that was active last.
void TestQtServices::boxStandsOverTheWindowInUse_data()
{
    // false keeps the main window active when the box opens; true clears the active window first,
    // so the box must find the window that was active last.
    QTest::addColumn<bool>("zwischenFenstern");
    QTest::newRow("a window active") << false;
    QTest::newRow("between two windows") << true;
}

void TestQtServices::boxStandsOverTheWindowInUse()
{
    QFETCH(bool, zwischenFenstern);
    QWidget haupt;
    haupt.setWindowTitle(QStringLiteral("Haushaltsbuch"));
    haupt.resize(600, 400);
    // A second top-level window is shown first, so the box has two windows it could stand over and
    // must pick haupt.
    QWidget import;
    import.setWindowTitle(QStringLiteral("Import"));
    import.resize(300, 200);
    import.show();
    // haupt is shown after the other window and then made active, which makes it the window in
    // use.
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    // The wait confirms haupt really became active before the box opens.
    QVERIFY(QTest::qWaitForWindowActive(&haupt));
    // After this, no window is active, while haupt is still the one that was active last.
    if (zwischenFenstern) QApplication::setActiveWindow(nullptr);
    QWidget* über = nullptr;
    bool aktiv = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The box's parent widget is taken as the window it stands over.
        über = box->parentWidget();
        // qWaitForWindowActive returns false when its timeout runs out, so aktiv records whether
        // the box took the keyboard.
        aktiv = QTest::qWaitForWindowActive(box);
        box->reject();
    });
    // A temporary service is enough: msgBox takes only text, style and title, so it chooses the
    // parent by itself.
    QtMessageBox().msgBox(QStringLiteral("Dies war die letzte Zeile der importierten Datei."), vbExclamation,
                          QStringLiteral("Import"));
    QCOMPARE(über, &haupt);
    QVERIFY(aktiv);
}

// A box opened while another box is open (by a timer, say) stands clear of it, so
// no row of the box beneath shows beside the new box's own buttons; each box is
// answered on its own, the one on top first.
void TestQtServices::boxOverABoxStandsClearOfIt_data()
{
    // beneath is opened first and onTop while it is still open; longText, when set, replaces the
    // lower box's text to make that box wider.
    QTest::addColumn<int>("beneath");
    QTest::addColumn<int>("onTop");
    QTest::addColumn<QString>("longText");
    const QString lang = QStringLiteral("Eine längere Frage, die ihre Box breiter macht als die Box darüber?");
    QTest::newRow("OK over Ja/Nein/Abbrechen")
        << int(vbYesNoCancel | vbQuestion) << int(vbOKOnly | vbExclamation) << lang;
    // The upper box defaults to Nein, so Enter gives different answers to the two boxes.
    QTest::newRow("Ja/Nein over Ja/Nein") << int(vbYesNo) << int(vbYesNo | vbDefaultButton2) << QString();
    QTest::newRow("Ja/Nein/Abbrechen over OK") << int(vbOKOnly) << int(vbYesNoCancel) << QString();
    QTest::newRow("OK over OK, long") << int(vbOKOnly | vbCritical) << int(vbOKOnly) << lang;
}

void TestQtServices::boxOverABoxStandsClearOfIt()
{
    QFETCH(int, beneath);
    QFETCH(int, onTop);
    QFETCH(QString, longText);
    QtMessageBox service;
    // Enter on the box on top; a box still open later is closed, and the row fails.
    const auto answerByEnter = [] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        QTimer::singleShot(2000, [box = QPointer<QWidget>(box)] {
            if (box) box->close();
        });
    };
    QRect lower, upper;
    int upperAnswer = 0;
    QPointer<QWidget> first;
    // This timer runs inside the lower box's modal loop: it records the lower box, then opens the
    // upper box from within that loop, so the upper box is nested over it.
    QTimer::singleShot(0, [&] {
        first = QApplication::activeModalWidget();
        // frameGeometry includes the window frame, so title bars count in the overlap check.
        if (first) lower = first->frameGeometry();
        // This inner timer runs inside the upper box's loop; it records the upper frame only when
        // a new modal widget has appeared, leaving upper invalid otherwise, and then answers the
        // upper box.
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget() != first) upper = QApplication::activeModalWidget()->frameGeometry();
            answerByEnter();
        });
        // upperAnswer is set when the upper box's loop ends; only then does answerByEnter run
        // again, now reaching the lower box.
        upperAnswer = service.msgBox(QStringLiteral("Obere Meldung"), onTop, QStringLiteral("Oben"));
        answerByEnter();
    });
    const int lowerAnswer =
        service.msgBox(longText.isEmpty() ? QStringLiteral("Untere Frage") : longText, beneath, QStringLiteral("Unten"));
    // An invalid rectangle means one box was never seen, which fails before the overlap check.
    QVERIFY(upper.isValid() && lower.isValid());
    QVERIFY2(!upper.intersects(lower), qPrintable(QStringLiteral("box on top %1,%2 %3x%4 over %5,%6 %7x%8")
                                                       .arg(upper.x())
                                                       .arg(upper.y())
                                                       .arg(upper.width())
                                                       .arg(upper.height())
                                                       .arg(lower.x())
                                                       .arg(lower.y())
                                                       .arg(lower.width())
                                                       .arg(lower.height())));
    // The upper box must also stay inside the primary screen's available area, so moving it clear
    // of the lower box cannot push it off screen.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(upper));
    // Expected answers to Enter: a Nein default gives vbNo, a lone OK gives vbOK, and otherwise
    // the first button, Ja, gives vbYes; for "Ja/Nein over Ja/Nein" onTop has vbDefaultButton2, so
    // vbNo.
    QCOMPARE(upperAnswer, (onTop & vbDefaultButton2) ? int(vbNo) : (onTop & msgBoxButtons) == vbOKOnly ? int(vbOK) : int(vbYes));
    // None of the lower styles sets a default flag, so Enter gives vbOK for a lone OK and vbYes
    // otherwise.
    QCOMPARE(lowerAnswer, (beneath & msgBoxButtons) == vbOKOnly ? int(vbOK) : int(vbYes));
}

// Each row turns a filter in the pipe-separated form (name, then patterns, as repeated pairs) into
// the Qt form "name (patterns)", with entries joined by ";;".
void TestQtServices::fileFilter_data()
{
    QTest::addColumn<QString>("vb");
    QTest::addColumn<QString>("qt");
    QTest::newRow("pairs") << "Textdateien|*.txt|Alle Dateien|*.*"
                           << "Textdateien (*.txt);;Alle Dateien (*.*)";
    // A name that already shows its patterns in parentheses is kept as it is, without a second
    // pair of parentheses.
    QTest::newRow("patterns in name") << "CSV (*.csv)|*.csv"
                                      << "CSV (*.csv)";
    // Semicolons between patterns become spaces inside the parentheses.
    QTest::newRow("several patterns") << "Daten|*.dat;*.txt"
                                      << "Daten (*.dat *.txt)";
    // A string without a pipe is taken as a filter already in Qt form and passed through
    // unchanged.
    QTest::newRow("qt already") << "Bilder (*.png)"
                                << "Bilder (*.png)";
}

void TestQtServices::fileFilter()
{
    QFETCH(QString, vb);
    QFETCH(QString, qt);
    QCOMPARE(qtFileFilter(vb), qt);
}

void TestQtServices::dialogsStartAtHomeWithoutSuggestion()
{
    // Empty and whitespace-only suggestions both fall back to the home folder; a real path, even
    // one naming a file, comes back unchanged.
    QCOMPARE(dialogStartFolder(QString()), QDir::homePath());
    QCOMPARE(dialogStartFolder(QStringLiteral("  ")), QDir::homePath());
    QCOMPARE(dialogStartFolder(QStringLiteral("/daten/konto.csv")), QStringLiteral("/daten/konto.csv"));
}

// A prompt of three sentences wraps within a box of ordinary width instead of
// stretching it into one line across the screen.
void TestQtServices::inputBoxWrapsALongPrompt()
{
    const QString frage = QStringLiteral(
        "Die Daten aus der Importdatei werden in ein neues Haushaltsbuch gespeichert. Bitte geben Sie einen "
        "aussagekräftigen Namen für das neue Haushaltsbuch an. Oder geben Sie ein X ein, wenn Sie in das aktuelle "
        "Haushaltsbuch importieren wollen.");
    int breite = 0;
    bool umbrochen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        breite = dialog->width();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == frage) umbrochen = label->wordWrap() && label->height() > 2 * label->fontMetrics().height();
        dialog->reject();
    });
    QtMessageBox service;
    // The dialog is rejected, so inputBox returns an empty string.
    QCOMPARE(service.inputBox(frage, QStringLiteral("Neues Haushaltsbuch"), QString()), QString());
    // A width of zero means the timer never saw the dialog; 500 is the limit this test sets for a
    // box of ordinary width.
    QVERIFY2(breite > 0 && breite <= 500, qPrintable(QString::number(breite)));
    QVERIFY(umbrochen);
}

// The detail list of the file dialogs shows size, type and date whole, in German.
void TestQtServices::fileDialogColumnsShowTheirTexts()
{
    // The translations are installed before the dialog opens, so its headers and type texts are
    // built in German.
    installGermanQtTranslations();
    QTemporaryDir ordner;
    // The folder holds one subfolder and one file of 123456 bytes, giving two rows whose size,
    // type and date columns carry different texts.
    QDir(ordner.path()).mkdir(QStringLiteral("Kontoauszüge"));
    QFile datei(ordner.filePath(QStringLiteral("umsaetze.csv")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(123456, 'x'));
    datei.close();
    QStringList abgeschnitten;
    bool geprüft = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QTreeView* liste = dialog->findChild<QTreeView*>();
        QVERIFY(liste);
        // The model fills the list asynchronously; the wait ends once both entries are listed, or
        // fails after five seconds.
        QVERIFY(QTest::qWaitFor([&] { return liste->model()->rowCount(liste->rootIndex()) == 2; }, 5000));
        QTest::qWait(200); // sizes and types come in after the names
        QHeaderView* kopf = liste->header();
        // Column 0, the names, is skipped; only the detail columns are measured.
        for (int spalte = 1; spalte < kopf->count(); ++spalte) {
            if (kopf->isSectionHidden(spalte)) continue;
            const QString titel = liste->model()->headerData(spalte, Qt::Horizontal).toString();
            // A text needs its width and the item's margins of three pixels each side.
            int braucht = kopf->fontMetrics().horizontalAdvance(titel)
                + 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
            for (int zeile = 0; zeile < liste->model()->rowCount(liste->rootIndex()); ++zeile) {
                const QString text = liste->model()->index(zeile, spalte, liste->rootIndex()).data().toString();
                braucht = std::max(braucht, liste->fontMetrics().horizontalAdvance(text) + 6);
            }
            // Each column that is too narrow is recorded as "title: size < need".
            if (kopf->sectionSize(spalte) < braucht)
                abgeschnitten << QStringLiteral("%1: %2 < %3").arg(titel).arg(kopf->sectionSize(spalte)).arg(braucht);
        }
        // geprüft shows the checks ran; without it, an empty abgeschnitten could only mean the
        // timer never reached the list.
        geprüft = true;
        dialog->reject();
    });
    QtFileDialogs dialoge;
    // The pipe filter goes through the same service; the rejected dialog returns an empty name.
    QCOMPARE(dialoge.openFile(QStringLiteral("Datei wählen"), ordner.path(), QStringLiteral("Alle Dateien|*.*")),
             QString());
    QVERIFY(geprüft);
    QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(u'\n')));
}

// Only a two-digit year, yy, is widened to yyyy; a pattern that already has yyyy is left alone,
// and the day and month parts keep their form and order.
void TestQtServices::fourDigitYear_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("german") << "dd.MM.yy"
                            << "dd.MM.yyyy";
    QTest::newRow("already") << "dd.MM.yyyy"
                             << "dd.MM.yyyy";
    QTest::newRow("us") << "M/d/yy"
                        << "M/d/yyyy";
}

void TestQtServices::fourDigitYear()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(withFourDigitYear(pattern), expected);
}

void TestQtServices::folders()
{
    QtSpecialFolders folders;
    const QString program = QCoreApplication::applicationDirPath();
    QCOMPARE(folders.programFolder(), program);
    QCOMPARE(folders.folder(ProgramFiles), QStringLiteral("/usr"));
    QCOMPARE(folders.systemFolder(), QString("/usr/bin"));
    // AppData depends on the user's environment, so the test only checks that it is not empty.
    QVERIFY(!folders.folder(AppData).isEmpty());
    // A folder number the service does not know gives an empty string.
    QVERIFY(folders.folder(12345).isEmpty());
    QtShell shell;
    QVERIFY(!shell.openUrl("file:///etc/passwd")); // only web pages are opened
}

// Each row says whether mayOpenUrl allows the address when it comes from fetched content and when
// it is one of the program's own addresses: fetched content opens only http and https with a host,
// and the program's own addresses add mailto with a recipient.
void TestQtServices::whichAddressesOpen_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("fromFetchedContent");
    QTest::addColumn<bool>("asProgramAddress");
    QTest::newRow("web page") << "https://www.zelvora-haushaltsbuch.de/faq" << true << true;
    QTest::newRow("plain http") << "http://example.org" << true << true;
    // The scheme is matched without regard to case.
    QTest::newRow("scheme in capitals") << "HTTPS://example.org" << true << true;
    QTest::newRow("e-mail") << "mailto:support@zelvora-haushaltsbuch.de" << false << true;
    QTest::newRow("e-mail without address") << "mailto:" << false << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false << false;
    QTest::newRow("script") << "javascript:alert(1)" << false << false;
    // https with an empty host is refused in both cases, even though the scheme alone would be
    // allowed.
    QTest::newRow("web page without host") << "https:///etc/passwd" << false << false;
    // Without a scheme nothing opens, even though the text looks like a web address.
    QTest::newRow("no scheme") << "www.example.org" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestQtServices::whichAddressesOpen()
{
    QFETCH(QString, url);
    QFETCH(bool, fromFetchedContent);
    QFETCH(bool, asProgramAddress);
    QCOMPARE(mayOpenUrl(url, UrlOrigin::FetchedContent), fromFetchedContent);
    QCOMPARE(mayOpenUrl(url, UrlOrigin::ProgramAddress), asProgramAddress);
}

// QTEST_MAIN creates the QApplication the widget tests need and runs each slot, once per data row
// where there is one.
QTEST_MAIN(TestQtServices)
#include "test_qt_services.moc"
