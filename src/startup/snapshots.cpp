// Stand-ins until the snapshots arrive.
#include "startup/snapshots.h"

void sichstart() {}
void sichende() {}
