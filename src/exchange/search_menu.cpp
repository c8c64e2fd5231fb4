// The entries of the menu "&Suche/Filter": each prepares the search dialog for
// its criterion and shows it; the search runs on the dialog's "Suchen".

#include "common/list_files.h"
#include "common/shared_state.h"
#include "exchange/booking_search.h"
#include "exchange/search_window.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"

using namespace platform;
using Eingabe = Form8::Eingabe;

namespace {

Form8& vorbereiten(const QString& überschrift, Eingabe eingabe)
{
    Form8& suche = fenster<Form8>();
    suche.Label1.setCaption(überschrift);
    suche.eingabeZeigen(eingabe);
    return suche;
}

void listeZeigen(Form8& suche, ComboBox& liste, const QString& nichtsDa)
{
    if (liste.ListCount() == 0) {
        MsgBox(nichtsDa, vbOKOnly);
        return;
    }
    liste.setListIndex(0);
    suche.Show(vbModal);
}

void namenZeigen(const QString& überschrift, const std::array<QString, 101>& namen, const QString& nichtsDa)
{
    Form8& suche = vorbereiten(überschrift, Eingabe::Combo2);
    suche.Combo2.Clear();
    for (int i = 1; i <= 100; ++i)
        if (!namen[size_t(i)].isEmpty()) suche.Combo2.AddItem(namen[size_t(i)]);
    listeZeigen(suche, suche.Combo2, nichtsDa);
}

void einträgeZeigen(const QString& überschrift, const QStringList& einträge)
{
    Form8& suche = vorbereiten(überschrift, Eingabe::Combo3);
    suche.Combo3.Clear();
    for (const QString& eintrag : einträge) suche.Combo3.AddItem(eintrag);
    suche.Combo3.setListIndex(0);
    suche.Show(vbModal);
}

void suchtextZeigen(const QString& überschrift)
{
    Form8& suche = vorbereiten(überschrift, Eingabe::Text2);
    suche.Text2.setText(QString());
    suche.Show(vbModal);
}

} // namespace

void Form1::mnuart_Click()
{
    einträgeZeigen(QStringLiteral("Buchungsart"),
                   {QStringLiteral("Ausgabe"), QStringLiteral("Einnahme"), QStringLiteral("Transfer"),
                    QStringLiteral("Wiederkehr. Buchungen (Erstbuchung)"),
                    QStringLiteral("Wiederkehr. Buchungen (Alle)")});
}

void Form1::mnukonto_Click()
{
    namenZeigen(QStringLiteral("Konto"), zustand().konten, QStringLiteral("Es sind keine Konten vorhanden."));
}

void Form1::mnukategorie_Click() { Kategorie(); }

void Form1::Kategorie()
{
    auto& z = zustand();
    Form8& suche = vorbereiten(QStringLiteral("Kategorie"), Eingabe::Combo2);
    suche.Combo2.Clear();
    for (int spalte = 0; spalte < 2; ++spalte) {
        kategorienEintragen(z, spalte, kategoriedateiLesen(kategoriedateiPfad(spalte)));
        for (int i = 1; i <= kategorieHöchstzahl; ++i) {
            const QString& aktiv = z.kategorien[size_t(i)][size_t(spalte)];
            if (!aktiv.isEmpty()) suche.Combo2.AddItem(aktiv);
        }
    }
    // A name in both lists (or twice in one) is offered once.
    for (int p = 1; p < suche.Combo2.ListCount(); ++p)
        if (suche.Combo2.List(p) == suche.Combo2.List(p - 1)) suche.Combo2.RemoveItem(p--);
    listeZeigen(suche, suche.Combo2, QStringLiteral("Es sind keine Kategorien vorhanden."));
}

void Form1::mnustichwort_Click() { suchtextZeigen(QStringLiteral("Stichwort")); }

void Form1::mnuzusatzfeld1_Click() { suchtextZeigen(zustand().zusatzfeldname[2]); }

void Form1::mnuzusatzfeld2_Click() { suchtextZeigen(zustand().zusatzfeldname[3]); }

void Form1::mnuperson_Click()
{
    namenZeigen(QStringLiteral("Person"), zustand().personen, QStringLiteral("Es sind keine Personennamen vorhanden."));
}

void Form1::mnuluxusklasse_Click()
{
    einträgeZeigen(QStringLiteral("Luxusklasse"),
                   {QStringLiteral("Notwendigkeit"), QStringLiteral("Standard"), QStringLiteral("Luxus")});
}

void Form1::mnubetrag_Click()
{
    const auto& z = zustand();
    Form8& suche = vorbereiten(suche::betragsüberschrift(z.währung), Eingabe::Betrag);
    suche.Combo1.Clear();
    for (const char* vergleich : {"Über", "Unter", "Genau"}) suche.Combo1.AddItem(QString::fromUtf8(vergleich));
    suche.Combo1.setListIndex(0);
    suche.Text3.setText(z.nullbetrag);
    suche.Show(vbModal);
}

void Form1::suchmenüVerbinden()
{
    mnuart.Click = [this] { mnuart_Click(); };
    mnukonto.Click = [this] { mnukonto_Click(); };
    mnukategorie.Click = [this] { mnukategorie_Click(); };
    mnustichwort.Click = [this] { mnustichwort_Click(); };
    mnuzusatzfeld1.Click = [this] { mnuzusatzfeld1_Click(); };
    mnuzusatzfeld2.Click = [this] { mnuzusatzfeld2_Click(); };
    mnuperson.Click = [this] { mnuperson_Click(); };
    mnuluxusklasse.Click = [this] { mnuluxusklasse_Click(); };
    mnubetrag.Click = [this] { mnubetrag_Click(); };
    mnuexport.Click = [this] { mnuexport_Click(); };
}
