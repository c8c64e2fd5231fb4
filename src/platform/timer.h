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

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True while it is counting towards a tick.
    bool isArmed() const { return timer_.isActive(); }

    std::function<void()> OnTimer;

private:
    void rearm();
    void tick();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
};

} // namespace platform
