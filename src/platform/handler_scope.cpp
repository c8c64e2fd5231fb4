/*
 * Counts nested handler scopes in one file-wide integer and runs a stored callback when the count
 * returns to zero; failures go to a critical message box.
 */
#include "platform/handler_scope.h"

#include "platform/services.h"

#include <QString>

namespace platform {

namespace {
int depth = 0;
}

HandlerScope::HandlerScope() { ++depth; }
std::function<void()>& outermostExit()
{
    static std::function<void()> callback;
    return callback;
}

HandlerScope::~HandlerScope()
{
    // Only the exit that brings the count back to zero fires it, and only if a callback is set.
    if (--depth == 0 && outermostExit()) outermostExit()();
}

void setOnOutermostHandlerExit(std::function<void()> callback) { outermostExit() = std::move(callback); }

int handlerDepth() { return depth; }

void reportHandlerError(const std::exception& error)
{
    if (services().messageBox) MsgBox(QString::fromLocal8Bit(error.what()), vbCritical, QStringLiteral("Fehler"));
}

void endAfterFailure(const std::exception& error)
{
    reportHandlerError(error);
    services().process->end(1);
}

} // namespace platform
