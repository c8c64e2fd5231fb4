/*
 * Sets the X platform's no-shared-memory variable only when the user has not already set it.
 */
#include "platform/window_images.h"

#include <QtGlobal>

namespace platform {

namespace {
constexpr char noSharedMemory[] = "QT_XCB_NO_MITSHM";
}

WindowImagesInOwnMemory::WindowImagesInOwnMemory()
{
    if (qEnvironmentVariableIsSet(noSharedMemory)) return;
    // Records success, so that takeBack and the destructor unset only a value this object set.
    m_asked = qputenv(noSharedMemory, "1");
}

WindowImagesInOwnMemory::~WindowImagesInOwnMemory() { takeBack(); }

void WindowImagesInOwnMemory::takeBack()
{
    if (m_asked) qunsetenv(noSharedMemory);
    m_asked = false;
}

} // namespace platform
