// Stand-ins until the overview arrives: a plain fill of the period's bookings in
// the grid's row layout, the period from the period list, and no saved layout.

#include "common/betrag.h"
#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "platform/services.h"
#include "startup/main_window.h"

namespace {

QString artText(qint16 art)
{
    switch (art) {
    case Ausgabe: return QStringLiteral("Ausgabe");
    case Einnahme: return QStringLiteral("Einnahme");
    case Transfer: return QStringLiteral("Transfer");
    default: return QString();
    }
}

} // namespace

void Form1::tabellefüllen()
{
    const auto& z = zustand();
    const qint64 von = oledate::dayNumber(z.zeitraumbeginn);
    const qint64 bis = oledate::dayNumber(z.zeitraumende);
    tab1.setRedraw(false);
    tab1.setRows(1);
    tab1.setFormatString(QStringLiteral("Datum|Nr|Art|Konto|Kategorie|Stichwort|Zusatzfeld 1|Zusatzfeld 2|Person|"
                                        "Luxusklasse|Betrag"));
    int zeile = 1;
    buchungsdatei::durchlaufen(buchungsdatei::pfad(), [&](qint64 nummer, Satzansicht ansicht) {
        const qint64 tag = oledate::dayNumber(ansicht.datum());
        if (ansicht.art() == Gelöscht || tag < von || tag > bis) return true;
        Buchungssatz s;
        s.ausBytes(ansicht.daten());
        tab1.setRows(zeile + 1);
        const QString texte[16] = {oledate::shortText(s.datum), QString::number(nummer), artText(s.art), s.konto1.roh(),
                                   s.konto2.text().isEmpty() ? s.kategorie.roh() : s.konto2.roh(), s.stichwort.roh(),
                                   s.zusatzfeld1.roh(), s.zusatzfeld2.roh(), s.person.roh(), s.luxusklasse.text(),
                                   betragFormat(s.betrag), QString::number(s.wiederkehr),
                                   QString::number(s.wiederkehrmodus), s.letztebuchung.text(),
                                   QString::number(tag), QString::number(nummer)};
        for (int spalte = 0; spalte < 16; ++spalte) tab1.setTextMatrix(zeile, spalte, texte[spalte]);
        ++zeile;
        return true;
    });
    tab1.setRows(zeile + 1);
    tab1.setColWidth(1, 0);
    for (int spalte = 11; spalte < 16; ++spalte) tab1.setColWidth(spalte, 0);
    tab1.setRedraw(true);
}

void Form1::kontostandbeschriften()
{
    const auto& z = zustand();
    Label3.setCaption(QStringLiteral("Kontostand am ") + oledate::shortText(z.zeitraumbeginn - 1) + QLatin1Char(':'));
    Label12.setCaption(QStringLiteral("Kontostand am ") + oledate::shortText(z.zeitraumende) + QLatin1Char(':'));
}

void Form1::Combo3_Click()
{
    auto& z = zustand();
    z.zeitraumlistenindex = Combo3.ListIndex();
    const QDate heute = platform::services().clock->today();
    QDate von = heute, bis = heute;
    switch (Combo3.ListIndex()) {
    case 0: von = QDate(heute.year(), heute.month(), 1); bis = von.addMonths(1).addDays(-1); break;
    case 1: von = QDate(heute.year(), (heute.month() - 1) / 3 * 3 + 1, 1); bis = von.addMonths(3).addDays(-1); break;
    case 2: von = QDate(heute.year(), (heute.month() - 1) / 6 * 6 + 1, 1); bis = von.addMonths(6).addDays(-1); break;
    case 3: von = QDate(heute.year(), 1, 1); bis = QDate(heute.year(), 12, 31); break;
    case 4: von = QDate(1900, 1, 1); break;
    case 5:
        if (z.freibeginn != 0) {
            von = oledate::toQDate(z.freibeginn);
            bis = oledate::toQDate(z.freiende);
        }
        break;
    default: break;
    }
    Text14[0].setVisible(Combo3.ListIndex() == 5);
    Text14[1].setVisible(Combo3.ListIndex() == 5);
    z.zeitraumbeginn = oledate::fromQDate(von);
    z.zeitraumende = oledate::fromQDate(bis);
    if (z.startphase == 0) {
        tabellefüllen();
        opt_speichern();
    }
}

void Form1::Combo1_Click()
{
    if (zustand().startphase == 0) tabellefüllen();
}

void Form1::resiz() {}
void Form1::resiz1() {}

void Form1::VBUSoftButton4_Click()
{
    const int breite = tab1.Width() / 11;
    for (int spalte = 0; spalte <= 10; ++spalte) tab1.setColWidth(spalte, spalte == 1 ? 0 : breite);
}

void Form1::vbu5_Click()
{
    vbu5.setVisible(false);
    kontostandbeschriften();
    Label4.setCaption(zustand().nullbetrag);
    Label10.setCaption(zustand().nullbetrag);
    tabellefüllen();
    VBUSoftButton2.setEnabled(true);
}
