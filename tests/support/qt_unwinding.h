#pragma once
// Qt's libraries other than Core and Test are built without exception support: an
// exception that passes their frames skips their clean-up, so the guard a QAction or a
// button keeps of itself while it emits stays behind for good. The fake end of the
// program unwinds by an exception; it looks for such frames between itself and its catcher.

#include <QString>

// Marks the function that catches the program's end, by its frame
// (__builtin_frame_address(0)): the frames below it are not unwound.
class Endfänger {
public:
    explicit Endfänger(const void* rahmen);
    ~Endfänger();
    Endfänger(const Endfänger&) = delete;
    Endfänger& operator=(const Endfänger&) = delete;
};

// The outermost frame of such a library between here and the innermost Endfänger (the whole
// stack when none is active), as "function (library)"; empty when there is none.
QString qtRahmenOhneAufräumen();
