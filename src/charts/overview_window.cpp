/*
 * Builds the shared frame of the year and twenty-year overview windows: chart, three series boxes,
 * five filter lists, chart-type options, statistics rows, progress bar and buttons. Activation
 * refills the lists and runs a single pass that yields both the sums and the keyword list. After
 * that, each filter or series change ends in neuZeichnen. neuZeichnen does nothing during
 * activation and only marks a redraw as due while a Kaskade scope is open; otherwise it calls
 * diagramm once. ergebnisZeigen takes a computed result into the chart, the statistics rows and
 * the stored row sums that the printout reuses.
 */
#include "charts/overview_window.h"

#include "charts/filter_lists.h"
#include "common/booking_file.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "startup/hint_window.h"

using namespace platform;

namespace {

constexpr int grün = 0x008000;
constexpr int rot = 0x0000FF;
constexpr int dunkelrot = 0x0000C0;
constexpr int blau = 0xFF0000;

// No selection (index below 0) gives no restriction, the same as " Gesamt".
std::optional<QByteArray> wahl(const ComboBox& liste)
{
    return liste.ListIndex() >= 0 ? jahreswerte::listenwahl(liste.List(liste.ListIndex())) : std::nullopt;
}

void füllen(ComboBox& liste, const QStringList& einträge)
{
    liste.Clear();
    liste.AddItems(einträge);
    // Every list filled this way comes from filterliste, so index 0 is " Gesamt".
    liste.setListIndex(0);
}

// Raises a counter for the lifetime of a scope. While the counter is above 0, neuZeichnen only
// marks a redraw as due.
class Kaskade {
public:
    explicit Kaskade(int& tiefe) : m_tiefe(tiefe) { ++m_tiefe; }
    ~Kaskade() { --m_tiefe; }
    Kaskade(const Kaskade&) = delete;
    Kaskade& operator=(const Kaskade&) = delete;

private:
    int& m_tiefe;
};

} // namespace

Übersichtsfenster::Übersichtsfenster(const QString& name, const QString& titel, const QString& fußnote)
{
    setObjectName(name);
    setCaption(titel);
    setWindowFlags(fixedDialogFlags | Qt::WindowMinMaxButtonsHint);
    setBackColor(hintergrund);

    Text2.Move(300, 180, 7395, 405);
    Text2.setLocked(true);
    Text2.setBorderStyle(false);
    Text2.setBackColor(hintergrund);
    Text2.setFocusPolicy(Qt::ClickFocus);
    Text2.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2.setText(QStringLiteral("Beträge in EUR"));
    Text2.raise(); // over the chart's top margin
    // The chart stays hidden until the first activation has filled it.
    dia.setVisible(false);
    dia.setChartType(Chart::Bar);
    // Three series numbered from 1: incomes, expenses, difference.
    dia.setColumnCount(3);
    const struct {
        const char* name;
        int farbe;
    } reihen[] = {{"Einnahmen", grün}, {"Ausgaben", rot}, {"Differenz", blau}};
    for (int c = 1; c <= 3; ++c) {
        dia.setColumnLabel(c, QString::fromUtf8(reihen[c - 1].name));
        dia.setColumnColor(c, reihen[c - 1].farbe);
    }
    dia.setBackdropGradient(0xFFFFFF, hintergrund);

    Check1.setCaption(QStringLiteral("Einnahmen"));
    Check1.setForeColor(grün);
    // Incomes and expenses both start ticked, the difference does not.
    Check1.setValue(1);
    Check2.setCaption(QStringLiteral("Ausgaben"));
    Check2.setForeColor(dunkelrot);
    Check2.setValue(1);
    Check3.setCaption(QStringLiteral("Differenz"));
    Check3.setForeColor(blau);
    for (CheckBox* k : {&Check1, &Check2, &Check3}) k->setBackColor(hintergrund);

    const char* listentitel[] = {"Konto", "Person", "Kategorie*", "Stichwort*", "Luxusklasse*"};
    ComboBox* listen[] = {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6};
    for (int i = 0; i < 5; ++i) {
        Label1.add(i, this).setCaption(QString::fromUtf8(listentitel[i]));
        listen[i]->setFontSize(9.75);
        listen[i]->setOnlyEntries(true); // a filter is one of its entries
    }
    // The starred lists start disabled. With incomes and expenses both ticked at start,
    // sternlistenSetzen's rule also keeps them locked.
    for (ComboBox* l : {&Combo4, &Combo5, &Combo6}) l->setEnabled(false);
    // The entry index is the luxury class itself (0 for " Gesamt", 1 to 3 for the classes), and
    // listenfilter reads it directly.
    for (const char* e : {" Gesamt", "Notwendigkeit", "Standard", "Luxus"}) Combo6.AddItem(QString::fromUtf8(e));

    Option1.setCaption(QStringLiteral("Balkendiagramm"));
    Option1.setValue(true);
    Option2.setCaption(QStringLiteral("Liniendiagramm"));
    for (OptionButton* o : {&Option1, &Option2}) o->setBackColor(hintergrund);

    Text3.setBorderStyle(true);
    // Each window connects its own printout to VBUSoftButton1.
    placeButtons({
        {VBUSoftButton3, "Zurück", 45, 45, 960, 375, [this] { VBUSoftButton3_Click(); }},
        {VBUSoftButton1, "Drucken", 1020, 45, 945, 375},
        {VBUSoftButton4, "Hilfe", 1980, 45, 975, 375, [this] { VBUSoftButton4_Click(); }},
    });

    // The expense and difference rows share one position. The difference row starts hidden, and
    // reihenKlick decides which of the two shows.
    statistikzeileAnlegen(Label2, grün, 7410);
    statistikzeileAnlegen(Label5, rot, 7650);
    statistikzeileAnlegen(Label6, blau, 7650);
    for (int i = 0; i < 5; ++i) Label6[i].setVisible(false);

    ProgressBar1.setVisible(false);
    // The footnote sits at index 5, after the five list captions.
    Label1.add(5, this).setCaption(fußnote);
    Label1[5].lower(); // the progress bar covers the footnote while it shows

    // It starts at 0, the value Timer1_Timer restores after each firing; verzögertZeichnen sets
    // 500.
    Timer1.setInterval(0);
    ereignisseVerbinden();
}

// Stores the minimum size and the filter column's distance from the right edge. Setting
// m_minBreite is what lets Form_Resize start laying out.
void Übersichtsfenster::größenSetzen(int minBreite, int minHöhe, int filterabstand)
{
    m_minBreite = minBreite;
    m_minHöhe = minHöhe;
    m_filterabstand = filterabstand;
    // The minimum is given in twips including the frame, so the frame is subtracted before the
    // conversion to client pixels.
    setMinimumSize(twipsToPixels(minBreite - frameWidthTwips()), twipsToPixels(minHöhe - frameHeightTwips()));
    // The window opens at a fixed 18885 x 9990 twips plus its frame, whatever the minimum.
    Move(0, 0, 18885 + frameWidthTwips(), 9990 + frameHeightTwips());
}

void Übersichtsfenster::statistikzeileAnlegen(ControlArray<Label>& zeile, int farbe, int top)
{
    // Element 0 is the caption label spanning the row. Elements 1 to 4 are right-aligned values
    // that show 0,00 until a result arrives.
    zeile.add(0, this).Move(225, top, 7920, 225);
    for (int i = 1; i <= 4; ++i) {
        zeile.add(i, this).Move(0, top, i == 2 ? 885 : 915, 225);
        zeile[i].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        zeile[i].setCaption(QStringLiteral("0,00"));
    }
    for (int i = 0; i <= 4; ++i) zeile[i].setForeColor(farbe);
}

void Übersichtsfenster::Form_Resize()
{
    // The chart, the filter column (row boxes, the five lists, the chart type), the progress bar and
    // the statistics rows.
    if (m_minBreite == 0) return; // still being built: the window's own controls are not there yet
    // The size is clamped to the minimum, so a smaller window keeps the minimum layout.
    const int w = std::max(Width(), m_minBreite);
    const int h = std::max(Height(), m_minHöhe);
    const int filterLinks = w - m_filterabstand;
    // The chart leaves 3615 twips on the right for the filter column; the statistics rows get the
    // same width.
    dia.Move(0, 330, w - 3615, h - 1665);
    Check1.setLeft(filterLinks);
    Check2.setLeft(filterLinks + 1980);
    Check3.setLeft(filterLinks + 1980);
    for (int i = 0; i < 5; ++i) Label1[i].setLeft(filterLinks + 15);
    for (ComboBox* l : {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6}) l->setLeft(filterLinks + 15);
    Option1.setLeft(filterLinks);
    Option2.setLeft(filterLinks + 1600);
    ProgressBar1.Move(0, h - 795, w - 105, 285);
    statistikzeilenPlatzieren(w - 3615, h);
    eigenePlatzieren(w, h);
}

void Übersichtsfenster::statistikzeilenPlatzieren(int breite, int h)
{
    // Each value has room for the largest sum with its sign; its caption word ends just before it.
    for (auto* zeile : {&Label2, &Label5, &Label6}) {
        // The incomes row sits 240 twips above the shared row of expenses and difference.
        const int top = zeile == &Label2 ? h - 1365 : h - 1125;
        // Element 1 holds the maximum and element 2 the minimum, so the captions pair with
        // elements 2, 3, 1, 4.
        werteZeileSetzen((*zeile)[0],
                         {{QStringLiteral("Minimalwert:"), &(*zeile)[2]},
                          {QStringLiteral("Mittelwert:"), &(*zeile)[3]},
                          {QStringLiteral("Maximalwert:"), &(*zeile)[1]},
                          {QStringLiteral("Summe:"), &(*zeile)[4]}},
                         150, breite - 150, top, QStringLiteral("-999.999.999,99"));
    }
}

void Übersichtsfenster::ereignisseVerbinden()
{
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Check3.Click = [this] { Check3_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo6.Click = [this] { Combo6_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Text2.GotFocus = [this] { Text2_GotFocus(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void Übersichtsfenster::Form_Load()
{
    centerOnScreen();
    währungSetzen();
}

void Übersichtsfenster::währungSetzen()
{
    Text2.setText(QStringLiteral("Beträge in ") + zustand().währung);
    // 2 ^ bits per pixel below 257: no room for gradients.
    if (services().screen->colourDepth() <= 8) {
        dia.setBackdropGradient(0xFFFFFF, 0xFFFFFF);
        Text2.setBackColor(0xFFFFFF);
    }
}

void Übersichtsfenster::Form_Activate()
{
    // While the flag is set, neuZeichnen and stichwörterNeu return at once, so the list changes
    // below compute nothing. The tick count starts the wait that balkenBeiLangemWarten measures.
    m_aktivierung = true;
    m_aktivierungsbeginn = services().clock->tickCount();
    fortschritt(1); // shown only when the pass lasts: showing and hiding it repaints what lies beneath
    dia.setChartType(Option1.Value() ? Chart::Bar : Chart::Line);
    // On any error the flag is cleared and the bar hidden before the exception goes on, so later
    // clicks still redraw.
    try {
        zeitraumZurücksetzen();
        filterlistenFüllen();
        fortschritt(90);
        // The keyword list comes from the chart's own pass: every list stands at " Gesamt".
        m_stichwörter.neuerDurchlauf();
        berechnen(&m_stichwörter);
        // The pass has filled the collector, so this sets the keyword list without a second scan
        // of the file.
        stichwortlisteSetzen(m_stichwörter.liste());
    } catch (...) {
        m_aktivierung = false;
        ProgressBar1.setVisible(false);
        throw;
    }
    m_aktivierung = false;
    fortschritt(99);
    ProgressBar1.setVisible(false);
    // The chart shows only after a successful activation.
    dia.setVisible(true);
}

jahreswerte::Zwischenstand Übersichtsfenster::balkenBeiLangemWarten()
{
    // Outside activation no callback is given, so redraws caused by the lists never show the bar.
    if (!m_aktivierung) return {};
    constexpr quint32 merklich = 100; // ms
    return [this, gemalt = false]() mutable {
        // The bar shows once, at the first block boundary that comes at least 100 ms after
        // activation began; later boundaries return at once.
        if (gemalt || services().clock->tickCount() - m_aktivierungsbeginn < merklich) return;
        ProgressBar1.setVisible(true);
        ProgressBar1.repaint();
        gemalt = true;
    };
}

void Übersichtsfenster::fortschritt(int wert)
{
    // The value is set with updates off, which avoids a repaint at each step.
    ProgressBar1.setUpdatesEnabled(false);
    ProgressBar1.setValue(wert);
    ProgressBar1.setUpdatesEnabled(true);
}

void Übersichtsfenster::filterlistenFüllen()
{
    auto& z = zustand();
    QStringList konten, personen;
    // Slots 1 to 100 of the shared tables are read; names that end up empty after trailing spaces
    // are removed are skipped.
    for (int i = 1; i <= 100; ++i) {
        const QString konto = ohneNachgestellteLeerzeichen(z.konten[i]);
        const QString person = ohneNachgestellteLeerzeichen(z.personen[i]);
        if (!konto.isEmpty()) konten << konto;
        if (!person.isEmpty()) personen << person;
    }
    füllen(Combo2, jahreswerte::filterliste(konten));
    fortschritt(2);
    füllen(Combo3, jahreswerte::filterliste(personen));
    fortschritt(3);
    füllen(Combo4, jahreswerte::kategorienNeuEinlesen(z));
    fortschritt(25);
    // Combo5 is only reset here, because the keyword pass that follows refills it. An empty list
    // has no index 0 to select.
    if (Combo5.ListCount() > 0) Combo5.setListIndex(0); // the pass reads every list at " Gesamt"
    Combo6.setListIndex(0);
    fortschritt(66);
}

jahreswerte::Listenfilter Übersichtsfenster::listenfilter() const
{
    jahreswerte::Listenfilter f;
    f.konto = wahl(Combo2);
    f.person = wahl(Combo3);
    f.kategorie = wahl(Combo4);
    f.stichwort = wahl(Combo5);
    // No selection (-1) counts as 0, any class.
    f.luxusklasse = std::max(Combo6.ListIndex(), 0);
    // The threshold is read again from the shared option text at each computation.
    f.ausgabengrenze = jahreswerte::ausgabengrenzeAusText(zustand().ausgabengrenze);
    return f;
}

jahreswerte::Reihenwahl Übersichtsfenster::reihenwahl() const
{
    return {Check1.Value() == 1, Check2.Value() == 1, Check3.Value() == 1};
}

void Übersichtsfenster::ergebnisZeigen(const jahreswerte::Summen& summen, bool grenzeAktiv)
{
    const auto& z = zustand();
    ++m_berechnungen;
    zeileneinnahmen = summen.einnahmen;
    zeilenausgaben = summen.ausgaben;
    // The amount note is rewritten only when a booking passed; otherwise the previous text stays.
    if (summen.gezählt) Text2.setText(jahreswerte::betragshinweis(z.währung, z.ausgabengrenze, grenzeAktiv));
    const auto werte = jahreswerte::diagrammwerte(summen.einnahmen, summen.ausgaben, reihenwahl());
    // When diagrammwerte gives nothing, the chart and statistics keep what they showed, while the
    // row sums above are already stored for the printout.
    if (!werte) return;
    for (int r = 1; r <= int(werte->zeilen.size()); ++r)
        for (int c = 1; c <= 3; ++c) dia.setValue(r, c, werte->zeilen[r - 1][c - 1].alsDouble());
    const std::pair<ControlArray<Label>*, const std::optional<jahreswerte::Reihenstatistik>*> zeilen[] = {
        {&Label2, &werte->einnahmen}, {&Label5, &werte->ausgaben}, {&Label6, &werte->differenz}};
    for (const auto& [zeile, statistik] : zeilen) {
        // A series without statistics keeps its old captions.
        if (!*statistik) continue;
        const auto texte = jahreswerte::statistiktexte(**statistik, z.nullbetrag);
        for (int i = 1; i <= 4; ++i) (*zeile)[i].setCaption(texte[i - 1]);
    }
}

void Übersichtsfenster::neuZeichnen()
{
    if (m_aktivierung) return;
    // Inside a Kaskade the redraw is only marked as due; the code that opened the scope calls
    // neuZeichnen once after it closes.
    if (m_kaskade > 0) {
        m_zeichnenFällig = true;
        return;
    }
    m_zeichnenFällig = false;
    diagramm();
}

void Übersichtsfenster::verzögertZeichnen()
{
    // Every step starts the count anew: a run of steps computes once, after the last.
    Timer1.setInterval(0);
    Timer1.setInterval(500);
}

void Übersichtsfenster::spinnerFüllen(ListBox& liste, const QStringList& einträge)
{
    // Each item is as tall as the whole viewport, so exactly one entry fills the visible area.
    const QSize zeile(1, liste.viewport()->height());
    // Every activation fills the same entries: a list that holds them keeps its items.
    const auto gleicheEinträge = [&] {
        for (qsizetype i = 0; i < einträge.size(); ++i)
            if (liste.List(int(i)) != einträge[i]) return false;
        return true;
    };
    // The list is refilled unless the count, the item height and every entry all match. A changed
    // viewport height forces a refill, so the items get the new height.
    if (liste.ListCount() == einträge.size() && (einträge.isEmpty() || liste.item(0)->sizeHint() == zeile)
        && gleicheEinträge())
        return;
    liste.Clear();
    for (const QString& e : einträge) {
        liste.AddItem(e);
        liste.item(liste.NewIndex())->setSizeHint(zeile);
    }
}

void Übersichtsfenster::Timer1_Timer()
{
    // The timer is set back to 0 before drawing, so one arming draws once.
    Timer1.setInterval(0);
    diagramm();
}

// Rows, at least one box, the starred lists, the focus, one redraw.
void Übersichtsfenster::reihenKlick(CheckBox& geklickt)
{
    {
        // While this scope holds, redraws asked for by the box and list changes below only mark
        // themselves as due; the one neuZeichnen after the block does the work.
        Kaskade kaskade(m_kaskade);
        const bool ein = Check1.Value() == 1, aus = Check2.Value() == 1, diff = Check3.Value() == 1;
        // Only when the difference alone is ticked does its row replace the income and expense
        // rows; otherwise those two rows each follow their own box.
        const bool nurDifferenz = diff && !ein && !aus;
        for (int i = 0; i <= 4; ++i) {
            Label6[i].setVisible(nurDifferenz);
            Label2[i].setVisible(!nurDifferenz && ein);
            Label5[i].setVisible(!nurDifferenz && aus);
        }
        // Unticking the last box ticks another: incomes, or expenses when incomes was the box
        // clicked.
        if (!ein && !aus && !diff) (&geklickt == &Check1 ? Check2 : Check1).setValue(1);
        sternlistenSetzen();
        VBUSoftButton3.SetFocus();
    }
    neuZeichnen();
}

void Übersichtsfenster::sternlistenSetzen()
{
    // The starred lists are locked when incomes and expenses are both ticked, or when the
    // difference is ticked; locking returns each of them to entry 0.
    const bool gesperrt = (Check1.Value() == 1 && Check2.Value() == 1) || Check3.Value() == 1;
    for (ComboBox* l : {&Combo4, &Combo5, &Combo6}) {
        l->setEnabled(!gesperrt);
        if (gesperrt && l->ListIndex() != 0) l->setListIndex(0);
    }
    // With incomes ticked, the luxury class list is locked as well.
    if (Check1.Value() == 1) {
        Combo6.setEnabled(false);
        if (Combo6.ListIndex() != 0) Combo6.setListIndex(0);
    }
}

void Übersichtsfenster::Check1_Click() { reihenKlick(Check1); }
void Übersichtsfenster::Check2_Click() { reihenKlick(Check2); }
void Übersichtsfenster::Check3_Click() { reihenKlick(Check3); }
void Übersichtsfenster::Combo2_Click() { neuZeichnen(); }
void Übersichtsfenster::Combo3_Click() { neuZeichnen(); }
void Übersichtsfenster::Combo4_Click() { stichwörterNeu(); }
void Übersichtsfenster::Combo5_Click() { neuZeichnen(); }
void Übersichtsfenster::Combo6_Click() { neuZeichnen(); }

void Übersichtsfenster::stichwörterNeu()
{
    if (m_aktivierung) return; // the activation collects the keywords itself
    {
        // The keyword list is collected with its own pass, limited to the chosen category. The
        // scope holds any redraw until the single neuZeichnen below.
        Kaskade kaskade(m_kaskade);
        stichwortlisteSetzen(
            jahreswerte::stichwörterSammeln(buchungsdatei::pfad(), jahreswerte::listenwahl(Combo4.Text())));
    }
    neuZeichnen();
}

void Übersichtsfenster::stichwortlisteSetzen(const QStringList& liste)
{
    // The same list again only returns to " Gesamt": a book's thousands of keywords
    // take longer to fill in than the pass that collected them.
    if (liste == m_stichwortliste && Combo5.ListCount() == liste.size()) {
        Combo5.setListIndex(0);
        return;
    }
    // The list is remembered so that the next activation with the same keywords can skip the
    // refill.
    füllen(Combo5, liste);
    m_stichwortliste = liste;
}

void Übersichtsfenster::Option1_Click() { dia.setChartType(Chart::Bar); }
void Übersichtsfenster::Option2_Click() { dia.setChartType(Chart::Line); }
void Übersichtsfenster::Text2_GotFocus() { Combo2.SetFocus(); }

void Übersichtsfenster::VBUSoftButton3_Click()
{
    Hide();
    const auto& z = zustand();
    // Tip 3 shows only when tippnichtmehr[3] is 0 and both sounds and tippsanzeigen are 1.
    if (z.tippnichtmehr[3] == 0 && z.sounds == 1 && z.tippsanzeigen == 1) tippzeigen(3);
}

Übersichtsausdruck Übersichtsfenster::ausdruckGrundlage() const
{
    // Only the series choice, filter texts, row sums and statistics captions are filled in; titel,
    // tagesgrenze and zeilen keep their defaults.
    Übersichtsausdruck a;
    a.einnahmen = Check1.Value() == 1;
    a.ausgaben = Check2.Value() == 1;
    const ComboBox* listen[] = {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6};
    for (int i = 0; i < 5; ++i) a.filter[i] = listen[i]->Text();
    // These are the last computation's sums, not recomputed, so the printout matches the chart as
    // shown.
    a.einnahmenWerte = zeileneinnahmen;
    a.ausgabenWerte = zeilenausgaben;
    // Minimum, mean, maximum, sum: labels 2, 3, 1, 4.
    const int reihenfolge[] = {2, 3, 1, 4};
    for (int i = 0; i < 4; ++i) {
        a.einnahmenStatistik[i] = Label2[reihenfolge[i]].Caption();
        a.ausgabenStatistik[i] = Label5[reihenfolge[i]].Caption();
    }
    return a;
}

void Übersichtsfenster::ausdrucken(const Übersichtsausdruck& ausdruck)
{
    try {
        übersichtDrucken(ausdruck);
    } catch (const std::exception& fehler) {
        // Errors derived from std::exception reach the user as a message box; any other exception
        // goes on to the caller.
        MsgBox(QString::fromUtf8(fehler.what()), vbInformation, QStringLiteral("Fehler"));
    }
}

void Übersichtsfenster::VBUSoftButton4_Click() { hilfe(hilfethema()); }
