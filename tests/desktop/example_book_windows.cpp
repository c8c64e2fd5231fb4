/*
 * Builds the catalogue of named example windows for the desktop tests. Each entry drives the
 * application, from the main window or the restore program, into one window state on a prepared
 * example book, then hands that window to a check callback. ExampleBook fixes the clock and screen
 * size, copies the template files into the book's folder, and sets the shared state so the windows
 * appear as on a later day. exampleWindowRows turns the catalogue into QTest rows keyed by index.
 * problemsInExampleWindow rebuilds the catalogue, opens the indexed entry on a fresh book, and
 * afterwards unloads every window, so the catalogue must come out in the same order on every call.
 */
#include "example_book_windows.h"
#include "charts/twenty_year_window.h"
#include "charts/year_overview_window.h"

#include "balances/balances_window.h"
#include "balances/forecast_window.h"
#include "balances/wealth_course_window.h"
#include "common/settings_file.h"
#include "common/shared_state.h"
#include "exchange/fixed_import_window.h"
#include "exchange/import_assistant_window.h"
#include "exchange/import_options_window.h"
#include "exchange/profile_choice_window.h"
#include "exchange/search_window.h"
#include "extras/advertisement_window.h"
#include "extras/lottery_window.h"
#include "extras/savings_commentary_window.h"
#include "extras/savings_interest_window.h"
#include "extras/shopping_list_window.h"
#include "platform/handler_scope.h"
#include "platform/window_registry.h"
#include "restore/backup_restore_window.h"
#include "restore/earlier_data_window.h"
#include "restore/start_window.h"
#include "startup/backup_window.h"
#include "startup/book_list_window.h"
#include "startup/hint_texts.h"
#include "startup/hint_window.h"
#include "lists/account_setup_window.h"
#include "lists/account_window.h"
#include "lists/category_window.h"
#include "lists/keyword_window.h"
#include "lists/person_window.h"
#include "main_window/main_window.h"
#include "startup/main_window_rules.h"
#include "startup/options_window.h"
#include "startup/password_window.h"
#include "startup/splash_window.h"
#include "statistics/average_expenses_window.h"
#include "statistics/booking_values_window.h"
#include "statistics/records_window.h"
#include "statistics/statistics_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace platform;

namespace {

// A non-empty ZLV_TEMPLATE_DIR environment variable overrides the share folder found relative to
// the running binary.
QString templateFolder()
{
    const QString env = qEnvironmentVariable("ZLV_TEMPLATE_DIR");
    return !env.isEmpty() ? env
                          : QCoreApplication::applicationDirPath() + QStringLiteral("/../share/Zelvora-Haushaltsbuch");
}

// Main-window entries start here. The window is shown and pending events are processed before it
// is used or checked.
Form1& mainWindow()
{
    Form1& f = fenster<Form1>();
    f.show();
    QApplication::processEvents();
    return f;
}

// Tab 0 has no extra-field state to match. For tabs 1 to 3 the state is read from Picture12[tab -
// 1], and zusatzfelderUmschalten is called only when that visibility differs from extraFields. For
// example, tab 2 with extra fields and a hidden Picture12[1] switches once.
void showTab(Form1& f, int tab, bool extraFields)
{
    f.kartei.setTab(tab);
    if (tab > 0 && f.Picture12[tab - 1].isVisibleTo(&f) != extraFields) f.zusatzfelderUmschalten(tab - 1);
    QApplication::processEvents();
}

// Wraps an opener that shows window T modally. The handler is registered on the fake modal service
// before the opener runs, so it is in place when T appears. It then processes events, checks the
// window and unloads it.
template <class T>
ExampleWindow modal(const QString& name, std::function<void(Form1&)> opener)
{
    // opener is captured by value because the returned entry outlives this call.
    return {name, [opener](ExampleBook& book, const std::function<void(QWidget&)>& check) {
                book.buch.fakes.modal.onModal<T>([&](T& window) {
                    QApplication::processEvents();
                    check(window);
                    entladen(&window);
                });
                opener(mainWindow());
            }};
}

// The restore program's start window on the example book's data folder.
Sicherheitskopie::Form1& restoreWindow(ExampleBook& book)
{
    book.buch.fakes.specialFolders.program = book.buch.ordner.path();
    book.buch.ordner.write(QStringLiteral("dpf.dat"), {});
    auto& f = fenster<Sicherheitskopie::Form1>();
    f.show();
    QApplication::processEvents();
    return f;
}

// Works like modal, but the opener is a pointer to one of the restore start window's buttons. The
// dialog is left by clicking its VBUSoftButton5 instead of being unloaded, and the start window is
// unloaded once the click returns.
template <class T>
ExampleWindow restoreDialog(const QString& name, platform::CommandButton Sicherheitskopie::Form1::*opener)
{
    return {name, [opener](ExampleBook& book, const std::function<void(QWidget&)>& check) {
                book.buch.fakes.modal.onModal<T>([&](T& window) {
                    QApplication::processEvents();
                    check(window);
                    window.VBUSoftButton5.click();
                });
                auto& f = restoreWindow(book);
                (f.*opener).click();
                entladen(&f);
            }};
}

} // namespace

// Fixes today's date and a 1366 by 768 screen so every run shows the same windows, then copies the
// template files into the book folder. If any copy fails it returns at once, skipping the state
// setup and the m_valid check.
ExampleBook::ExampleBook()
{
    buch.fakes.clock.setToday(QDate(2026, 12, 1));
    buch.fakes.screen.width = 1366;
    buch.fakes.screen.height = 768;
    const QDir vorlage(templateFolder());
    for (const QString& name : vorlage.entryList(QDir::Files))
        if (!QFile::copy(vorlage.filePath(name), buch.ordner.filePath(name))) return;
    // The data file checked below, _Beispiel__db.dat, begins with this book name.
    zustand().buchname = QStringLiteral("_Beispiel_");
    // Past the first start and the update reminder: the windows as on any later day.
    zustand().datenpfad = buch.ordner.path();
    erststartMarkeSetzen();
    // The reminder stage is computed from the faked today, so it is the same on every run.
    updatestufeSchreiben(erinnerungsstufe(buch.fakes.clock.today()));
    // The book counts as valid only if its data file arrived with the template copy.
    m_valid = QFile::exists(buch.ordner.filePath(QStringLiteral("_Beispiel__db.dat")));
}

// Rebuilt on each call. An entry's index is its position in this list, so the order must stay
// fixed. The hint entries depend on which tipptext numbers are non-empty.
std::vector<ExampleWindow> exampleBookWindows()
{
    std::vector<ExampleWindow> windows;
    const QString tabs[] = {QStringLiteral("overview"), QStringLiteral("expense"), QStringLiteral("income"),
                            QStringLiteral("transfer")};
    // Four tabs, each with and without extra fields, minus the overview with extra fields, give
    // seven main-window entries.
    for (int tab = 0; tab < 4; ++tab)
        for (bool extra : {false, true}) {
            if (tab == 0 && extra) continue;
            // For tab 2 with extra fields, the name reads "main window, income, extra fields".
            const QString name = QStringLiteral("main window, %1%2")
                                     .arg(tabs[tab], extra ? QStringLiteral(", extra fields") : QString());
            windows.push_back({name, [tab, extra](ExampleBook&, const std::function<void(QWidget&)>& check) {
                                   Form1& f = mainWindow();
                                   showTab(f, tab, extra);
                                   check(f);
                               }});
        }
    // Large print is switched on in the shared state, and the table font is set to 10, before
    // VBUSoftButton4_Click and tabellefüllen run and the overview tab is shown.
    windows.push_back({QStringLiteral("main window, overview in large print"),
                       [](ExampleBook&, const std::function<void(QWidget&)>& check) {
                           Form1& f = mainWindow();
                           zustand().großeschrift = 1;
                           f.tab1.setFontSize(10);
                           f.VBUSoftButton4_Click();
                           f.tabellefüllen();
                           showTab(f, 0, false);
                           check(f);
                       }});
    windows.push_back(modal<Form5>(QStringLiteral("options"), [](Form1& f) { f.mnuoptionen_Click(); }));
    windows.push_back(modal<Form6>(QStringLiteral("book list, open"), [](Form1& f) { f.mnuöffnen_Click(); }));
    windows.push_back(modal<Form6>(QStringLiteral("book list, rename"), [](Form1& f) { f.mnuumbenennen_Click(); }));
    windows.push_back(modal<Form6>(QStringLiteral("book list, delete"), [](Form1& f) { f.mnulöschen_Click(); }));
    windows.push_back(modal<Form7>(QStringLiteral("backup"), [](Form1& f) { f.mnusicherheitskopie1_Click(); }));
    // Two entries share this set-up: one checks the assistant as it opens, and the other checks it
    // after VBUSoftButton7_Click.
    for (bool weiter : {false, true}) {
        const QString name =
            weiter ? QStringLiteral("import assistant, rows handed over") : QStringLiteral("import assistant");
        windows.push_back({name, [weiter](ExampleBook& book, const std::function<void(QWidget&)>& check) {
                               // A savings bank export with long titles and an umlaut in a quoted field.
                               const QString datei = book.buch.ordner.filePath(QStringLiteral("umsaetze.csv"));
                               QFile bank(datei);
                               // If the file cannot be written, the entry returns without calling
                               // check. That leaves the default problem that the window did not
                               // open.
                               if (!bank.open(QIODevice::WriteOnly)) return;
                               bank.write("\"Kontonummer:\";\"1234567890\";;;;;\r\n\r\n"
                                          "\"Buchungstag\";\"Valuta\";\"Auftraggeber/Empf\xe4nger\";\"Buchungstext\";"
                                          "\"Verwendungszweck\";\"Betrag\";\"W\xe4hrung\"\r\n"
                                          "\"28.03.2024\";\"28.03.2024\";\"Stadtwerke M\xfcnchen\";\"Lastschrift\";"
                                          "\"Abschlag M\xe4rz; Strom\";\"-84,00\";\"EUR\"\r\n");
                               bank.close();
                               Form1& f = mainWindow();
                               // The fake file dialog is primed before the import menu runs, so it
                               // answers with this file. Timer6_Timer is then called directly
                               // rather than waiting for the timer.
                               book.buch.fakes.fileDialogs.setNextPath(datei);
                               f.mnuimport1_Click();
                               f.Timer6_Timer();
                               Form27& assistent = fenster<Form27>();
                               if (weiter) assistent.VBUSoftButton7_Click();
                               QApplication::processEvents();
                               check(assistent);
                               // profilnichtspeichern is set to 1 before the assistant is
                               // unloaded, here and in the import options entry.
                               assistent.profilnichtspeichern = 1;
                               entladen(&assistent);
                           }});
    }
    windows.push_back(
        {QStringLiteral("import options"), [](ExampleBook& book, const std::function<void(QWidget&)>& check) {
             const QString datei = book.buch.ordner.filePath(QStringLiteral("umsaetze.csv"));
             QFile bank(datei);
             if (!bank.open(QIODevice::WriteOnly)) return;
             bank.write("Buchungstag;Betrag;Zweck\r\n28.03.2024;-84,00;Strom\r\n");
             bank.close();
             Form1& f = mainWindow();
             book.buch.fakes.fileDialogs.setNextPath(datei);
             f.mnuimport1_Click();
             f.Timer6_Timer();
             Form27& assistent = fenster<Form27>();
             // The options handler is registered before the assistant's VBUSoftButton5_Click,
             // which is expected to show Form28 modally. The handler checks the options window and
             // then clicks its VBUSoftButton5.
             book.buch.fakes.modal.onModal<Form28>([&](Form28& optionen) {
                 QApplication::processEvents();
                 check(optionen);
                 optionen.VBUSoftButton5_Click();
             });
             assistent.VBUSoftButton5_Click();
             assistent.profilnichtspeichern = 1;
             entladen(&assistent);
         }});
    windows.push_back(modal<Form14>(QStringLiteral("fixed-format import"), [](Form1& f) { f.mnuimport2_Click(); }));
    windows.push_back(modal<Form8>(QStringLiteral("search, amount"), [](Form1& f) { f.mnubetrag_Click(); }));
    windows.push_back(modal<Form8>(QStringLiteral("search, account"), [](Form1& f) { f.mnukonto_Click(); }));
    windows.push_back(modal<Form29>(QStringLiteral("import profile choice"), [](Form1& f) {
        // Two profile files are placed in the data folder before the import menu runs. A file that
        // cannot be created is skipped without notice.
        for (const char* name : {"Sparkasse_yy.dat", "Volksbank_yy.dat"}) {
            QFile profil(zustand().datenpfad + QLatin1Char('/') + QString::fromUtf8(name));
            if (profil.open(QIODevice::WriteOnly)) profil.write("x\r\n;\r\n");
        }
        f.mnuimport1_Click();
    }));
    windows.push_back(modal<Form9>(QStringLiteral("year overview"), [](Form1& f) { f.mnumoatsdiagramm_Click(); }));
    windows.push_back(
        modal<Form30>(QStringLiteral("twenty-year overview"), [](Form1& f) { f.mnu12jahresübersicht_Click(); }));
    windows.push_back(modal<Form23>(QStringLiteral("booking values"), [](Form1& f) { f.mnumonatlicher_Click(); }));
    windows.push_back(modal<Form2>(QStringLiteral("categories"), [](Form1& f) { f.mnukategorien_Click(); }));
    windows.push_back(modal<Form3>(QStringLiteral("accounts"), [](Form1& f) { f.mnukonten_Click(); }));
    windows.push_back(modal<Form4>(QStringLiteral("persons"), [](Form1& f) { f.mnupersonen_Click(); }));
    windows.push_back(modal<Form22>(QStringLiteral("keywords"), [](Form1& f) { f.mnustichwörter1_Click(); }));
    windows.push_back(modal<Form10>(QStringLiteral("statistics, days"), [](Form1& f) { f.mnutagesstatistik_Click(); }));
    windows.push_back(
        modal<Form10>(QStringLiteral("statistics, categories"), [](Form1& f) { f.mnukategoriestatistik_Click(); }));
    windows.push_back(
        modal<Form10>(QStringLiteral("statistics, keywords"), [](Form1& f) { f.mnustichwortstatistik_Click(); }));
    windows.push_back(
        modal<Form10>(QStringLiteral("statistics, luxury classes"), [](Form1& f) { f.mnuluxusstatistik_Click(); }));
    windows.push_back(
        {QStringLiteral("statistics, pie chart"), [](ExampleBook& book, const std::function<void(QWidget&)>& check) {
             // The pie chart is reached inside the handler: VBUSoftButton2_Click runs on the
             // category statistics window before that window is checked.
             book.buch.fakes.modal.onModal<Form10>([&](Form10& window) {
                 window.VBUSoftButton2_Click();
                 QApplication::processEvents();
                 check(window);
                 entladen(&window);
             });
             mainWindow().mnukategoriestatistik_Click();
         }});
    // Two handlers chain. The accounts window opens first, and its handler clicks VBUSoftButton5
    // for the change case or VBUSoftButton1 for a new account, which shows Form24. The Form24
    // handler checks that window and clicks its VBUSoftButton5. Both handlers are registered
    // before mnukonten_Click.
    for (bool ändern : {false, true})
        windows.push_back({ändern ? QStringLiteral("account set-up, change") : QStringLiteral("account set-up, new"),
                           [ändern](ExampleBook& book, const std::function<void(QWidget&)>& check) {
                               book.buch.fakes.modal.onModal<Form24>([&](Form24& window) {
                                   QApplication::processEvents();
                                   check(window);
                                   window.VBUSoftButton5_Click();
                               });
                               book.buch.fakes.modal.onModal<Form3>([&](Form3& konten) {
                                   if (ändern) konten.VBUSoftButton5_Click();
                                   else konten.VBUSoftButton1_Click();
                                   entladen(&konten);
                               });
                               mainWindow().mnukonten_Click();
                           }});
    windows.push_back(modal<Form11>(QStringLiteral("records"), [](Form1& f) { f.mnueinnahmen_Click(); }));
    windows.push_back(modal<Form16>(QStringLiteral("average expenses"), [](Form1& f) { f.mnudurchschnitt_Click(); }));
    windows.push_back(modal<Form15>(QStringLiteral("password"), [](Form1& f) { f.mnupaßwort_Click(); }));
    windows.push_back(modal<Form18>(QStringLiteral("info"), [](Form1& f) { f.mnuinfo_Click(); }));
    windows.push_back(modal<Form26>(QStringLiteral("balances"), [](Form1& f) { f.mnukontostände1_Click(); }));
    windows.push_back(modal<Form32>(QStringLiteral("forecast"), [](Form1& f) { f.mnuprognose_Click(); }));
    windows.push_back(
        modal<Form20>(QStringLiteral("wealth course, months"), [](Form1& f) { f.mnujahresübersicht1_Click(); }));
    windows.push_back(
        modal<Form20>(QStringLiteral("wealth course, days"), [](Form1& f) { f.mnumonatsübersicht_Click(); }));
    windows.push_back(
        {QStringLiteral("savings commentary"), [](ExampleBook& book, const std::function<void(QWidget&)>& check) {
             // Timer1_Timer is called directly until Timer1's interval reads 0, so the check sees
             // the finished text without waiting for the timer.
             book.buch.fakes.modal.onModal<Form12>([&](Form12& f) {
                 while (f.Timer1.Interval() != 0) f.Timer1_Timer(); // every line typed
                 QApplication::processEvents();
                 check(f);
                 entladen(&f);
             });
             mainWindow().mnusparticker_Click();
         }});
    windows.push_back(modal<Form13>(QStringLiteral("savings interest"), [](Form1& f) { f.mnusparen_Click(); }));
    windows.push_back(modal<Form17>(QStringLiteral("shopping list"), [](Form1& f) { f.mnueinkaufszettel_Click(); }));
    windows.push_back(modal<Form31>(QStringLiteral("advertisement"), [](Form1& f) { f.mnusoftware_Click(); }));
    windows.push_back(modal<form21>(QStringLiteral("lottery"), [](Form1& f) { f.osterei(); }));
    // Hint numbers 1 to 200 are probed, and only those with a non-empty tipptext get an entry, for
    // example "hint 12" if hint 12 has text.
    for (int n = 1; n <= 200; ++n) {
        if (tipptext(n).isEmpty()) continue;
        windows.push_back(
            {QStringLiteral("hint %1").arg(n), [n](ExampleBook&, const std::function<void(QWidget&)>& check) {
                 mainWindow();
                 // Hints are switched on in the shared state after the main window is up and
                 // before tippzeigen. The hint window is then fetched through fenster.
                 zustand().tippsanzeigen = 1;
                 tippzeigen(n);
                 Form25& hint = fenster<Form25>();
                 QApplication::processEvents();
                 check(hint);
                 entladen(&hint);
             }});
    }
    windows.push_back(
        {QStringLiteral("restore program"), [](ExampleBook& book, const std::function<void(QWidget&)>& check) {
             auto& f = restoreWindow(book);
             check(f);
             entladen(&f);
         }});
    windows.push_back(restoreDialog<Sicherheitskopie::Form7>(QStringLiteral("restore program, backup"),
                                                             &Sicherheitskopie::Form1::VBUSoftButton3));
    windows.push_back(restoreDialog<Sicherheitskopie::Form8>(QStringLiteral("restore program, earlier version"),
                                                             &Sicherheitskopie::Form1::VBUSoftButton6));
    return windows;
}

// Adds one QTest row per entry, named after it and carrying only its index, so the test function
// can rebuild the catalogue and find the same entry.
void exampleWindowRows()
{
    QTest::addColumn<int>("index");
    const auto windows = exampleBookWindows();
    for (int i = 0; i < int(windows.size()); ++i) QTest::newRow(qPrintable(windows[std::size_t(i)].name)) << i;
}

// Each call works on a fresh ExampleBook. problems starts as "the window did not open" and is
// replaced only if check runs. entladenAlle then closes whatever the entry left open, so the next
// call starts with no windows.
QStringList problemsInExampleWindow(int index, const std::function<QStringList(QWidget&)>& check)
{
    ExampleBook book;
    if (!book.isValid()) return {QStringLiteral("the example book is missing from the template folder")};
    QStringList problems{QStringLiteral("the window did not open")};
    exampleBookWindows()[std::size_t(index)].open(book, [&](QWidget& window) { problems = check(window); });
    entladenAlle();
    return problems;
}
