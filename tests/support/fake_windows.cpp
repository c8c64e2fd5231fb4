// The window side of the fakes: modal scripts, windows left open, unloading.
// Linked into every window test as object code, so the hooks are set before main.

#include "support/fake_services.h"

#include "platform/form.h"
#include "platform/handler_scope.h"
#include "platform/menu_item.h"
#include "platform/soft_button.h"
#include "platform/window_registry.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

// Readable class name of a window.
QString className(const QWidget& window)
{
    const char* mangled = typeid(window).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && readable ? readable.get() : mangled);
}

QStringList sichtbareFenster()
{
    QStringList namen;
    for (platform::Form* window : platform::geladeneFenster())
        if (window->isVisible()) namen << className(*window);
    return namen;
}

const bool eingehängt = [] {
    Fensterhaken& haken = fensterhaken();
    haken.modalZeigen = [](FakeModal& modal, QWidget* window) { modal.skriptAusführen(window); };
    haken.sichtbareFenster = sichtbareFenster;
    haken.alleEntladen = platform::entladenAlle;
    return true;
}();

} // namespace

void FakeModal::skriptAusführen(QWidget* window)
{
    const QString name = className(*window);
    shown << name;
    const auto script = m_scripts.constFind(std::type_index(typeid(*window)));
    if (script == m_scripts.constEnd()) {
        unscripted << name;
        window->hide();
        return;
    }
    QPointer<QWidget> guard(window);
    window->show();
    if (auto* form = dynamic_cast<platform::Form*>(window)) form->notifyActivated();
    const auto run = *script; // the script may replace scripts
    run(*window);
    if (guard && guard->isVisible()) {
        leftOpen << name;
        guard->hide();
    }
}

void klickenMitEnde(platform::SoftButton& knopf)
{
    if (knopf.isEnabled()) platform::fire(knopf.Click);
}

void klickenMitEnde(platform::MenuItem& eintrag)
{
    if (eintrag.Enabled()) platform::fire(eintrag.Click);
}
