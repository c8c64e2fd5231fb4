#pragma once
// Base of every window. Windows are loaded, shown and unloaded through the
// window registry (window_registry.h); the virtual Form_* handlers are the
// window's events. Width and Height include a nominal frame (caption and
// borders) around the client area, which ScaleWidth/ScaleHeight measure.

#include "platform/vb_control.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

namespace platform {

// Why a window is being unloaded (second argument of Form_QueryUnload).
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
enum ShowMode : int { vbModeless = 0, vbModal = 1 };

// Our fixed-size windows: a title with a close box, no system menu and no size grip.
inline constexpr Qt::WindowFlags fixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Fixed-size tool windows, above their owner and without a taskbar entry; the second without
// minimize and maximize boxes.
inline constexpr Qt::WindowFlags fixedToolFlags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags fixedToolDialogFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

class Form : public QWidget, public VbControl {
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Resize() {}
    // Called before the focused control's own key events while KeyPreview is on.
    virtual void Form_KeyDown(int& keyCode, int shift) {}
    virtual void Form_KeyUp(int& keyCode, int shift) {}
    virtual void Form_KeyPress(int& keyAscii) {}

    // vbModal returns once the window is hidden or unloaded.
    void Show(int modal = vbModeless);
    void Hide() { hide(); }
    bool Visible() const override { return isVisible(); }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption);
    int ScaleWidth() const;
    int ScaleHeight() const;
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);
    // Frame allowance of Width/Height in twips (a menu bar makes it taller).
    void setFrameTwips(int width, int height);

    // Places the window in the middle of the screen (twips geometry).
    void centerOnScreen();
    // Names the window (the registry and the tests find it by name), sets caption and flags and
    // fixes its size in twips, frame included.
    void setUpFixed(const QString& name, const QString& caption, int width, int height,
                    Qt::WindowFlags flags = fixedDialogFlags);

    // Raises Form_Activate when this window becomes the active one of ours.
    void notifyActivated();

    // The window a modeless window stands over, as the platform's owned windows do: the window
    // system keeps it above its owner, not above other windows, and a modal window does not
    // block the windows it owns. None: a window of its own.
    void setOwner(QWidget* owner);

protected:
    int frameWidthTwips() const override { return m_frameWidth; }
    int frameHeightTwips() const override { return m_frameHeight; }
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape that no control used presses the button that cancels or closes the window;
    // F10 opens the menu bar.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_keyPreview = false;
    // Shown without activation: the window that keeps the keyboard.
    QPointer<QWidget> m_focusReturn;
    QElapsedTimer m_shownAt;
    int m_frameWidth = 120;
    int m_frameHeight = 405;
};

} // namespace platform
