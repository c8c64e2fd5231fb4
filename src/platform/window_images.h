#pragma once
// Where the windows' painted images live on an X display.

#include <QByteArray>

namespace platform {

// A window's first paint into a new shared-memory image faults in every page of it,
// and on a virtualised machine a fault can take tens of microseconds: at start that
// cost more than sending the images over the display's connection does over a whole
// run, where a paint sends only what changed. This asks the X platform to keep the
// images in the program's own memory while the application object connects, and
// takes the request back afterwards, so programs started from here inherit nothing.
// A user's own choice of the setting stays as it is.
class WindowImagesInOwnMemory {
public:
    WindowImagesInOwnMemory(); // before the application object
    ~WindowImagesInOwnMemory();
    WindowImagesInOwnMemory(const WindowImagesInOwnMemory&) = delete;
    WindowImagesInOwnMemory& operator=(const WindowImagesInOwnMemory&) = delete;

    // Once the application object exists.
    void takeBack();

private:
    bool m_asked = false;
};

} // namespace platform
