#include "platform/timer.h"

#include "platform/handler_scope.h"

namespace platform {

namespace {
constexpr int heldTickRetryMs = 50;
}

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void Timer::setInterval(int ms)
{
    m_interval = qMax(0, ms);
    rearm();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    rearm();
}

void Timer::rearm()
{
    m_timer.stop();
    m_holding = false;
    if (m_enabled && m_interval > 0) m_timer.start(m_interval);
}

void Timer::tick()
{
    if (m_running) return;
    if (m_waitsForHandlers && handlerDepth() > 0) {
        // Looked at again shortly: the handler returns when its box is answered.
        m_holding = true;
        m_timer.start(heldTickRetryMs);
        return;
    }
    if (m_holding) rearm(); // back to its own interval
    m_running = true;
    fire(OnTimer);
    m_running = false;
}

} // namespace platform
