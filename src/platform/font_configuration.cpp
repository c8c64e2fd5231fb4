#include "platform/font_configuration.h"

#include <system_error>

#if defined(__linux__)
#include <dlfcn.h>
#include <locale.h>
#define ZLV_FONT_CONFIGURATION 1
#endif

namespace platform {

FontConfigurationAhead::FontConfigurationAhead()
{
#ifdef ZLV_FONT_CONFIGURATION
    // Only the library the program's own libraries loaded: no second copy, no new dependency.
    void* bibliothek = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!bibliothek) return;
    using Einlesen = int (*)();
    const auto einlesen = reinterpret_cast<Einlesen>(dlsym(bibliothek, "FcInit"));
    if (!einlesen) {
        dlclose(bibliothek);
        return;
    }
    const auto lesen = [bibliothek, einlesen] {
        // The application object sets the program's locale meanwhile; the library reads
        // numbers in its files by the locale, so the helper keeps a locale of its own.
        const locale_t eigenes = newlocale(LC_ALL_MASK, "C", locale_t{});
        if (eigenes) uselocale(eigenes);
        einlesen();
        if (eigenes) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(eigenes);
        }
        dlclose(bibliothek);
    };
    try {
        m_helper = std::thread(lesen);
    } catch (const std::system_error&) {
        // Without a helper the platform reads it itself at the first font, as it always could.
        dlclose(bibliothek);
    }
#endif
}

FontConfigurationAhead::~FontConfigurationAhead() { finish(); }

void FontConfigurationAhead::finish()
{
    if (m_helper.joinable()) m_helper.join();
}

} // namespace platform
