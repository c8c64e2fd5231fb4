#pragma once
// The system's font configuration, read on a helper thread at start.

#include <thread>

namespace platform {

// Reading the font configuration (its files and caches) takes several milliseconds
// at the first use of a font, and the first window waits for it. Started before the
// application object, this reads it on a helper thread while the display connection
// is set up, on the same library the platform then asks. Where the program draws
// with no font configuration, it does nothing.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // Waits until the helper is done. Call it once the application object exists, before
    // the first font and before the environment changes: the helper reads both.
    void finish();

private:
    std::thread m_helper;
};

} // namespace platform
