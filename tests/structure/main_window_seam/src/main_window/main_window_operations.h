// The seam other windows use.
#pragma once

namespace hauptfenster {
void kontenlistenFüllen();
}
