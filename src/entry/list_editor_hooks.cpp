#include "entry/list_editor_hooks.h"

void kategorieneditorZeigen(int) {}

void konteneditorZeigen() {}
