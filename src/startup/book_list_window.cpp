#include "startup/book_list_window.h"

#include "common/runtime_error.h"
#include "common/shared_procedures.h"
#include "common/shared_state.h"
#include "platform/button_table.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"
#include "startup/book_list.h"
#include "startup/partial_delete.h"
#include "startup/twin_book_names.h"
#include "main_window/main_window_operations.h"

using namespace platform;

namespace {

constexpr int hilfeBuchliste = 74;
const QString umbenennenTitel = QStringLiteral("Haushaltsbuch umbenennen");
const QString löschenTitel = QStringLiteral("Haushaltsbuch löschen");
const QString öffnenTitel = QStringLiteral("Haushaltsbuch öffnen");

QStringList ohne(QStringList bücher, const QString& name)
{
    bücher.removeAll(name);
    return bücher;
}

// The book the main window has open is neither renamed nor deleted here: says so and answers true.
bool geladenesBuchAbweisen(const QString& name, const char* partizip, const char* infinitiv, const QString& titel)
{
    if (name != zustand().buchname) return false;
    MsgBox(QStringLiteral("Das aktuell geladene Haushaltsbuch kann nicht ") + QString::fromUtf8(partizip)
               + QStringLiteral(" werden! Um das aktuelle Haushaltsbuch ") + QString::fromUtf8(infinitiv)
               + QStringLiteral(", rufen Sie bitte zunächst ein anderes Haushaltsbuch auf."),
           vbExclamation | vbOKOnly, titel);
    return true;
}

} // namespace

Form6::Form6()
{
    setUpFixed(QStringLiteral("Form6"), QStringLiteral("Haushaltsbücher"), 6300, 4575,
               Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    tab1.Move(120, 120, 5940, 3240);
    tab1.setFixedRows(0);
    tab1.setCols(1);
    tab1.setAccessibleName(QStringLiteral("Haushaltsbücher"));
    tab1.setRows(0);

    placeButtons({
        {vbu1, "Öffnen", 120, 3480, 1140, 375, [this] { vbu1_Click(); }},
        {vbu5, "Umbenennen", 1320, 3480, 1140, 375, [this] { vbu5_Click(); }},
        {vbu4, "Löschen", 2520, 3480, 1140, 375, [this] { vbu4_Click(); }},
        {vbu2, "Zurück", 3720, 3480, 1140, 375, [this] { vbu2_Click(); }},
        {vbu3, "Hilfe", 4920, 3480, 1140, 375, [this] { vbu3_Click(); }},
    });
    tab1.DblClick = [this] { tab1_DblClick(); };
    // Enter in the list opens the book chosen there, as a double click does.
    tab1.KeyDown = [this](int& taste, int umschalt) {
        if (taste != vbKeyReturn || umschalt != 0) return;
        taste = 0;
        tab1_DblClick();
    };
}

void Form6::zeigen(Buchaktion aktion)
{
    buchaktion = aktion;
    Show(vbModal);
}

void Form6::ohneOffenesBuchZeigen(const QString& startbuch)
{
    startbuchOhneOffenesBuch = startbuch;
    zeigen(umbenennen);
}

void Form6::Form_Load()
{
    tab1.setColWidth(0, tab1.Width() - 60);
    tab1.setColAlignment(0, 1); // left
    centerOnScreen();
}

void Form6::Form_Activate()
{
    const int zeile = listeFüllen();
    buchWählen(zeile >= 0 ? zeile : 0);
    switch (buchaktion) {
    case öffnen: vbu1.SetFocus(); break;
    case umbenennen: vbu5.SetFocus(); break;
    case löschen: vbu4.SetFocus(); break;
    case ansehen: break;
    }
}

int Form6::listeFüllen()
{
    tab1.Clear();
    tab1.setRows(0);
    const Buchliste liste = buchlisteLesen(buchlistePfad());
    tab1.setRows(int(liste.bücher.size()));
    int offen = -1;
    for (int i = 0; i < liste.bücher.size(); ++i) {
        tab1.setTextMatrix(i, 0, liste.bücher[i]);
        if (liste.bücher[i] == zustand().buchname) offen = i;
    }
    return offen;
}

void Form6::buchWählen(int zeile)
{
    // Shown selected, not just framed, so the user sees which book the buttons act on.
    tab1.setRow(zeile);
    for (int r = 0; r < tab1.Rows(); ++r) tab1.setRowMarked(r, r == zeile);
}

QStringList Form6::zeilen() const
{
    QStringList bücher;
    for (int i = 0; i < tab1.Rows(); ++i) bücher.append(tab1.TextMatrix(i, 0));
    return bücher;
}

QString Form6::gewähltesBuch() const
{
    if (tab1.Row() < 0 || tab1.Row() >= tab1.Rows()) return {};
    return tab1.TextMatrix(tab1.Row(), 0);
}

void Form6::listeSchreiben(const QStringList& bücher)
{
    buchlisteSchreiben(buchlistePfad(), {startzeile(bücher, zustand().buchname, startbuchOhneOffenesBuch), bücher});
}

void Form6::vbu1_Click()
{
    if (tab1.Rows() == 0) return;
    const QString buch = gewähltesBuch();
    if (buch.isEmpty()) return;
    // The book open already is read again too, with its password when it asks for it at every start.
    const QStringList bücher = zeilen();
    // A book one of whose files is another's is not opened: the book open stays open.
    if (const auto fremd = fremdeDateiBeimÖffnen(zustand().datenpfad, buch, bücher)) {
        MsgBox(fremdeDateiText(zustand().datenpfad, buch, *fremd), vbExclamation | vbOKOnly, öffnenTitel);
        return;
    }
    // Before the start has opened a book, the one chosen becomes the start book.
    if (!hauptfenster::geladen()) {
        zustand().buchname = buch;
        listeSchreiben(bücher);
        Hide();
        return;
    }
    // The main window's unload handler unloads every other window, this one too.
    if (!hauptfenster::entladen()) return;
    zustand().buchname = buch;
    hauptfenster::laden();
    // Named as the start book only once it has opened: a refused password ends the
    // program inside the load and leaves the previous start book in the list.
    listeSchreiben(bücher);
    // Shown as after the start: at the place and in the size the old window left in the layout file.
    zustand().startphase = 1;
    hauptfenster::nachStartbildZeigen();
    zustand().startphase = 0;
    if (formgeladen(this)) entladen(this);
    else Hide();
}

void Form6::tab1_DblClick() { vbu1_Click(); }

void Form6::vbu5_Click()
{
    if (tab1.Rows() == 0) return;
    auto& z = zustand();
    const QString alt = gewähltesBuch();
    if (geladenesBuchAbweisen(alt, "umbenannt", "umzubenennen", umbenennenTitel)) return;
    // No file would take the new name: the new name would be listed without files.
    if (const QString zwilling = buchInAndererSchreibweise(alt, zeilen()); !zwilling.isEmpty()) {
        MsgBox(zwillingNichtUmbenennenText(z.datenpfad, alt, zwilling, z.buchname, zeilen()), vbExclamation | vbOKOnly,
               umbenennenTitel);
        return;
    }
    for (;;) {
        const QString neu = InputBox(QStringLiteral("Geben Sie für das Haushaltsbuch '") + alt
                                         + QStringLiteral("' bitte einen neuen, aussagekräftigen Namen ein."),
                                     umbenennenTitel, QString());
        if (neu.isEmpty()) {
            MsgBox(QStringLiteral("Das Haushaltsbuch wurde nicht umbenannt."), vbExclamation | vbOKOnly,
                   QStringLiteral("Keine Eingabe"));
            return;
        }
        if (neu == alt) {
            MsgBox(QStringLiteral("Das Haushaltsbuch wurde nicht umbenannt."), vbExclamation | vbOKOnly,
                   QStringLiteral("Alter und neuer Haushaltsbuch-Name identisch"));
            return;
        }
        const QStringList andere = ohne(buchlisteLesen(buchlistePfad()).bücher, alt);
        const Namensurteil urteil = buchnamenBeurteilen(neu, andere, QString(), umbenennenTitel);
        if (urteil == Namensurteil::Gelistet) return;
        if (urteil == Namensurteil::Abgelehnt) continue;
        // A lost book's file under the new name would become the renamed book's.
        if (fremdesBuchAblehnen(fremdesBuchAmUmbenennungsziel(z.datenpfad, alt, neu, andere), neu, umbenennenTitel))
            continue;
        const QString belegt = belegtesUmbenennungsziel(z.datenpfad, alt, neu, andere);
        if (!belegt.isEmpty()) {
            MsgBox(QStringLiteral("Die Datei '") + belegt
                       + QStringLiteral("' ist bereits vorhanden. Das Haushaltsbuch wurde nicht umbenannt."),
                   vbExclamation | vbOKOnly, umbenennenTitel);
            return;
        }
        const int zeile = tab1.Row();
        QStringList bücher = zeilen();
        bücher[zeile] = neu;
        // The files and the list change together: no kill leaves a listed book without its files.
        const QString startbuch = alt == startbuchOhneOffenesBuch ? neu : startbuchOhneOffenesBuch;
        buchdateienUmbenennen(z.datenpfad, alt, neu, andere, {startzeile(bücher, z.buchname, startbuch), bücher});
        startbuchOhneOffenesBuch = startbuch;
        tab1.setTextMatrix(zeile, 0, neu);
        MsgBox(QStringLiteral("Das gewählte Haushaltsbuch wurde umbenannt."), vbInformation | vbOKOnly,
               umbenennenTitel);
        buchWählen(zeile);
        return;
    }
}

void Form6::vbu4_Click()
{
    if (tab1.Rows() == 0) return;
    auto& z = zustand();
    const QString name = gewähltesBuch();
    if (geladenesBuchAbweisen(name, "gelöscht", "zu löschen", löschenTitel)) return;
    const QString antwort =
        InputBox(QStringLiteral("Möchten sie das Haushaltsbuch '") + name
                     + QStringLiteral("' wirklich unwiederruflich löschen? Geben Sie zur Bestätigung JA ein."),
                 QStringLiteral("Warnung"), QString());
    if (antwort != QLatin1String("JA")) {
        MsgBox(QStringLiteral("Das Haushaltsbuch wurde nicht gelöscht."), vbExclamation | vbOKOnly,
               QStringLiteral("Abbruch"));
        return;
    }
    const int zeile = tab1.Row();
    // Its files are also those of the book listed in other letters: they stay.
    const QString zwilling = buchInAndererSchreibweise(name, zeilen());
    QStringList andere = ohne(buchlisteLesen(buchlistePfad()).bücher, name);
    QStringList bleibende = zeilen();
    bleibende.removeAt(zeile);
    for (const QString& b : bleibende)
        if (b != name && !andere.contains(b)) andere.append(b);
    try {
        buchLöschen(z.datenpfad, name, andere,
                    {startzeile(bleibende, z.buchname, startbuchOhneOffenesBuch), bleibende});
    } catch (const Laufzeitfehler& fehler) {
        // The list is written first: a book it no longer names is deleted in part.
        listeFüllen();
        if (zeilen().contains(name)) throw;
        MsgBox(halbGelöschtText(z.datenpfad, name, andere, fehler), vbExclamation | vbOKOnly, löschenTitel);
        buchWählen(0);
        return;
    }
    if (zwilling.isEmpty())
        MsgBox(QStringLiteral("Das gewählte Haushaltsbuch wurde gelöscht."), vbInformation | vbOKOnly, löschenTitel);
    else MsgBox(zwillingEntferntText(z.datenpfad, name, zwilling), vbExclamation | vbOKOnly, löschenTitel);
    listeFüllen();
    buchWählen(0);
}

void Form6::vbu2_Click() { Hide(); }

void Form6::vbu3_Click() { hilfe(hilfeBuchliste); }
