#include "platform/timer.h"

#include "platform/handler_scope.h"

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void Timer::setInterval(int ms)
{
    interval_ = qMax(0, ms);
    rearm();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    rearm();
}

void Timer::rearm()
{
    timer_.stop();
    if (enabled_ && interval_ > 0) timer_.start(interval_);
}

void Timer::tick()
{
    if (running_) return;
    running_ = true;
    fire(OnTimer);
    running_ = false;
}

} // namespace platform
