/*
 * Holds the one service table the program reads and the free functions that call through it.
 * mayOpenUrl decides which addresses the shell service may open, depending on where they came
 * from.
 */
#include "platform/services.h"

#include <QUrl>

namespace platform {

Services& services()
{
    // Starts default-constructed until installQtServices or a test fills it. MsgBox and InputBox
    // call messageBox without a check, so it must be set before they are used.
    static Services installed;
    return installed;
}

bool mayOpenUrl(const QString& url, UrlOrigin origin)
{
    const QUrl target(url, QUrl::StrictMode);
    if (!target.isValid()) return false;
    const QString scheme = target.scheme().toLower();
    // http and https pass from any origin, but only with a host: "http:foo" fails. Every other
    // scheme fails unless the mailto rule below holds.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !target.host().isEmpty();
    return origin == UrlOrigin::ProgramAddress && scheme == QLatin1String("mailto") && !target.path().isEmpty();
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return services().messageBox->msgBox(prompt, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return services().messageBox->inputBox(prompt, title, defaultText);
}

} // namespace platform
