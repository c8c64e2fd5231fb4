#pragma once
// Timer armed by code. It ticks every Interval ms while Enabled; Interval 0
// stops it; setting Interval, or enabling it, starts the count afresh. The
// handler is OnTimer (a member may not carry the class's name); a tick that
// falls while the handler still runs (in a modal box) is dropped. A timer that
// waits for handlers holds a tick that falls while any handler runs (a box or a
// modal window is open) until every handler has returned.

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr);

    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // True while it is counting towards a tick (or holding one).
    bool isArmed() const { return m_timer.isActive(); }
    void setWaitsForHandlers(bool waits) { m_waitsForHandlers = waits; }

    std::function<void()> OnTimer;

private:
    void rearm();
    void tick();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_running = false;
    bool m_waitsForHandlers = false;
    bool m_holding = false;
};

} // namespace platform
