#include "support/walk_program.h"

#include "common/booking_file.h"
#include "common/runtime_error.h"
#include "common/shared_state.h"
#include "main_window/main_window.h"
#include "main_window/main_window_operations.h"
#include "platform/window_registry.h"
#include "startup/book_list_window.h"
#include "startup/splash_window.h"
#include "startup/start_window.h"
#include "support/walk_model.h"

#include <QCoreApplication>
#include <QPointer>

using namespace platform;

Programmlauf::Programmlauf(FakeServices& fakes) : m_fakes(fakes)
{
    m_fakes.allow(FakeServices::UnscriptedBoxes | FakeServices::UnusedAnswers | FakeServices::OpenWindows);
    m_fakes.messageBox.whileOpen = [this] {
        const FakeMessageBox::Shown& box = m_fakes.messageBox.shown.last();
        m_boxen << Box{box.title, box.prompt};
        if (beiBox) beiBox(m_boxen.last());
        switch (box.style & 7) {
        case vbYesNo:
        case vbYesNoCancel: {
            const bool schaden = box.title == QStringLiteral("Buchungsdatei beschädigt")
                || box.title == QStringLiteral("Buchungsdatei fehlt");
            // The restore program's warning before it loads worse booking files: the user loads anyway.
            const bool ja = schaden ? jaZumSchaden
                                    : box.title == QStringLiteral("Einstellungen übernehmen")
                    || box.title == QStringLiteral("Sicherheitskopie")
                    || box.title == QStringLiteral("Datensatz löschen");
            m_fakes.messageBox.setNextAnswer(ja ? vbYes : vbNo);
            m_boxen.last().ja = ja && schaden;
            break;
        }
        case vbOKCancel:
        case vbRetryCancel: m_fakes.messageBox.setNextAnswer(vbCancel); break;
        case vbAbortRetryIgnore: m_fakes.messageBox.setNextAnswer(vbAbort); break;
        default: break;
        }
    };
}

QList<Programmlauf::Box> Programmlauf::boxenNehmen() { return std::exchange(m_boxen, {}); }

bool Programmlauf::läuft() const { return hauptfenster::geladen(); }

QString Programmlauf::offenesBuch() const { return läuft() ? zustand().buchname : QString(); }

QString Programmlauf::datenpfad() const { return zustand().datenpfad; }

bool Programmlauf::mitEnde(const std::function<void()>& akt)
{
    const bool beendet = beendetProgramm(akt);
    // Typed answers the act did not ask for go, so that no later box takes them.
    while (m_fakes.messageBox.pendingAnswers() > 0) m_fakes.messageBox.inputBox({}, {}, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (beendet || !läuft()) {
        entladenAlle();
        return false;
    }
    return true;
}

bool Programmlauf::starten()
{
    zustandZurücksetzen();
    // A start that shows the book list for want of a book to open: the list is closed.
    m_fakes.modal.onModal<Form6>([](Form6& liste) { liste.vbu2.click(); });
    return mitEnde([] {
        fenster<Form19>();
        fenster<Form18>().Timer5_Timer();
    });
}

void Programmlauf::beenden(const QString& sicherungsordner)
{
    if (!läuft()) return;
    if (!sicherungsordner.isEmpty()) {
        zustand().autosicherung = 1;
        zustand().sicherungsordner = sicherungsordner;
    }
    entladen<Form1>();
    entladenAlle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 Programmlauf::satzMit(const QString& notiz) const
{
    const QString pfad = buchungsdatei::pfad();
    for (qint64 nummer = 1; nummer <= buchungsdatei::anzahl(pfad); ++nummer) {
        const Buchungssatz satz = buchungsdatei::lesen(pfad, nummer);
        if (satz.art != Gelöscht && satz.zusatzfeld1.text() == notiz) return nummer;
    }
    return 0;
}

namespace {

void wählen(ComboBox& liste, const QString& text) { liste.setListIndex(liste.findText(text, Qt::MatchExactly)); }

QString betragText(const QString& notiz)
{
    const qint64 cent = satzFür(notiz).betrag.gerundeteCent();
    return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
}

// The expense tab's fields the walk's bookings fill; the rest stay empty, so that a save writes the
// same bytes wherever it comes in a walk.
void ausgabeEintragen(Form1& f, const QString& notiz)
{
    f.Calendar1[0].setValue(QDate(2026, 5, 1));
    wählen(f.kategoriecombo[0], QStringLiteral("Lebensmittel"));
    wählen(f.kontocombo[0], QStringLiteral("Girokonto"));
    f.Text3[0].setText(betragText(notiz));
    f.Text10[0].setText(notiz);
}

} // namespace

int Programmlauf::zeileMit(const QString& notiz) const
{
    const qint64 nummer = satzMit(notiz);
    FlexGrid& tabelle = fenster<Form1>().tab1;
    for (int zeile = 1; nummer > 0 && zeile < tabelle.Rows(); ++zeile)
        if (tabelle.TextMatrix(zeile, 1) == QString::number(nummer) && tabelle.TextMatrix(zeile, 6).trimmed() == notiz)
            return zeile;
    return -1;
}

void Programmlauf::gespeichertLernen(const QString& notiz) const
{
    if (läuft()) satzLernen(buchungsdatei::pfad(), notiz);
}

bool Programmlauf::kannBuchen() const
{
    if (!läuft()) return false;
    Form1& f = fenster<Form1>();
    return f.kategoriecombo[0].findText(QStringLiteral("Lebensmittel"), Qt::MatchExactly) >= 0
        && f.kontocombo[0].findText(QStringLiteral("Girokonto"), Qt::MatchExactly) >= 0;
}

void Programmlauf::buchen(const QString& notiz)
{
    mitEnde([&] {
        Form1& f = fenster<Form1>();
        f.kartei.setTab(1);
        ausgabeEintragen(f, notiz);
        f.vbu10_Click();
        f.kartei.setTab(0);
    });
    gespeichertLernen(notiz);
}

void Programmlauf::zeitraumWechseln()
{
    ComboBox& zeitraum = fenster<Form1>().Combo3;
    mitEnde([&] { zeitraum.setListIndex(zeitraum.ListIndex() == 3 ? 4 : 3); });
}

bool Programmlauf::ändern(const QString& alt, const QString& neu)
{
    // Only a booking the overview shows is opened: from its row, as the user does.
    const int zeile = zeileMit(alt);
    if (zeile < 0 || !kannBuchen()) return false;
    mitEnde([&] {
        Form1& f = fenster<Form1>();
        f.kartei.setTab(0);
        f.tab1.setRow(zeile);
        f.kartei.setTab(1);
        ausgabeEintragen(f, neu);
        f.vbu10_Click();
        f.kartei.setTab(0);
    });
    gespeichertLernen(neu);
    return true;
}

bool Programmlauf::löschen(const QString& notiz)
{
    const int zeile = zeileMit(notiz);
    if (zeile < 0) return false;
    mitEnde([&] {
        Form1& f = fenster<Form1>();
        f.kartei.setTab(0);
        f.tab1.setRow(zeile);
        f.kartei.setTab(1);
        f.vbu11_Click();
        if (läuft()) f.kartei.setTab(0);
    });
    return true;
}

bool Programmlauf::neuesBuch(const QString& name)
{
    m_fakes.messageBox.setNextInput(name);
    return mitEnde([] { klickenMitEnde(fenster<Form1>().mnuneu); });
}

void Programmlauf::inDerBuchliste(const QString& buch, int knopf, const QString& eingabe)
{
    m_fakes.modal.onModal<Form6>([this, buch, knopf, eingabe](Form6& liste) {
        const QPointer<Form6> fenster(&liste);
        int gewählt = -1;
        for (int zeile = 0; zeile < liste.tab1.Rows(); ++zeile)
            if (liste.tab1.TextMatrix(zeile, 0) == buch) gewählt = zeile;
        if (gewählt >= 0) {
            liste.tab1.setRow(gewählt);
            if (!eingabe.isEmpty()) m_fakes.messageBox.setNextInput(eingabe);
            if (knopf == 1) klickenMitEnde(liste.vbu1);
            else (knopf == 4 ? liste.vbu4 : liste.vbu5).click();
        }
        if (fenster && fenster->isVisible()) fenster->vbu2.click();
    });
}

void Programmlauf::umbenennen(const QString& von, const QString& nach)
{
    inDerBuchliste(von, 5, nach);
    mitEnde([] { fenster<Form1>().mnuumbenennen.action()->trigger(); });
}

void Programmlauf::buchLöschen(const QString& name)
{
    inDerBuchliste(name, 4, QStringLiteral("JA"));
    mitEnde([] { fenster<Form1>().mnulöschen.action()->trigger(); });
}

bool Programmlauf::öffnen(const QString& name)
{
    inDerBuchliste(name, 1, QString());
    return mitEnde([] { klickenMitEnde(fenster<Form1>().mnuöffnen); });
}
