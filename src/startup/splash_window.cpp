/*
 * Builds the borderless splash window and runs its two roles. At start, the load handler reads the
 * start book through startdatenLesen and settles a refused start book with boxes before it reports
 * read errors. The timers then hand over to the main window. In the info box, the visible OK
 * button blocks both the reading and the hand-over. A letter-by-letter reveal over the 25 cells
 * runs on Timer1 and chains through four slogans, with its progress kept in one static Effekt that
 * lasts across loads.
 */
#include "startup/splash_window.h"

#include "common/restore_start.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"
#include "startup/book_list_window.h"
#include "startup/data_folder.h"
#include "startup/main_window_rules.h"
#include "startup/missing_file_dialog.h"
#include "startup/splash_reading.h"

#include <QStringList>

using namespace platform;

namespace {

// Shown in the picture, and also the text of the design layout and of the three-second replay.
const QString produktname = QStringLiteral("Zelvora-Haushaltsbuch");
const QString startbuchTitel = QStringLiteral("Haushaltsbuch öffnen");

// Character position (1-based) revealed at each step; every position once.
constexpr int enthüllungsfolge[Form18::zellen] = {3,  22, 15, 18, 2,  6, 24, 1, 13, 11, 17, 21, 16,
                                                  10, 23, 14, 8,  25, 9, 5,  4, 7,  20, 12, 19};

// Pads on the left with spaces to 25 characters so the text ends in the last cell: the
// 20-character fourth slogan gets 5 spaces, and text of 25 or more characters gets none and is not
// cut.
QString rechtsbündig(const QString& text)
{
    return QString(Form18::zellen - std::min<qsizetype>(Form18::zellen, text.size()), QLatin1Char(' ')) + text;
}

// The explanation handed to dateifehler53 when reading reports error 53.
QString dateifehlerText()
{
    return QStringLiteral(
        "Die obengenannte Datei konnte nicht gefunden werden oder ist beschädigt (durch Löschung, Absturz o. ä.). "
        "Eine der drei nachfolgend aufgeführten Möglichkeiten kann den Fehler eventuell beheben. Diese bitte "
        "nacheinander testen (sollte kein weiteres Fenster erscheinen, ist dies ein Hinweis darauf, dass Sie ein "
        "Update in einen eigenen Ordner installiert haben. Da Updates jedoch nicht allein lauffähig sind, "
        "installieren Sie es bitte in den bereits bestehenden Haushaltsbuch-Ordner).");
}

// Turns a text box into a plain display: not editable, no frame, no context menu, and the same
// background value the form gets.
void nurAnzeige(TextBox& feld)
{
    feld.setReadOnly(true);
    feld.setFrame(false);
    feld.setContextMenuPolicy(Qt::NoContextMenu);
    feld.setBackColor(0x000000);
}

// Styles a box as a centred, underlined link with a hand cursor; its action comes from the focus
// or click handler wired in the constructor.
void verweis(TextBox& feld, const QString& text)
{
    nurAnzeige(feld);
    feld.setText(text);
    feld.setFontUnderline(true);
    feld.setForeColor(0xDFE0DE);
    feld.setAlignment(Qt::AlignCenter);
    feld.setCursor(Qt::PointingHandCursor);
}

} // namespace

// A function-local static, so the reveal state is created on first use and outlives every Form18
// object.
Form18::Effekt& Form18::effekt()
{
    static Effekt zustand;
    return zustand;
}

// Resets text, step and slogan count, so the next starteffektwörter call counts to 1 and starts
// the first slogan again.
void Form18::effektZurücksetzen() { effekt() = Effekt{}; }

QString Form18::versionstext() { return QStringLiteral("Version ") + QStringLiteral("8.04"); }
QString Form18::heimseite() { return herstellerseite(QString()); }
QString Form18::supportadresse() { return QStringLiteral("support@zelvora-haushaltsbuch.de"); }

Form18::Form18()
{
    // A borderless black box, centred, without a taskbar entry.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFrameTwips(0, 0);
    setBackColor(0x000000);
    Move(0, 0, 6960, 4950);
    centerOnScreen();
    setFixedSize(size());

    Picture1.Move(120, 120, 6720, 1335);
    Picture1.setBackColor(0x5A2D0F);
    Picture1.setFocusPolicy(Qt::ClickFocus);
    // Added with Picture1 as parent, so the Move below places the product name relative to the
    // picture.
    Text2.add(1, &Picture1);
    nurAnzeige(Text2[1]);
    Text2[1].Move(0, 360, 6720, 615);
    Text2[1].setBackColor(0x5A2D0F);
    Text2[1].setForeColor(0xFFFFFF);
    Text2[1].setFontName(QStringLiteral("Arial"));
    Text2[1].setFontSize(24);
    Text2[1].setFontBold(true);
    Text2[1].setAlignment(Qt::AlignCenter);
    Text2[1].setText(produktname);
    Text2[1].setAccessibleName(QStringLiteral("Programm"));

    // Index 0, the version line, sits on the form itself.
    Text2.add(0, this);
    nurAnzeige(Text2[0]);
    Text2[0].Move(120, 1515, 6720, 285);
    Text2[0].setForeColor(0xC0C0C0);
    Text2[0].setAlignment(Qt::AlignCenter);
    Text2[0].setAccessibleName(QStringLiteral("Version"));

    Text1.Move(120, 1860, 6720, 1470);
    Text1.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text1.setForeColor(0xC0C0C0);
    Text1.setCaption(QStringList{QStringLiteral("Zelvora Software"), QStringLiteral("Lindenweg 12, 12345 Musterstadt"),
                                 QStringLiteral("Telefon: 01234 / 567 89-0   Fax: 01234 / 567 89-9"),
                                 QStringLiteral("E-Mail: info@zelvora-haushaltsbuch.de, ") + supportadresse(),
                                 QStringLiteral("Internet: www.zelvora-haushaltsbuch.de")}
                         .join(QLatin1Char('\n')));

    verweis(Text7, QStringLiteral("www.zelvora-haushaltsbuch.de"));
    Text7.Move(120, 3390, 3300, 285);
    Text7.setAccessibleName(QStringLiteral("Webseite"));
    verweis(Text8, supportadresse());
    Text8.Move(3540, 3390, 3300, 285);
    Text8.setAccessibleName(QStringLiteral("E-Mail an den Support"));

    // At design the cells spell the product name, placed as its replay places it.
    const QString entwurf = rechtsbündig(produktname);
    for (int i = 0; i < zellen; ++i) {
        TextBox& zelle = Text9.add(i, this);
        nurAnzeige(zelle);
        zelle.setFocusPolicy(Qt::NoFocus);
        zelle.setFontName(QStringLiteral("Arial"));
        zelle.setFontSize(14.25);
        zelle.setAlignment(Qt::AlignCenter);
        // A cell is as narrow as a wide capital; the edit's own 2-pixel side margins would cut it.
        zelle.setTextMargins(-1, 0, -1, 0);
        // Twenty-five cells of 255 starting at 293 end at 293 + 25 * 255 = 7668? No: the last
        // starts at 293 + 24 * 255 = 6413 and ends at 6668, inside the form's 6960.
        zelle.Move(293 + i * 255, 3780, 255, 435);
        zelle.setText(entwurf.mid(i, 1));
    }

    // OK is hidden here; alsInfoZeigen makes it visible, and Form_Load and form1starten test that
    // visibility to tell the info box from the start.
    placeButtons({{VBUSoftButton2, "OK", 2880, 4395, 1200, 375, [this] { VBUSoftButton2_Click(); }}});
    VBUSoftButton2.setVisible(false);

    // Only a left-button release counts as a click on the picture or on the e-mail link.
    Picture1.MouseUp = [this](int knopf, int, float, float) {
        if (knopf == vbLeftButton) Picture1_Click();
    };
    // Focus landing on a display field is sent straight back to the picture, except the home page
    // link, which also opens the page.
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    Text2[0].GotFocus = [this] { Text2_GotFocus(); };
    Text2[1].GotFocus = [this] { Text2_GotFocus(); };
    Text7.GotFocus = [this] { Text7_GotFocus(); };
    Text8.MouseUp = [this](int knopf, int, float, float) {
        if (knopf == vbLeftButton) Text8_Click();
    };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer5.OnTimer = [this] { Timer5_Timer(); };
    Timer6.OnTimer = [this] { Timer6_Timer(); };
}

void Form18::Form_Load()
{
    Text9.forEach([](int, TextBox& zelle) { zelle.setForeColor(0xDFE0DE); });
    Text2[0].setText(versionstext());
    // Both roles load with "OK" hidden; the info box shows it only afterwards.
    if (VBUSoftButton2.Visible()) return;
    starteffektwörter();
    Startdaten daten = startdatenLesen();
    // Rereads after each box until the list names a replacement or no longer refuses the start
    // book; on Abbrechen, keinStartbuchMelden ends the process instead.
    while (daten.ersatz && daten.ersatz->ersatz.isEmpty()) {
        keinStartbuchMelden(*daten.ersatz);
        daten = startdatenLesen();
    }
    // A replacement was found: the box names the book opened in place of the start book.
    if (daten.ersatz)
        MsgBox(startbuchErsetztText(zustand().datenpfad, *daten.ersatz), vbExclamation | vbOKOnly, startbuchTitel);
    // Read errors come last, once the book question is settled.
    if (daten.fehler) lesefehlerMelden(*daten.fehler);
}

void Form18::keinStartbuchMelden(const Startbuchersatz& ersatz)
{
    auto& z = zustand();
    // Any answer but OK ends the program with exit code 0.
    if (MsgBox(keinStartbuchText(z.datenpfad, ersatz), vbExclamation | vbOKCancel, startbuchTitel) != vbOK) {
        services().process->end(0);
        return;
    }
    // No book is open yet: the list renames any of them, and the book opened there is the start book.
    z.buchname.clear();
    // The refused start book's name goes to the list window, shown with no book open; if it is
    // still loaded afterwards, it is unloaded here.
    fenster<Form6>().ohneOffenesBuchZeigen(ersatz.buch);
    if (formgeladen<Form6>()) entladen<Form6>();
    // A list left with no book is taken as a missing one.
    if (gelisteteBücher(z.datenpfad).isEmpty()) datenordnerEinrichtenOderBeenden();
}

void Form18::übergabeBeginnen()
{
    // Nothing is handed over here directly: form1starten runs from Timer5, and Picture1_Click
    // stops both timers before it hands over itself.
    Timer5.setInterval(1);
    Timer6.setInterval(3000);
}

void Form18::alsInfoZeigen()
{
    VBUSoftButton2.setVisible(true);
    // Whoever opens the box answers it with Enter.
    VBUSoftButton2.SetFocus();
    Show(vbModal);
}

void Form18::lesefehlerMelden(const Startlesefehler& fehler)
{
    if (fehler.nummer == 53) dateifehler53(fehler.pfad, dateifehlerText());
    // Error 62 gets its own box, which points to the backup program in the program folder, and
    // then returns before the generic box.
    if (fehler.nummer == 62) {
        MsgBox(
            QStringLiteral("Die obengenannte Datei konnte nicht gefunden werden oder ist beschädigt (durch Löschung, "
                           "Absturz o. ä.). Rufen Sie die '")
                + sicherheitskopieProgramm() + QStringLiteral("' in Ihrem Haushaltsbuch-Ordner (") + programmordner()
                + QStringLiteral("/) auf, um eine Sicherheitskopie zu laden. Sollte dies nicht zum Erfolg führen, ist "
                                 "eine Neuinstallation in einen anderen Ordner notwendig. Die Daten werden dann "
                                 "nicht übernommen."),
            vbExclamation | vbOKOnly,
            QStringLiteral("Laufzeitfehler 62 für Datei ") + fehler.pfad
                + QStringLiteral(" (Einlesen nach Dateiende, info)"));
        return;
    }
    // Any other number gets a generic box with the number, the file and the error text.
    MsgBox(QStringLiteral("Laufzeitfehler ") + QString::number(fehler.nummer)
               + QStringLiteral(" wurde ausgelöst durch die Datei ") + fehler.pfad + QStringLiteral("\r\n")
               + fehler.beschreibung,
           vbOKOnly, QStringLiteral("Fehler in info"));
}

void Form18::starteffekt(const QString& text)
{
    // Setting text and step only arms the reveal; the first Timer1 tick after 30 reveals the first
    // cell.
    Effekt& e = effekt();
    e.text = rechtsbündig(text);
    e.schritt = 0;
    Timer1.setInterval(30);
}

void Form18::starteffektwörter()
{
    static const char* const sprüche[] = {"Zelvora-blitzschnell", " bequem und kinderleicht",
                                          "unterhaltend und effektiv", "erstaunlich rentabel"};
    Effekt& e = effekt();
    ++e.zähler;
    // Counts 1 to 4 pick the slogans in order; from the fifth call on, the counter still rises but
    // no reveal starts, which ends the chain.
    if (e.zähler >= 1 && e.zähler <= 4) starteffekt(QString::fromUtf8(sprüche[e.zähler - 1]));
}

void Form18::Timer1_Timer()
{
    // Each tick disarms the timer first and rearms it with 20 only while cells remain, so one tick
    // reveals one cell.
    Timer1.setInterval(0);
    Effekt& e = effekt();
    if (e.schritt >= zellen) return; // nothing left to reveal
    ++e.schritt;
    // Step 1 reads position 3, so cell index 2 gets the third character of the padded text; over
    // 25 steps each cell is set once.
    const int p = enthüllungsfolge[e.schritt - 1];
    Text9[p - 1].setText(e.text.mid(p - 1, 1));
    // A finished reveal, the product-name replay included, starts the next slogan: a replay that
    // ends after two slogans leads on to the third.
    if (e.schritt == zellen) starteffektwörter();
    else Timer1.setInterval(20);
}

void Form18::Timer5_Timer() { form1starten(); }

void Form18::Timer6_Timer()
{
    starteffekt(produktname);
    // The replay runs once: the timer is disarmed right after the reveal is armed.
    Timer6.setInterval(0);
}

void Form18::form1starten()
{
    auto& z = zustand();
    // Does nothing in the info box, or while a hand-over is already under way.
    if (VBUSoftButton2.Visible() || z.startphase == 1) return;
    hauptfenster::laden();
    // Startphase 1 covers showing the main window and unloading the splash, so any call made in
    // that span returns at the guard above.
    z.startphase = 1;
    hauptfenster::nachStartbildZeigen();
    entladen(this);
    z.startphase = 0;
}

void Form18::Picture1_Click()
{
    // All three timers are stopped first, so none of them calls back after the hand-over.
    Timer6.setInterval(0);
    Timer1.setInterval(0);
    Timer5.setInterval(0);
    form1starten();
}

// Hiding ends the info box's modal Show.
void Form18::VBUSoftButton2_Click() { Hide(); }

void Form18::Text7_GotFocus()
{
    // Focus goes back to the picture first, so the link does not keep focus and the next focus on
    // it opens the page again.
    Picture1.SetFocus();
    services().shell->openProgramAddress(heimseite());
}

void Form18::Text8_Click()
{
    Picture1.SetFocus();
    const QString text =
        QStringLiteral("Bitte unterstützen Sie uns bei dem Ziel, Ihnen einen schnellen und hilfreichen Support "
                       "anzubieten, indem Sie grundsätzlich erst unsere Webseite 'FAQ - Die meistgestellten Fragen zu "
                       "unseren Programmen' aufrufen, bevor Sie uns per E-Mail kontaktieren.")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Soll diese Webseite jetzt aufgerufen werden (Ja) oder haben Sie diese bereits aufgerufen und "
                         "Sie möchten uns eine E-Mail schreiben (Nein)?");
    // Ja opens the FAQ page, Nein opens a new mail to the support address, and Abbrechen does
    // nothing.
    const int antwort = MsgBox(text, vbInformation | vbYesNoCancel, QStringLiteral("Ihre Anfrage"));
    if (antwort == vbYes) services().shell->openProgramAddress(herstellerseite(QStringLiteral("/faq-laufzeitfehler")));
    else if (antwort == vbNo) services().shell->openProgramAddress(QStringLiteral("mailto:") + supportadresse());
}

void Form18::Text1_GotFocus() { Picture1.SetFocus(); }
void Form18::Text2_GotFocus() { Picture1.SetFocus(); }
