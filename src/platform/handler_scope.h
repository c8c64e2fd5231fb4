#pragma once
// Every event handler runs inside a HandlerScope: it counts how deep we are in
// handlers (the window registry defers deleting a window while any handler
// runs) and is the error boundary that keeps exceptions out of Qt.

#include <exception>
#include <functional>
#include <utility>

namespace platform {

class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Number of handlers currently on the stack.
int handlerDepth();

// Called each time the outermost handler returns (the window registry deletes
// the windows unloaded meanwhile then).
void setOnOutermostHandlerExit(std::function<void()> callback);

// Shows an unexpected failure in a box titled "Fehler".
void reportHandlerError(const std::exception& error);

// Reports an unexpected failure like the boundary, then ends the program at once
// without unload handlers: for handlers whose failure leaves nothing usable behind.
[[noreturn]] void endAfterFailure(const std::exception& error);

// Calls a handler when one is set; std::exception failures end up in the box.
template <class Signature, class... Args>
void fire(const std::function<Signature>& handler, Args&&... args)
{
    if (!handler) return;
    HandlerScope scope;
    try {
        handler(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        reportHandlerError(error);
    }
}

// Same boundary for code that is not a std::function (virtual window handlers).
template <class Callable>
void guarded(Callable&& body)
{
    HandlerScope scope;
    try {
        body();
    } catch (const std::exception& error) {
        reportHandlerError(error);
    }
}

} // namespace platform
