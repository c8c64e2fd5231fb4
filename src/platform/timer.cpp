#include "platform/timer.h"

#include "platform/handler_scope.h"

namespace platform {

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
    if (m_enabled && m_interval > 0) m_timer.start(m_interval);
}

void Timer::tick()
{
    if (m_running) return;
    m_running = true;
    fire(OnTimer);
    m_running = false;
}

} // namespace platform
