// The notices from the project's page: fetched in the background at the main
// window's first activation, offered in the Help menu, the newest unseen one shown
// at once. Every failure is only logged to err.dat.

#include "common/runtime_error.h"
#include "extras/notice_fetch.h"
#include "extras/notice_page.h"
#include "main_window/main_window.h"
#include "platform/handler_scope.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "startup/main_window_rules.h"
#include "common/shared_procedures.h"

#include <QPointer>

using namespace platform;

namespace {

// A `Laufzeitfehler` supplies its own number and message; any other exception is logged with
// number 0 and its `what()` text. The date uses the locale's short format.
void protokollieren(const QString& prozedur, const std::exception& fehler)
{
    int nummer = 0;
    QString text = QString::fromStdString(fehler.what());
    if (const auto* laufzeit = dynamic_cast<const Laufzeitfehler*>(&fehler)) {
        nummer = laufzeit->nummer();
        text = laufzeit->meldung();
    }
    auto& dienste = services();
    meldungen::protokollieren(meldungen::protokollPfad(),
                              dienste.clock->today().toString(dienste.locale->shortDateFormat()), prozedur, nummer,
                              text);
}

// Runs a step; a failure is logged for the procedure and reported as false.
template <class Schritt>
bool protokolliert(const QString& prozedur, Schritt&& schritt)
{
    // `protokolliert` swallows every std::exception, so a failing step never leaves the window's
    // event handler.
    try {
        schritt();
        return true;
    } catch (const std::exception& fehler) {
        protokollieren(prozedur, fehler);
        return false;
    }
}

// The same procedure name is used by both `meldungen1` and the later evaluation, so their log
// entries read alike.
const QString sub1 = QStringLiteral("Sub meldungen1()");

} // namespace

// Reads the plan, counts this start and writes the plan when the counter moved. If any of this
// fails, `abrufen` stays false and the start goes straight to the update reminder.
void Form1::meldungen1()
{
    bool abrufen = false;
    protokolliert(sub1, [&] {
        meldungen::Plan plan = meldungen::planLesen(meldungen::planPfad());
        const meldungen::Planschritt schritt = meldungen::start(plan);
        if (schritt.schreiben) meldungen::planSchreiben(meldungen::planPfad(), plan);
        abrufen = schritt.abrufen;
    });
    // Without a fetch, the reminder runs at once; with a fetch, it runs only in the callback,
    // after the page has been evaluated.
    if (!abrufen) {
        updateerinnerung();
        return;
    }
    // The main window stays usable while the page loads; the pass goes on only
    // with the window that started it.
    const QPointer<Form1> fenster(this);
    // The fetch can finish after the window is gone. The QPointer is then null, and a window that
    // is no longer loaded is skipped as well.
    meldungen::seiteAbrufen(meldungen::quelle(), [fenster](std::optional<QString> seite) {
        if (!fenster || !formgeladen(fenster.data())) return;
        guarded([&] { fenster->meldungenAuswerten(seite); });
        // Checked again before the reminder, since the evaluation step can show a message box
        // while the window closes.
        if (fenster && formgeladen(fenster.data())) guarded([&] { fenster->updateerinnerung(); });
    });
}

void Form1::meldungenAuswerten(const std::optional<QString>& seite)
{
    // A failed fetch, or a text without "0001#", ends here. The stored list, the cache and the
    // menu keep their previous state.
    if (!seite) return;
    const QString text = meldungen::seiteReinigen(*seite);
    if (!meldungen::istMeldungsseite(text)) return;
    // Fills `meldungskopf`/`meldungstext`, which the step below reads back. A failing cache write
    // is logged there and does not stop the evaluation.
    meldungen_speichern(text);

    protokolliert(sub1, [&] {
        std::vector<meldungen::Meldung> liste;
        // `value(b)` gives "" when the texts list is shorter than the headers.
        for (int b = 0; b < meldungskopf.size(); ++b) liste.push_back({meldungskopf[b], meldungstext.value(b)});
        // The plan is read again because this runs later, from the fetch callback; only `zuletzt`
        // is used and changed.
        meldungen::Plan plan = meldungen::planLesen(meldungen::planPfad());
        const meldungen::Angebot angebot = meldungen::anbieten(liste, services().clock->today(), plan.zuletzt);
        for (int k = 0; k < int(angebot.menü.size()); ++k) {
            const int b = angebot.menü[k];
            mnu691.setVisible(true);
            mnumeldung[k].setCaption(QStringLiteral("Meldung vom ") + liste[b].feld(1));
            mnumeldung[k].setVisible(true);
            // Menu entry k maps to a notice index through `meldungsziel`, which `mnumeldung_Click`
            // reads.
            meldungsziel[k] = b;
        }
        // Without an unseen notice, the plan is not written.
        if (!angebot.anzeigen) return;
        const meldungen::Meldung gezeigt = liste[*angebot.anzeigen];
        meldungen_anzeigen(*angebot.anzeigen);
        // Storing the shown notice's number keeps it from being shown at once on later starts,
        // since only higher numbers qualify.
        plan.zuletzt = meldungen::nummer(gezeigt);
        meldungen::planSchreiben(meldungen::planPfad(), plan);
        if (const auto stufe = meldungen::updatestufe(gezeigt)) updatestufeSchreiben(*stufe);
    });
}

void Form1::meldungen_speichern(const QString& meldungen_online)
{
    meldungskopf.clear();
    meldungstext.clear();
    for (const meldungen::Meldung& m : meldungen::zerlegen(meldungen_online)) {
        meldungskopf << m.kopf;
        meldungstext << m.text;
    }
    protokolliert(QStringLiteral("Sub meldungen_speichern"),
                  [&] { meldungen::speicherAktualisieren(meldungen::speicherPfad(), meldungen_online); });
}

void Form1::meldungen_anzeigen(int meldungnummer)
{
    // Indexes outside the stored list are ignored.
    if (meldungnummer < 0 || meldungnummer >= meldungskopf.size()) return;
    const meldungen::Meldung meldung{meldungskopf[meldungnummer], meldungstext.value(meldungnummer)};
    const QString ziel = meldungen::verweis(meldung);
    const QString text = meldungen::anzeigetext(meldung);
    // The stored text becomes the display text, so showing it again from the menu finds the
    // markers already converted.
    meldungstext[meldungnummer] = text;
    // Yes/No is offered only when `verweis` found an address; with OK only the answer cannot be
    // Yes, so nothing opens.
    const int antwort = MsgBox(text, (ziel.isEmpty() ? vbOKOnly : vbYesNo) | vbInformation,
                               QStringLiteral("Wichtige Meldung vom ") + meldung.feld(1));
    if (antwort == vbYes) services().shell->openUrl(ziel);
}

void Form1::mnumeldung_Click(int index)
{
    if (index >= 0 && index < int(meldungsziel.size())) meldungen_anzeigen(meldungsziel[index]);
}

// Shows the reminder once per stage. Nothing stored returns at once; a stored stage at or above
// today's stage returns too.
void Form1::updateerinnerung()
{
    const std::optional<int> gespeichert = updatestufeLesen();
    if (!gespeichert) return;
    const int stufe = erinnerungsstufe(services().clock->today());
    if (*gespeichert >= stufe) return;
    const QString seite = herstellerseite(QStringLiteral("/haushaltsbuch"));
    const QString text =
        QStringList{
            QStringLiteral("Mit großer Wahrscheinlichkeit wurde inzwischen ein Update mit neuen Funktionen für das "
                           "Zelvora-Haushaltsbuch veröffentlicht."),
            QStringLiteral("Alle Informationen dazu erhalten Sie unter: ") + seite,
            QStringLiteral("Fügen Sie die Webseite am besten im Browser zu Ihren Lesezeichen/Favoriten hinzu, da diese "
                           "Meldung nicht erneut angezeigt wird."),
            QStringLiteral("Soll die entsprechende Webseite jetzt geöffnet werden?")}
            .join(QStringLiteral("\r\n\r\n"));
    if (MsgBox(text, vbInformation | vbYesNo, QStringLiteral("Wichtige Update-Information")) == vbYes)
        services().shell->openProgramAddress(seite);
    // The stage is written whatever the answer, so the same reminder does not come again.
    updatestufeSchreiben(stufe);
}
