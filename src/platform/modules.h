#pragma once
// The parts of the program that need libraries the start does not (Qt Charts, Qt
// Print Support, Qt Network) are shared modules in the program's folder, loaded
// when first used, so that the start loads none of those libraries. A module
// links Qt only, never the program's own libraries: what it needs of them is
// handed to it.

namespace platform {

// The function `name` of the module `modul` (lib<modul>.so beside the program),
// loading the module on the first call. A missing module ends the program with
// a message: the installation is incomplete.
void* modulfunktion(const char* modul, const char* name);

template <class Funktion>
Funktion* modulfunktion(const char* modul, const char* name)
{
    return reinterpret_cast<Funktion*>(modulfunktion(modul, name));
}

} // namespace platform
