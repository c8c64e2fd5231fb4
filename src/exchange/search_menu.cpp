// The entries of the menu "&Suche/Filter": each asks the search dialog for its
// criterion with what the criterion offers; the search runs on the dialog's "Suchen".

#include "common/list_files.h"
#include "common/shared_state.h"
#include "exchange/booking_search.h"
#include "exchange/search_window.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"

using platform::fenster;

namespace {

// Collects non-empty names from slots 1..100 in slot order and skips slot 0. An empty result makes
// namenAnbieten show its no-names message instead of the dialog.
QStringList belegt(const std::array<QString, 101>& namen)
{
    QStringList liste;
    for (int i = 1; i <= 100; ++i)
        if (!namen[size_t(i)].isEmpty()) liste << namen[size_t(i)];
    return liste;
}

} // namespace

void Form1::mnuart_Click()
{
    fenster<Form8>().einträgeAnbieten(
        QStringLiteral("Buchungsart"),
        {QStringLiteral("Ausgabe"), QStringLiteral("Einnahme"), QStringLiteral("Transfer"),
         QStringLiteral("Wiederkehr. Buchungen (Erstbuchung)"), QStringLiteral("Wiederkehr. Buchungen (Alle)")});
}

void Form1::mnukonto_Click()
{
    fenster<Form8>().namenAnbieten(QStringLiteral("Konto"), belegt(zustand().konten),
                                   QStringLiteral("Es sind keine Konten vorhanden."));
}

void Form1::mnukategorie_Click() { Kategorie(); }

// Both category files are read back into the shared state before listing, so the offered names
// come from the files, not from whatever the state held before. Columns 0 and 1 are each walked
// over rows 1..kategorieHöchstzahl.
void Form1::Kategorie()
{
    auto& z = zustand();
    QStringList namen;
    for (int spalte = 0; spalte < 2; ++spalte) {
        kategorienEintragen(z, spalte, kategoriedateiLesen(kategoriedateiPfad(spalte)));
        for (int i = 1; i <= kategorieHöchstzahl; ++i) {
            const QString& aktiv = z.kategorien[size_t(i)][size_t(spalte)];
            if (!aktiv.isEmpty()) namen << aktiv;
        }
    }
    // A name in both lists (or twice in one) is offered once.
    namen.removeDuplicates();
    fenster<Form8>().namenAnbieten(QStringLiteral("Kategorie"), namen,
                                   QStringLiteral("Es sind keine Kategorien vorhanden."));
}

// Free-text criteria show the text field with no list to choose from.
void Form1::mnustichwort_Click() { fenster<Form8>().suchtextAnbieten(QStringLiteral("Stichwort")); }

// The headings are zusatzfeldname[2] and [3], the same names VBUSucheButton_Click passes as
// zusatzname1 and zusatzname2.
void Form1::mnuzusatzfeld1_Click() { fenster<Form8>().suchtextAnbieten(zustand().zusatzfeldname[2]); }

void Form1::mnuzusatzfeld2_Click() { fenster<Form8>().suchtextAnbieten(zustand().zusatzfeldname[3]); }

void Form1::mnuperson_Click()
{
    fenster<Form8>().namenAnbieten(QStringLiteral("Person"), belegt(zustand().personen),
                                   QStringLiteral("Es sind keine Personennamen vorhanden."));
}

void Form1::mnuluxusklasse_Click()
{
    fenster<Form8>().einträgeAnbieten(
        QStringLiteral("Luxusklasse"),
        {QStringLiteral("Notwendigkeit"), QStringLiteral("Standard"), QStringLiteral("Luxus")});
}

void Form1::mnubetrag_Click()
{
    const auto& z = zustand();
    // The currency-based heading and the book's zero amount prefill the amount dialog.
    fenster<Form8>().betragAnbieten(suche::betragsüberschrift(z.währung), z.nullbetrag);
}

// Each lambda captures this, so these handlers are valid only while this Form1 exists.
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
