#pragma once
// Fresh memory costs one page fault per 4 KB page when first touched, and on a
// virtualised machine a fault can take tens of microseconds. A start touches
// thousands of fresh pages (widgets, the booking file's read buffers, the
// window's painted image); with 2 MB pages for the heap they are a handful.

namespace platform {

// Asks the kernel for large pages for the heap (Linux with glibc; elsewhere it
// does nothing) and keeps buffers of up to 32 MB in the heap, where freed room
// is used again, instead of fresh mappings of their own. Call first in main().
void useLargePagesForHeap();

} // namespace platform
