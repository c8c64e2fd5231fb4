#pragma once
// Reading a large file in parts side by side: reading from the page cache is what
// a compare or a check of the booking file costs, and it spreads over cores.

#include <QtGlobal>

#include <functional>

// How many parts `bytes` are read in: one below 16 MB, else one a core, at most four.
int leseteile(qint64 bytes);

// The share of part `teil` of `ganze` items (records or bytes): [von, bis), the last part taking the rest.
struct Teilbereich {
    qint64 von, bis;
};
Teilbereich teilbereich(qint64 ganze, int teile, int teil);

// Runs arbeit(0) .. arbeit(teile - 1), part 0 in the calling thread and the others in
// helper threads (in the calling thread too when none can be had); returns when all are
// done, throwing what the first part to fail threw.
// Memory a part needs is best taken before: fresh memory in a helper thread costs a page fault every 4 KiB.
void teileNebeneinander(int teile, const std::function<void(int teil)>& arbeit);
