#include "qt_unwinding.h"

#include <QFileInfo>
#include <QList>

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <memory>
#include <unwind.h>

namespace {

// Frames of the active catchers, innermost last.
QList<std::uintptr_t>& fänger()
{
    static QList<std::uintptr_t> rahmen;
    return rahmen;
}

bool ohneAusnahmen(const QString& bibliothek)
{
    return bibliothek.startsWith(QLatin1String("libQt6")) && !bibliothek.startsWith(QLatin1String("libQt6Core."))
        && !bibliothek.startsWith(QLatin1String("libQt6Test."));
}

QString lesbar(const char* symbol)
{
    if (!symbol) return QStringLiteral("?");
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : symbol);
}

struct Suche {
    std::uintptr_t fänger; // 0: the whole stack
    QString gefunden;
};

_Unwind_Reason_Code rahmenPrüfen(_Unwind_Context* kontext, void* daten)
{
    Suche& suche = *static_cast<Suche*>(daten);
    // A frame's CFA lies above the frame of the function that called it: the stack grows down.
    if (suche.fänger && _Unwind_GetCFA(kontext) > suche.fänger) return _URC_END_OF_STACK;
    int vorDemBefehl = 0;
    const std::uintptr_t ip = _Unwind_GetIPInfo(kontext, &vorDemBefehl);
    Dl_info info;
    // A return address may lie just past the end of its function.
    if (ip == 0 || !dladdr(reinterpret_cast<void*>(ip - (vorDemBefehl ? 0 : 1)), &info) || !info.dli_fname)
        return _URC_NO_REASON;
    const QString bibliothek = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    // The last one found is the outermost: the call into Qt that the step made.
    if (ohneAusnahmen(bibliothek)) suche.gefunden = lesbar(info.dli_sname) + QStringLiteral(" (") + bibliothek + u')';
    return _URC_NO_REASON;
}

} // namespace

Endfänger::Endfänger(const void* rahmen) { fänger().append(reinterpret_cast<std::uintptr_t>(rahmen)); }
Endfänger::~Endfänger() { fänger().removeLast(); }

QString qtRahmenOhneAufräumen()
{
    Suche suche{fänger().isEmpty() ? 0 : fänger().last(), {}};
    _Unwind_Backtrace(rahmenPrüfen, &suche);
    return suche.gefunden;
}
