#include "platform/window_registry.h"

#include "platform/handler_scope.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>

namespace platform {

namespace {

struct Entry {
    std::type_index type;
    Form* window;
    bool unloading = false;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

Entry* entryOf(const Form* window)
{
    for (Entry& e : entries())
        if (e.window == window) return &e;
    return nullptr;
}

void remove(const Form* window)
{
    auto& list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.window == window; }),
               list.end());
}

std::function<void()>& allUnloaded()
{
    static std::function<void()> callback;
    return callback;
}

// Windows unloaded while a handler runs. They are deleted only once the
// outermost handler has returned: a plain deleteLater would run inside the
// nested loop of a box opened by an outer handler (a screen reader can unload a
// window while a box is open), deleting the box's parent under it.
std::vector<QPointer<Form>>& waitingForDeletion()
{
    static std::vector<QPointer<Form>> list;
    return list;
}

void deleteWaitingLater()
{
    std::vector<QPointer<Form>> waiting;
    waiting.swap(waitingForDeletion());
    for (const QPointer<Form>& window : waiting)
        if (window) window->deleteLater(); // the handler's control may still be on the stack
}

void dispose(Form* window)
{
    window->hide();
    if (handlerDepth() == 0) {
        delete window;
        return;
    }
    setOnOutermostHandlerExit(deleteWaitingLater);
    waitingForDeletion().emplace_back(window);
}

} // namespace

namespace registry_detail {

Form* find(std::type_index type)
{
    for (const Entry& e : entries())
        if (e.type == type) return e.window;
    return nullptr;
}

void load(std::type_index type, Form* window)
{
    entries().push_back(Entry{type, window});
    guarded([window] { window->Form_Load(); });
}

} // namespace registry_detail

bool formgeladen(const Form* window) { return window && entryOf(window); }

bool entladen(Form* window, int unloadMode)
{
    Entry* entry = entryOf(window);
    if (!entry) return true;
    if (entry->unloading) return false; // already on its way out
    entry->unloading = true;
    int cancel = 0;
    guarded([&] { window->Form_QueryUnload(cancel, unloadMode); });
    if (!cancel) guarded([&] { window->Form_Unload(cancel); });
    if (cancel) {
        if (Entry* still = entryOf(window)) still->unloading = false;
        return false;
    }
    if (!entryOf(window)) return true; // a handler already discarded it
    remove(window);
    dispose(window);
    if (entries().empty() && allUnloaded()) allUnloaded()();
    return true;
}

void setOnAllUnloaded(std::function<void()> callback) { allUnloaded() = std::move(callback); }

std::vector<Form*> geladeneFenster()
{
    std::vector<Form*> windows;
    for (const Entry& e : entries()) windows.push_back(e.window);
    return windows;
}

void entladenAlle()
{
    const std::vector<Form*> windows = geladeneFenster();
    entries().clear();
    for (Form* window : windows) dispose(window);
    if (handlerDepth() == 0) {
        deleteWaitingLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void forgetWindow(const Form* window) { remove(window); }

} // namespace platform
