/*
 * Records when each step of one start begins and ends, and builds a report from those records. The
 * wrappers at the end of the file stand in for program functions at link time. Each w* opens a
 * Schritt, calls the matching echt_* (the function's own definition), and the Schritt's destructor
 * closes the step again, so the nesting of steps follows the call stack. bericht rebuilds the tree
 * from the order of the notes alone, because an ende always closes the step opened most recently.
 * beginnSetzen should run before bericht, so that times are counted from the process start.
 */
#include "startup_steps.h"

#include "startup/splash_reading.h"

#include <QStringList>
#include <algorithm>
#include <cxxabi.h>
#include <deque>
#include <functional>
#include <string>
#include <time.h>
#include <typeindex>
#include <vector>

// Only pointers to these types cross the wrappers, so a declaration is all they need.
class Form1;
class Form13;
class Form18;
namespace platform {
class Form;
class FlexGrid;
} // namespace platform

namespace startschritte {

namespace {

// One note, kept in the order it was taken. A name with punkt false opens a step, a null name
// closes one, and punkt true is an instant that opens nothing.
struct Ereignis {
    qint64 ns;
    const char* name; // null: the end of the innermost open step
    bool punkt = false;
};

// Stays 0 until beginnSetzen runs. Both ms() and the root node of the report count from it.
qint64 prozessstart = 0;
std::vector<Ereignis>& ereignisse()
{
    // The reserve means the first 4096 notes never reallocate the vector while a step is being
    // timed.
    static std::vector<Ereignis> liste = [] {
        std::vector<Ereignis> l;
        l.reserve(4096);
        return l;
    }();
    return liste;
}

// Example: prozessstart 1,000,000,000 ns and ns 1,250,000,000 give 250.0 ms.
double ms(qint64 ns) { return (ns - prozessstart) / 1e6; }

// A window's class name, kept for the rest of the run.
const char* fenstername(const std::type_index& typ)
{
    // A deque keeps each string where it is as more are added. The pointers handed out by c_str()
    // therefore stay valid while Ereignis holds them.
    static std::deque<std::string> namen;
    int status = 0;
    // A status of 0 means lesbar holds the readable name. With any other status the raw typeid
    // name is used.
    char* lesbar = abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status);
    namen.push_back("load " + std::string(status == 0 ? lesbar : typ.name()) + " (Form_Load)");
    std::free(lesbar);
    return namen.back().c_str();
}

// RAII for the wrappers below.
struct Schritt {
    // The destructor also notes the end when the wrapped call leaves by an exception, so anfang
    // and ende stay paired.
    explicit Schritt(const char* name) { anfang(name); }
    ~Schritt() { ende(); }
};

} // namespace

// CLOCK_MONOTONIC is one clock for the whole machine. A start time the parent reads the same way
// can be passed to beginnSetzen and compared directly.
qint64 jetztNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void beginnSetzen(qint64 prozessstartNs) { prozessstart = prozessstartNs; }
// Only the pointer is stored, so `name` must outlive the call to bericht.
void anfang(const char* name) { ereignisse().push_back({jetztNs(), name}); }
void ende() { ereignisse().push_back({jetztNs(), nullptr}); }
void marke(const char* name) { ereignisse().push_back({jetztNs(), name, true}); }

// The pair goes at the end of the list. The step therefore becomes a child of whatever step is
// open when this is called, even if its times come before those of its siblings.
void nachtragen(const char* name, qint64 vonNs, qint64 bisNs)
{
    ereignisse().push_back({vonNs, name});
    ereignisse().push_back({bisNs, nullptr});
}

QString bericht()
{
    // Rebuilds the tree of steps; a step still open at the end is closed there.
    struct Knoten {
        const char* name;
        qint64 von, bis = -1;
        std::vector<int> kinder;
        bool punkt;
    };
    // The root starts at prozessstart. No note ever closes it; its end is set from the last note
    // below.
    std::vector<Knoten> knoten{{"whole start", prozessstart, -1, {}, false}};
    std::vector<int> offen{0};
    for (const Ereignis& e : ereignisse()) {
        if (!e.name) {
            // The root is never popped, so an ende with no open step is ignored.
            if (offen.size() > 1) {
                knoten[size_t(offen.back())].bis = e.ns;
                offen.pop_back();
            }
            continue;
        }
        // An instant gets bis equal to von, so its duration is 0.
        knoten.push_back({e.name, e.ns, e.punkt ? e.ns : -1, {}, e.punkt});
        knoten[size_t(offen.back())].kinder.push_back(int(knoten.size() - 1));
        if (!e.punkt) offen.push_back(int(knoten.size() - 1));
    }
    // Any step still open ends at the last note. Example: anfang A at 10, ende at 30, anfang B at
    // 40 with no ende; then B and the root both end at 40.
    const qint64 schluss = ereignisse().empty() ? prozessstart : ereignisse().back().ns;
    for (Knoten& k : knoten)
        if (k.bis < 0) k.bis = schluss;

    QStringList zeilen;
    // Each line is indented 4 + 2·depth spaces, followed by the duration in an 8-wide field.
    const auto zeile = [&](int tiefe, double dauer, const QString& text) {
        zeilen << QString::asprintf("%*s%8.2f ms  ", 4 + 2 * tiefe, "", dauer) + text;
    };
    const std::function<void(int, int)> zeigen = [&](int nummer, int tiefe) {
        const Knoten& k = knoten[size_t(nummer)];
        zeile(tiefe, (k.bis - k.von) / 1e6,
              QString::fromUtf8(k.name) + QString::asprintf("   (%.2f - %.2f)", ms(k.von), ms(k.bis)));
        if (k.kinder.empty()) return;
        // Sum of the durations of the direct child steps. Instants are not counted.
        qint64 erklärt = 0;
        qint64 lücke = 0; // the largest stretch between named steps
        qint64 zuletzt = k.von;
        std::vector<int> gezeigt; // steps of one name that recur are summed on one line
        for (int kind : k.kinder) {
            const Knoten& c = knoten[size_t(kind)];
            // An instant is shown as the time since the end of the previous step, or since the
            // parent's start. It does not move zuletzt.
            if (c.punkt) {
                zeilen << QString::asprintf("%*s  %8.2f ms  after the previous step: ", 4 + 2 * (tiefe + 1), "",
                                            (c.von - zuletzt) / 1e6)
                        + QString::fromUtf8(c.name) + QString::asprintf("   (at %.2f)", ms(c.von));
                continue;
            }
            erklärt += c.bis - c.von;
            // The gap before this child. With the gap after the last child added below, lücke ends
            // as the longest stretch with no child step running.
            lücke = std::max(lücke, c.von - zuletzt);
            zuletzt = c.bis;
            int gleiche = 0;
            qint64 summe = 0;
            // Counts this child's name among all sibling steps, and sums their durations.
            for (int andere : k.kinder)
                if (!knoten[size_t(andere)].punkt && qstrcmp(knoten[size_t(andere)].name, c.name) == 0) {
                    ++gleiche;
                    summe += knoten[size_t(andere)].bis - knoten[size_t(andere)].von;
                }
            // A name seen once is shown with its own sub-steps. A recurring name gets a single
            // summed line at its first occurrence, and the sub-steps of those steps are not shown.
            if (gleiche == 1) zeigen(kind, tiefe + 1);
            else if (std::find_if(gezeigt.begin(), gezeigt.end(), [&](int g) {
                         return qstrcmp(knoten[size_t(g)].name, c.name) == 0;
                     }) == gezeigt.end()) {
                gezeigt.push_back(kind);
                zeile(tiefe + 1, summe / 1e6, QString::fromUtf8(c.name) + QStringLiteral(" (%1 times)").arg(gleiche));
            }
        }
        // Example: parent 0–70, children 5–30 and 40–50. Gaps are 5, 10 and 20, so lücke is 20,
        // and 70 − 35 = 35 is reported as not in a named step.
        lücke = std::max(lücke, k.bis - zuletzt);
        zeile(tiefe + 1, (k.bis - k.von - erklärt) / 1e6,
              QString::asprintf("not in a named step (largest stretch %.2f ms)", lücke / 1e6));
    };
    // Depth-first from the root, so children follow their parent in call order.
    zeigen(0, 0);
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace startschritte

// The wrappers: each echt_* is the function itself (its __real_ name), each w* is what
// its callers reach instead. The build passes --wrap for every "__wrap_" name in this file.
using startschritte::Schritt;

// Free functions.
extern "C" void echt_programmEinrichten() asm("__real__Z18programmEinrichtenv");
extern "C" void echt_übersetzungen() asm("__real__ZN8platform27installGermanQtTranslationsEv");
extern "C" void echt_schrift() asm("__real__ZN8platform19installStandardFontEv");
extern "C" void echt_dienste() asm("__real__ZN8platform17installQtServicesEv");
extern "C" bool echt_systemjahr() asm("__real__Z20systemjahrBestätigtv");
extern "C" void echt_datenordner() asm("__real__Z21datenordnerEinrichtenv");
extern "C" Startdaten echt_startdaten() asm("__real__Z15startdatenLesenv");
extern "C" void echt_prüfen() asm("__real__Z31buchungsdateiPrüfenVorDemLadenv");
extern "C" void echt_optSpeichern() asm("__real__Z13opt_speichernv");
extern "C" void echt_tipps() asm("__real__Z10tippsLadenv");
extern "C" void echt_sichstart() asm("__real__Z9sichstartv");
extern "C" void echt_laden() asm("__real__ZN12hauptfenster5ladenEv");
extern "C" void echt_nachStartbild() asm("__real__ZN12hauptfenster19nachStartbildZeigenEv");
// Windows and their members (the object is the first argument).
// clang-format off
extern "C" void echt_registrieren(std::type_index, platform::Form*) asm("__real__ZN8platform15registry_detail4loadESt10type_indexPNS_4FormE");
// clang-format on
extern "C" bool echt_entladen(platform::Form*, int) asm("__real__ZN8platform8entladenEPNS_4FormEi");
// Each asm label binds the declaration to a linker symbol. A __real_ name reaches the original
// definition once the build passes the matching --wrap.
extern "C" void echt_zeigen(platform::Form*, int) asm("__real__ZN8platform4Form4ShowEi");
extern "C" void echt_form1(Form1*) asm("__real__ZN5Form1C1Ev");
extern "C" void echt_form13(Form13*) asm("__real__ZN6Form13C1Ev");
extern "C" void echt_form18(Form18*) asm("__real__ZN6Form18C1Ev");
extern "C" void echt_dbeinlesen(Form1*) asm("__real__ZN5Form110dbeinlesenEv");
extern "C" void echt_füllen(Form1*) asm("__real__ZN5Form114tabellefüllenEv");
extern "C" void echt_resiz1(Form1*) asm("__real__ZN5Form16resiz1Ev");
extern "C" void echt_resize(Form1*) asm("__real__ZN5Form111Form_ResizeEv");
extern "C" void echt_kartei(Form1*, int) asm("__real__ZN5Form112kartei_ClickEi");
extern "C" void echt_zeilen(platform::FlexGrid*, int) asm("__real__ZN8platform8FlexGrid7setRowsEi");
// Controls, each as one line with its count.
extern "C" void echt_kalender(void*, void*) asm("__real__ZN8platform8CalendarC1EP7QWidget");
extern "C" void echt_tabelle(void*, void*) asm("__real__ZN8platform8FlexGridC1EP7QWidget");
extern "C" void echt_liste(void*, void*, int) asm("__real__ZN8platform8ComboBoxC1EP7QWidgeti");
extern "C" void echt_text(void*, void*) asm("__real__ZN8platform7TextBoxC1EP7QWidget");
extern "C" void echt_knopf(void*, void*) asm("__real__ZN8platform10SoftButtonC1EP7QWidget");
extern "C" void echt_beschriftung(void*, void*) asm("__real__ZN8platform5LabelC1EP7QWidget");
extern "C" void echt_menüleiste(void*, void*) asm("__real__ZN8QMenuBarC1EP7QWidget");

// Declares the wrapper under its __wrap_ symbol with C linkage, then opens the definition that
// follows the macro.
#define WRAP(rückgabe, symbol, name, parameter)                                                                        \
    extern "C" rückgabe symbol parameter asm("__wrap_" name);                                                          \
    extern "C" rückgabe symbol parameter

// clang-format off
WRAP(void, w1, "_Z18programmEinrichtenv", ()) { Schritt s("programmEinrichten (translations, font, services)"); echt_programmEinrichten(); }
WRAP(void, w2, "_ZN8platform27installGermanQtTranslationsEv", ()) { Schritt s("German Qt translations"); echt_übersetzungen(); }
WRAP(void, w3, "_ZN8platform19installStandardFontEv", ()) { Schritt s("standard font"); echt_schrift(); }
WRAP(void, w4, "_ZN8platform17installQtServicesEv", ()) { Schritt s("services"); echt_dienste(); }
WRAP(bool, w5, "_Z20systemjahrBestätigtv", ()) { Schritt s("system year check"); return echt_systemjahr(); }
WRAP(void, w6, "_Z21datenordnerEinrichtenv", ()) { Schritt s("data folder set-up (book list, templates)"); echt_datenordner(); }
// The return value is built before s is destroyed, so the step covers the whole call.
WRAP(Startdaten, w7, "_Z15startdatenLesenv", ()) { Schritt s("book list and settings read (startdatenLesen)"); return echt_startdaten(); }
WRAP(void, w8, "_Z31buchungsdateiPrüfenVorDemLadenv", ()) { Schritt s("booking file check (damaged or missing)"); echt_prüfen(); }
WRAP(void, w9, "_Z13opt_speichernv", ()) { Schritt s("settings written (opt_speichern)"); echt_optSpeichern(); }
WRAP(void, w10, "_Z10tippsLadenv", ()) { Schritt s("hint flags (tippsLaden)"); echt_tipps(); }
WRAP(void, w11, "_Z9sichstartv", ()) { Schritt s("start snapshot (sichstart)"); echt_sichstart(); }
WRAP(void, w12, "_ZN12hauptfenster5ladenEv", ()) { Schritt s("main window: build and load"); echt_laden(); }
WRAP(void, w13, "_ZN12hauptfenster19nachStartbildZeigenEv", ()) { Schritt s("main window shown (nachStartbildZeigen)"); echt_nachStartbild(); }
// clang-format on

extern "C" void w20(std::type_index typ, platform::Form* fenster) asm(
    "__wrap__ZN8platform15registry_detail4loadESt10type_indexPNS_4FormE");
// The step is named from the window's type, giving one line per window class instead of one shared
// name.
extern "C" void w20(std::type_index typ, platform::Form* fenster)
{
    Schritt s(startschritte::fenstername(typ));
    echt_registrieren(typ, fenster);
}

// clang-format off
WRAP(bool, w21, "_ZN8platform8entladenEPNS_4FormEi", (platform::Form* f, int m)) { Schritt s("window unloaded"); return echt_entladen(f, m); }
WRAP(void, w22, "_ZN8platform4Form4ShowEi", (platform::Form* f, int m)) { Schritt s("Show"); echt_zeigen(f, m); }
// The step covers the constructor and every wrapped call made inside it, so those calls show up as
// its sub-steps.
WRAP(void, w23, "_ZN5Form1C1Ev", (Form1* f)) { Schritt s("main window built (constructor)"); echt_form1(f); }
WRAP(void, w24, "_ZN6Form13C1Ev", (Form13* f)) { Schritt s("Form13 built (constructor)"); echt_form13(f); }
WRAP(void, w25, "_ZN6Form18C1Ev", (Form18* f)) { Schritt s("splash window built (constructor)"); echt_form18(f); }
WRAP(void, w26, "_ZN5Form110dbeinlesenEv", (Form1* f)) { Schritt s("lists and controls (dbeinlesen)"); echt_dbeinlesen(f); }
WRAP(void, w27, "_ZN5Form114tabellefüllenEv", (Form1* f)) { Schritt s("overview fill (tabellefüllen)"); echt_füllen(f); }
WRAP(void, w28, "_ZN5Form16resiz1Ev", (Form1* f)) { Schritt s("column layout (resiz1)"); echt_resiz1(f); }
WRAP(void, w29, "_ZN5Form111Form_ResizeEv", (Form1* f)) { Schritt s("Form_Resize"); echt_resize(f); }
WRAP(void, w30, "_ZN5Form112kartei_ClickEi", (Form1* f, int i)) { Schritt s("kartei_Click"); echt_kartei(f, i); }
// Called many times during a fill, these calls end up as one summed line with a count wherever
// they recur under the same parent.
WRAP(void, w31, "_ZN8platform8FlexGrid7setRowsEi", (platform::FlexGrid* g, int n)) { Schritt s("grid rows set (setRows)"); echt_zeilen(g, n); }
// clang-format on

// clang-format off
WRAP(void, w40, "_ZN8platform8CalendarC1EP7QWidget", (void* c, void* p)) { Schritt s("calendar built"); echt_kalender(c, p); }
// Controls are built in large numbers. bericht sums them under their parent as one line per kind
// with "(n times)".
WRAP(void, w41, "_ZN8platform8FlexGridC1EP7QWidget", (void* c, void* p)) { Schritt s("grid built"); echt_tabelle(c, p); }
WRAP(void, w42, "_ZN8platform8ComboBoxC1EP7QWidgeti", (void* c, void* p, int a)) { Schritt s("combo box built"); echt_liste(c, p, a); }
WRAP(void, w43, "_ZN8platform7TextBoxC1EP7QWidget", (void* c, void* p)) { Schritt s("text box built"); echt_text(c, p); }
WRAP(void, w44, "_ZN8platform10SoftButtonC1EP7QWidget", (void* c, void* p)) { Schritt s("button built"); echt_knopf(c, p); }
WRAP(void, w45, "_ZN8platform5LabelC1EP7QWidget", (void* c, void* p)) { Schritt s("label built"); echt_beschriftung(c, p); }
WRAP(void, w46, "_ZN8QMenuBarC1EP7QWidget", (void* c, void* p)) { Schritt s("menu bar built"); echt_menüleiste(c, p); }
// clang-format on
