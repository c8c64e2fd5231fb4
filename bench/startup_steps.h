#pragma once
// The steps of one start, timed without timing code in the program: the linker
// routes the calls of the functions in startup_steps.cmake through the wrappers
// in startup_steps.cpp (ld --wrap), which note when each step begins and ends.
// Times are milliseconds since the parent started the process.

#include <QString>

namespace startschritte {

// Monotonic clock in nanoseconds; the parent hands its start time to the child.
qint64 jetztNs();
void beginnSetzen(qint64 prozessstartNs);

// A step of the bench itself (Qt set-up, painting); `name` must outlive the run.
void anfang(const char* name);
void ende();
// A point in time without duration (an event seen by the bench).
void marke(const char* name);
// A step that ran before the notes could be taken (before main).
void nachtragen(const char* name, qint64 vonNs, qint64 bisNs);

// The steps as an indented list, each with its duration, and under each step
// the time its named sub-steps leave unexplained.
QString bericht();

} // namespace startschritte
