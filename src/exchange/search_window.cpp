/*
 * Form8 is the search dialog. It shows one input kind for the criterion picked in the menu, plus
 * an optional year or month restriction. On "Suchen" it builds a suche::Anfrage from all its
 * controls, runs the search on the booking file and hands the rows and sum to the main window.
 * Each *Anbieten method sets the input through eingabeZeigen and then shows the dialog modally.
 * m_überschrift and m_eingabe stay set between calls, so sucheWiederholen can run the last search
 * again with the controls as they stand.
 */
#include "exchange/search_window.h"

#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "entry/amount_box.h"
#include "entry/import_hooks.h"
#include "exchange/booking_search.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "main_window/main_window_operations.h"

#include <QDate>

using namespace platform;

namespace {

// "Gesamtes Jahr" sits at index 0, so each month's list index equals its month number.
const QStringList monate = {QStringLiteral("Gesamtes Jahr"), QStringLiteral("Januar"),  QStringLiteral("Februar"),
                            QStringLiteral("März"),          QStringLiteral("April"),   QStringLiteral("Mai"),
                            QStringLiteral("Juni"),          QStringLiteral("Juli"),    QStringLiteral("August"),
                            QStringLiteral("September"),     QStringLiteral("Oktober"), QStringLiteral("November"),
                            QStringLiteral("Dezember")};

} // namespace

Form8::Form8()
{
    setUpFixed(QStringLiteral("Form8"), QStringLiteral("Suche / Filter"), 5625, 4260,
               Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1.Move(240, 240, 5055, 255);
    // The three single inputs share one position because eingabeZeigen makes only one visible; for
    // amounts, Combo1 and Text3 split that row instead.
    for (VbControl* eingabe :
         {static_cast<VbControl*>(&Text2), static_cast<VbControl*>(&Combo2), static_cast<VbControl*>(&Combo3)})
        eingabe->Move(240, 540, 5055, 315);
    Combo1.Move(240, 540, 2415, 315);
    Text3.Move(3720, 540, 1575, 315);
    Text3.setMaxLength(13);
    Text3.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1.setAccessibleName(QStringLiteral("Vergleich"));
    Text3.setAccessibleName(QStringLiteral("Betrag"));
    for (QWidget* eingabe :
         {static_cast<QWidget*>(&Text2), static_cast<QWidget*>(&Combo2), static_cast<QWidget*>(&Combo3)})
        eingabe->setAccessibleName(QStringLiteral("Suchkriterium"));
    Combo2.setSorted(true);

    Check1.setCaption(QStringLiteral("Zeitraum einschränken"));
    Check1.Move(240, 1200, 5055, 255);
    Text1.Move(780, 1620, 1815, 315);
    Text1.setLocked(true);
    Text1.setAlignment(Qt::AlignCenter);
    Text1.setAccessibleName(QStringLiteral("Jahr"));
    Combo4.Move(3240, 1620, 2055, 315);
    Combo4.setAccessibleName(QStringLiteral("Monat"));
    Combo4.setOnlyEntries(true); // the whole year or a month, nothing else
    Text1.setEnabled(false);
    Combo4.setEnabled(false);

    placeButtons({
        {vbu3, "<<", 240, 1620, 495, 315, [this] { vbu3_Click(); }},
        {VBU6, ">>", 2640, 1620, 495, 315, [this] { VBU6_Click(); }},
        {VBUSucheButton, "Suchen", 240, 2880, 1575, 375, [this] { VBUSucheButton_Click(); }},
        {VBUSoftButton5, "Abbrechen", 1980, 2880, 1575, 375, [this] { VBUSoftButton5_Click(); }},
        {VBUSoftButton2, "Hilfe", 3720, 2880, 1575, 375, [this] { VBUSoftButton2_Click(); }},
    });

    Check1.Click = [this] { Check1_Click(); };
    // Key code 13 (Enter) in the search text starts the search at once.
    Text2.KeyDown = [this](int& taste, int) {
        if (taste == 13) VBUSucheButton_Click();
    };
    Text3.GotFocus = [this] { Text3.selectAll(); };
    Text3.KeyPress = [this](int& taste) { betragstasteFiltern(Text3, taste); };
    Text3.Change = [this] { betragsfeldGeändert(Text3); };
    // Starts with the type list visible, so some input kind is set before any *Anbieten call.
    eingabeZeigen(QStringLiteral("Buchungsart"), Eingabe::Combo3);
}

void Form8::Form_Load()
{
    centerOnScreen();
    // The year text is "Jahr " plus the number. The arrow buttons and the search read the year
    // back from its last four characters.
    Text1.setText(QStringLiteral("Jahr ") + QString::number(services().clock->today().year()));
    Combo4.Clear();
    for (const QString& monat : monate) Combo4.AddItem(monat);
    Combo4.setListIndex(0);
}

void Form8::Form_Activate()
{
    hauptfenster::miniReportZuschieben();
    // Focuses the first visible input in this order. In amount mode Combo1, the comparison, gets
    // focus before the amount field.
    for (QWidget* eingabe : {static_cast<QWidget*>(&Combo1), static_cast<QWidget*>(&Combo2),
                             static_cast<QWidget*>(&Combo3), static_cast<QWidget*>(&Text2)})
        if (eingabe->isVisibleTo(this)) {
            eingabe->setFocus();
            return;
        }
}

// Stores the heading and the kind for VBUSucheButton_Click. Exactly one kind is shown, and the
// amount kind shows two controls.
void Form8::eingabeZeigen(const QString& überschrift, Eingabe eingabe)
{
    m_überschrift = überschrift;
    m_eingabe = eingabe;
    Label1.setCaption(überschrift);
    Text2.setVisible(eingabe == Eingabe::Text2);
    Combo2.setVisible(eingabe == Eingabe::Combo2);
    Combo3.setVisible(eingabe == Eingabe::Combo3);
    Combo1.setVisible(eingabe == Eingabe::Betrag);
    Text3.setVisible(eingabe == Eingabe::Betrag);
}

void Form8::namenAnbieten(const QString& überschrift, const QStringList& namen, const QString& nichtsDa)
{
    eingabeZeigen(überschrift, Eingabe::Combo2);
    Combo2.Clear();
    for (const QString& name : namen) Combo2.AddItem(name);
    // With no names, the message replaces the dialog, which then stays hidden.
    if (Combo2.ListCount() == 0) {
        MsgBox(nichtsDa, vbOKOnly);
        return;
    }
    Combo2.setListIndex(0);
    Show(vbModal);
}

void Form8::einträgeAnbieten(const QString& überschrift, const QStringList& einträge)
{
    eingabeZeigen(überschrift, Eingabe::Combo3);
    Combo3.Clear();
    for (const QString& eintrag : einträge) Combo3.AddItem(eintrag);
    Combo3.setListIndex(0);
    Show(vbModal);
}

void Form8::suchtextAnbieten(const QString& überschrift)
{
    eingabeZeigen(überschrift, Eingabe::Text2);
    Text2.setText(QString());
    Show(vbModal);
}

void Form8::betragAnbieten(const QString& überschrift, const QString& nullbetrag)
{
    eingabeZeigen(überschrift, Eingabe::Betrag);
    Combo1.Clear();
    // The comparison's index 0, 1 or 2 is passed on as betragsvergleich.
    for (const char* vergleich : {"Über", "Unter", "Genau"}) Combo1.AddItem(QString::fromUtf8(vergleich));
    Combo1.setListIndex(0);
    Text3.setText(nullbetrag);
    Show(vbModal);
}

void Form8::Check1_Click()
{
    Text1.setEnabled(Check1.Value() == 1);
    Combo4.setEnabled(Check1.Value() == 1);
}

void Form8::vbu3_Click()
{
    if (Check1.Value() != 1) return;
    // The year steps only while the restriction is checked, since Text1 is otherwise disabled.
    Text1.setText(QStringLiteral("Jahr ") + QString::number(Text1.Text().right(4).toInt() - 1));
}

void Form8::VBU6_Click()
{
    if (Check1.Value() != 1) return;
    Text1.setText(QStringLiteral("Jahr ") + QString::number(Text1.Text().right(4).toInt() + 1));
}

void Form8::VBUSoftButton5_Click() { Hide(); }

void Form8::VBUSoftButton2_Click() { hilfe(65); }

void Form8::VBUSucheButton_Click()
{
    const auto& z = zustand();
    const QString monat = Combo4.Text();
    QString titel;
    switch (m_eingabe) {
    // The title uses the heading plus the chosen value, e.g. "Person: " followed by the selected
    // name.
    case Eingabe::Combo2: titel = m_überschrift + QStringLiteral(": ") + Combo2.Text(); break;
    case Eingabe::Combo3: titel = m_überschrift + QStringLiteral(": ") + Combo3.Text(); break;
    case Eingabe::Betrag:
        // For amounts the heading loses its leading spaces, and the title joins comparison and
        // amount, e.g. "...: Über 100,00".
        titel = ohneFührendeLeerzeichen(m_überschrift) + QStringLiteral(": ") + Combo1.Text() + QLatin1Char(' ')
            + Text3.Text();
        break;
    case Eingabe::Text2: titel = m_überschrift + QStringLiteral(": ") + Text2.Text(); break;
    }
    // The period text is appended to the title, and the main window's search view is started
    // before the search runs.
    hauptfenster::suchanzeigeBeginnen(titel + suche::zeitraumtext(Check1.Value() == 1, Text1.Text(), monat));

    auto& locale = *services().locale;
    suche::Anfrage a;
    a.pfad = buchungsdatei::pfad();
    a.überschrift = m_überschrift;
    a.zusatzname1 = z.zusatzfeldname[2];
    a.zusatzname2 = z.zusatzfeldname[3];
    a.währung = z.währung;
    // Every field is filled from its control, hidden ones included; a.überschrift carries which
    // criterion was chosen.
    a.listenindex = Combo3.ListIndex();
    a.auswahl = Combo2.Text();
    a.suchtext = Text2.Text();
    a.betragsvergleich = Combo1.ListIndex();
    a.betrag = betragwert(Text3.Text());
    a.zeitraum = Check1.Value() == 1;
    a.jahr = Text1.Text().right(4).toInt();
    a.monat = monatsnummer(monat);
    a.dezimaltrenner = locale.decimalSeparator();
    a.tausendertrenner = locale.thousandsSeparator();
    buchungsdatei::dateiartPrüfen(a.pfad);
    suche::Ergebnis e = suche::suchen(a);
    // The count is taken before e.zeilen is moved into the main window below.
    const int n = int(e.zeilen.size());

    hauptfenster::suchergebnisEintragen(std::move(e.zeilen));
    Hide();

    // Zero hits: the entered empty result is discarded again before the message.
    if (n == 0) {
        hauptfenster::suchergebnisVerwerfen();
        MsgBox(QStringLiteral("Es wurden keine entsprechenden Datensätze gefunden."), vbExclamation | vbOKOnly,
               QStringLiteral("Suche/Filter"));
        return;
    }
    hauptfenster::suchergebnisZeigen(e.summe, n);

    // The limit warning comes after the first rows are already on display.
    if (e.grenzeErreicht)
        MsgBox(QStringLiteral("Die Tabelle kann höchstens 21.000 Buchungen anzeigen. Da die Anzahl der ermittelten "
                              "Buchungen diese Grenze überschreitet, werden nur die ersten 21000 Buchungen angezeigt."),
               vbExclamation | vbOKOnly, QStringLiteral("Maximale Buchungsanzahl überschritten"));
}

// Runs the last search again from the dialog's current contents without showing the dialog.
void sucheWiederholen(Form1&) { fenster<Form8>().VBUSucheButton_Click(); }
