#pragma once
// Steps that reach the disk (a rename, a new name, a removal, a flush) counted in a child
// process that ends itself as a kill would, just before the step it was given. The calls are
// caught for the whole process that links this file.

#include <atomic>

// Steps left before the child ends; 0: not counting.
extern std::atomic<int> schritteBisZumAbbruch;

// Called before each removal with its path: a test's own place to stop dead.
extern void (*vorDemEntfernen)(const char* pfad);
