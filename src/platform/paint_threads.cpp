/*
 * Limits Qt's global thread pool to one thread for painting.
 */
#include "platform/paint_threads.h"

#include <QThreadPool>

namespace platform {

void paintWithOneHelperThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

} // namespace platform
