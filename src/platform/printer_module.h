#pragma once
// The printer's back ends over Qt Print Support (printer_qt.cpp) are a module the
// first printout loads (platform/modules.h): the start loads no printing library.

#include "platform/printer.h"

namespace platform::druckmodul {

// The font family installed for a font name as a printout names it (fonts.h),
// handed to the module, which links none of the program's libraries.
using Schriftfamilie = QString (*)(const QString& name);
// The system's printer, one for the program's run.
using Systemdrucker = PrintTarget&(Schriftfamilie);
// A target that writes each document to `path` as PDF (A4); the caller owns it.
using Pdfdrucker = PrintTarget*(const QString& path, Schriftfamilie);

inline constexpr char modul[] = "zlv_print";
inline constexpr char systemdrucker[] = "zlvSystemdrucker";
inline constexpr char pdfdrucker[] = "zlvPdfdrucker";

} // namespace platform::druckmodul
