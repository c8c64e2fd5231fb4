#pragma once
// Timer armed by code. It ticks every Interval ms while Enabled; Interval 0
// stops it; setting Interval, or enabling it, starts the count afresh. The
// handler is OnTimer (a member may not carry the class's name); a tick that
// falls while the handler still runs (in a modal box) is dropped.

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
    // True while it is counting towards a tick.
    bool isArmed() const { return m_timer.isActive(); }

    std::function<void()> OnTimer;

private:
    void rearm();
    void tick();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_running = false;
};

} // namespace platform
