// The printer's back ends, from the print module loaded on first use.

#include "platform/fonts.h"
#include "platform/modules.h"
#include "platform/printer_module.h"

namespace platform {

PrintTarget& systemPrintTarget()
{
    static PrintTarget& ziel =
        modulfunktion<druckmodul::Systemdrucker>(druckmodul::modul, druckmodul::systemdrucker)(installedFamily);
    return ziel;
}

std::unique_ptr<PrintTarget> pdfPrintTarget(const QString& path)
{
    static auto* pdfdrucker = modulfunktion<druckmodul::Pdfdrucker>(druckmodul::modul, druckmodul::pdfdrucker);
    return std::unique_ptr<PrintTarget>(pdfdrucker(path, installedFamily));
}

} // namespace platform
