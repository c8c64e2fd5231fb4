#pragma once
// Installs the Qt implementations of every service (production only; tests
// install the recording fakes).

#include "platform/services.h"

namespace platform {

void installQtServices();

} // namespace platform
