#pragma once
// A loaded main window on a test book, with helpers that fill an entry tab as a user would.

#include "common/booking_file.h"
#include "common/ole_date.h"
#include "common/shared_state.h"
#include "platform/window_registry.h"
#include "main_window/main_window.h"
#include "support/book_files.h"
#include "support/bookings.h"
#include "support/test_environment.h"

#include <memory>

struct EntryWindow {
    std::unique_ptr<TestBook> buch;
    Form1* f = nullptr;

    // `datenpfad`: another data folder than the test book's.
    explicit EntryWindow(const QDate& heute = QDate(2024, 6, 15), const QString& datenpfad = {},
                         const Buchinhalt& inhalt = Buchinhalt())
    {
        buch = std::make_unique<TestBook>();
        buch->fakes.clock.setToday(heute);
        zustand().währung = QStringLiteral("EUR");
        zustand().kontovorauswahl = QStringLiteral("0Girokonto");
        if (!datenpfad.isEmpty()) zustand().datenpfad = datenpfad;
        QFile(zustand().datenpfad + QStringLiteral("/1.dat")).open(QIODevice::WriteOnly); // not the first start
        buchdateienSchreiben(inhalt);
        f = &platform::fenster<Form1>();
    }

    QString pfad() const { return buchungsdatei::pfad(); }
    QByteArray datei() const { return buch->ordner.read(QStringLiteral("Test_db.dat")); }

    static void wählen(platform::ComboBox& liste, const QString& text)
    {
        liste.setListIndex(liste.findText(text, Qt::MatchExactly));
    }

    // Tab k (0 expense, 1 income, 2 transfer) opened and filled.
    void eingeben(int k, const QDate& datum, const QString& kategorieOderZiel, const QString& konto,
                  const QString& betrag)
    {
        f->kartei.setTab(k + 1);
        f->Calendar1[k].setValue(datum);
        if (k < 2) wählen(f->kategoriecombo[k], kategorieOderZiel);
        else wählen(f->kontocombo[3], kategorieOderZiel);
        wählen(f->kontocombo[k], konto);
        f->Text3[k].setText(betrag);
    }

    void wiederkehrend(int k, int intervallIndex, int modus, int wiederholungen)
    {
        f->Check1[k].setValue(1);
        f->Combo2[k].setListIndex(intervallIndex);
        f->Combo6[k].setListIndex(modus);
        f->HScroll1[k].setValue(wiederholungen);
    }

    // Makes the grid row of record `nummer` current and opens its tab for overwriting.
    bool öffnen(qint64 nummer, int k)
    {
        f->kartei.setTab(0);
        for (int zeile = 1; zeile < f->tab1.Rows(); ++zeile) {
            if (f->tab1.TextMatrix(zeile, 1) == QString::number(nummer)) {
                f->tab1.setRow(zeile);
                f->kartei.setTab(k + 1);
                return true;
            }
        }
        return false;
    }
};
