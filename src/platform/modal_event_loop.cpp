#include "platform/modal_event_loop.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Ends the loop when the window is hidden by code (a minimised window is not hidden).
class HideWatch : public QObject {
public:
    explicit HideWatch(QEventLoop* loop) : m_loop(loop) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous()) m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

} // namespace

void ModalEventLoop::showModal(QWidget* window)
{
    QPointer<QWidget> guard(window);
    const bool wasShown = window->isVisible();
    if (wasShown) window->hide(); // modality changes only take effect on a hidden window
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    if (guard && guard->isVisible()) {
        QEventLoop loop;
        HideWatch watch(&loop);
        window->installEventFilter(&watch);
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
        if (guard) guard->removeEventFilter(&watch);
    }
    if (guard && !guard->isVisible()) guard->setWindowModality(Qt::NonModal);
}

} // namespace platform
