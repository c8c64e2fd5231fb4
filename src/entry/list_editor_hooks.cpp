#include "entry/list_editor_hooks.h"

// Stand-ins: the editors do not exist yet, so nothing opens.

void kategorieneditorZeigen(int) {}

void konteneditorZeigen() {}

void stichworteditorZeigen(int) {}

void personeneditorZeigen() {}
