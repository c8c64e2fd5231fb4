#pragma once
// Production modal windows: the window blocks the others and showModal runs
// an event loop until it is hidden or unloaded.

#include "platform/services.h"

namespace platform {

class ModalEventLoop : public ModalService {
public:
    void showModal(QWidget* window) override;
};

} // namespace platform
