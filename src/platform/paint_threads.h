#pragma once
// How many threads Qt's painting may borrow.

namespace platform {

// Qt's raster painting spreads a large translucent fill (a frame line down a tall tab page,
// a scroll bar's shading) over its global thread pool, a part for every 64 lines, on up to
// one thread per core. The program's windows are small: waking all those threads for every
// such line, and their contention for the pool, cost more than the fills save (about 5 ms of
// the main window's first paint). This keeps the pool to one thread; nothing of the
// program's own uses it.
void paintWithOneHelperThread();

} // namespace platform
