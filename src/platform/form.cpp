#include "platform/form.h"
#include "platform/accessible_names.h"
#include "platform/cancel_button.h"
#include "platform/handler_scope.h"
#include "platform/menu_item.h"
#include "platform/services.h"
#include "platform/tab_order.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "platform/window_registry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QAbstractButton>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

QPointer<Form> activeForm;

// Hands key events to the window first when its KeyPreview is on. Qt offers
// an ignored key to each parent in turn; the window sees it only once. A
// handler may open a box whose keys pass here meanwhile, so every key still
// on its way up keeps its own entry.
class KeyPreviewFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        if (typingReplacement() || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (isFocusMoveKey(key)) return false; // moves the focus, reaches no key handler
        if (handedOn(widget, key)) return false;
        auto* form = dynamic_cast<Form*>(widget->window());
        if (!form || !form->KeyPreview()) return false;
        return preview(form, widget, key);
    }

private:
    // A key on its way: the event object, and what tells it from a later event at the same address.
    struct OnItsWay {
        const QEvent* event;
        QEvent::Type type;
        int key;
        quint64 timestamp;
        QPointer<QWidget> firstReceiver;
    };

    // True when the event is one already seen, now handed on to a parent of its first receiver.
    bool handedOn(QWidget* receiver, const QKeyEvent* key)
    {
        const auto same = std::find_if(m_onItsWay.begin(), m_onItsWay.end(), [&](const OnItsWay& k) {
            return k.event == key && k.type == key->type() && k.key == key->key() && k.timestamp == key->timestamp()
                && k.firstReceiver && receiver != k.firstReceiver && receiver->isAncestorOf(k.firstReceiver);
        });
        if (same != m_onItsWay.end()) {
            m_onItsWay.erase(same + 1, m_onItsWay.end()); // keys that came meanwhile have arrived
            return true;
        }
        // An event at the address of a remembered one means that one has arrived.
        std::erase_if(m_onItsWay, [&](const OnItsWay& k) { return k.event == key; });
        if (m_onItsWay.size() >= remembered) m_onItsWay.erase(m_onItsWay.begin());
        m_onItsWay.push_back({key, key->type(), key->key(), key->timestamp(), receiver});
        return false;
    }

    static bool preview(Form* form, QWidget* receiver, QKeyEvent* key)
    {
        const int shift = vbShiftState(key->modifiers());
        int code = vbKeyCode(key);
        if (key->type() == QEvent::KeyRelease) {
            if (code != 0) guarded([&] { form->Form_KeyUp(code, shift); });
            return false;
        }
        if (code != 0) {
            guarded([&] { form->Form_KeyDown(code, shift); });
            if (code == 0) return true;
        }
        int ascii = vbKeyAscii(key);
        if (ascii != 0) {
            const int typed = ascii;
            guarded([&] { form->Form_KeyPress(ascii); });
            if (ascii == 0) return true;
            if (ascii != typed) {
                typeKeyAscii(receiver, ascii);
                return true;
            }
        }
        return false;
    }

    // Keys nest only as deep as boxes open from key handlers.
    static constexpr std::size_t remembered = 32;
    std::vector<OnItsWay> m_onItsWay;
};

void installKeyPreview()
{
    static KeyPreviewFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new KeyPreviewFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

// Screen readers take a window for a window by its role; a plain widget would be a mere filler.
QAccessibleInterface* formAsWindow(const QString&, QObject* object)
{
    auto* form = dynamic_cast<Form*>(object);
    return form && form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window), VbControl(this)
{
    static const bool factoryInstalled = (QAccessible::installFactory(formAsWindow), true);
    Q_UNUSED(factoryInstalled);
}

Form::~Form() { forgetWindow(this); }

void Form::Show(int modal)
{
    if (modal == vbModal) {
        const QPointer<Form> self(this);
        services().modal->showModal(this);
        // A dialog that unloaded itself leaves the window system now that its own
        // events are over (a screen reader would list it); the object itself goes
        // when the outermost handler has returned, as the caller may still read it.
        if (self && !formgeladen(self.data())) self->destroy();
        return;
    }
    // A notice that pops up while the user types leaves the keyboard where it is;
    // where the system activates it anyway, the window the user works in gets it back.
    if (testAttribute(Qt::WA_ShowWithoutActivating)) {
        m_focusReturn = QApplication::activeWindow();
        m_shownAt.start();
        show();
        return;
    }
    show();
    raise();
    activateWindow();
}

void Form::setCaption(const QString& caption)
{
    const QString before = windowTitle();
    setWindowTitle(caption);
    nameShownWithoutPadding(*this, before, caption);
    if (caption != before) nameShownChanged(*this); // the title is the window's name
}

void Form::centerOnScreen()
{
    const int breite = pixelsToTwips(services().screen->widthPixels());
    const int höhe = pixelsToTwips(services().screen->heightPixels());
    Move((breite - Width()) / 2, (höhe - Height()) / 2);
}

void Form::setUpFixed(const QString& name, const QString& caption, int width, int height, Qt::WindowFlags flags)
{
    setObjectName(name);
    setCaption(caption);
    setWindowFlags(flags);
    Move(0, 0, width, height);
    setFixedSize(size());
}

int Form::ScaleWidth() const { return pixelsToTwips(width()); }
int Form::ScaleHeight() const { return pixelsToTwips(height()); }

void Form::setKeyPreview(bool on)
{
    m_keyPreview = on;
    if (on) installKeyPreview();
}

void Form::setFrameTwips(int width, int height)
{
    const int w = Width();
    const int h = Height();
    m_frameWidth = width;
    m_frameHeight = height;
    Move(Left(), Top(), w, h);
}

void Form::notifyActivated()
{
    if (activeForm == this) return;
    activeForm = this;
    const QPointer<Form> self(this);
    guarded([this] { Form_Activate(); });
    // Captions an activation set name their controls now.
    if (self) nameControlsByLabels(*this);
}

void Form::setOwner(QWidget* owner)
{
    winId(); // the window handles exist from here on
    QWindow* eigner = owner ? (owner->winId(), owner->windowHandle()) : nullptr;
    QWindow* fenster = windowHandle();
    if (!fenster || fenster->transientParent() == eigner) return;
    fenster->setTransientParent(eigner);
    // X reads a window's owner when the window is mapped: a shown window is shown anew where it
    // stands, one shown without activation again without it.
    if (isVisible() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        hide();
        Show(vbModeless);
    }
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_focusReturn && m_focusReturn != this) {
        // Only the activation that comes with showing; a later click activates the window as usual.
        const QPointer<QWidget> zurück = std::exchange(m_focusReturn, nullptr);
        if (m_shownAt.isValid() && m_shownAt.elapsed() < 500) {
            zurück->activateWindow();
            return QWidget::event(event);
        }
    }
    if (event->type() == QEvent::Show) nameControlsByLabels(*this);
    if (event->type() == QEvent::WindowActivate) notifyActivated();
    if (event->type() == QEvent::Hide && activeForm == this) activeForm = nullptr; // showing again activates
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing by the window's frame unloads it like code would, except for the mode.
    event->ignore();
    if (!formgeladen(this)) {
        int cancel = 0;
        guarded([&] { Form_QueryUnload(cancel, vbFormControlMenu); });
        if (!cancel) guarded([&] { Form_Unload(cancel); });
        if (!cancel) hide();
        return;
    }
    HandlerScope scope; // we are inside this window's own event
    entladen(this, vbFormControlMenu);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool alone = event->modifiers() == Qt::NoModifier && !event->isAutoRepeat();
    if (alone && event->key() == Qt::Key_Escape) {
        if (QAbstractButton* button = cancelButton(*this)) {
            button->click();
            return;
        }
    }
    if (alone && event->key() == Qt::Key_F10 && markMenuBar(*this)) return;
    QWidget::keyPressEvent(event);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    guarded([this] { Form_Resize(); });
}

} // namespace platform
