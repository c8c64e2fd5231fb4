/*
 * Starts a program once, with its stderr sent into a pipe, and reads from the pipe until end of
 * file or a 30-second deadline. Afterwards it parses the last "main <ns>" and "painted <ns>"
 * values. Both values are turned into milliseconds after the moment just before the spawn. A Start
 * with a non-empty fehler means one of the values is missing; it then holds the child's whole
 * stderr output.
 */
#pragma once
// One start of zlv8, timed from exec until its main window is painted (ZLV_BENCH_START,
// see app/zlv8_main.cpp). For the benches that start the program itself.

#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// The child inherits the current environment, including variables the bench has set with qputenv.
extern char** environ;

inline qint64 jetztNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct Start {
    double bisMain = -1, bisGemalt = -1; // ms after exec
    std::string fehler;
};

// Uses the last occurrence of the mark. Example: "main 5\nmain 9" gives 9, and a missing mark
// gives -1.
inline qint64 wert(const std::string& text, const char* marke)
{
    const std::string suche = std::string(marke) + ' ';
    const size_t stelle = text.rfind(suche);
    return stelle == std::string::npos ? -1 : std::atoll(text.c_str() + stelle + suche.size());
}

// One start of the program; what it wrote to stderr is kept for a failure's message.
inline Start starten(const char* programm)
{
    Start start;
    int rohr[2];
    // O_CLOEXEC keeps both ends out of the child. Only the dup2 copy on its stderr, which does not
    // carry the flag, is passed on.
    if (pipe2(rohr, O_CLOEXEC) != 0) return {-1, -1, "no pipe"};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDERR_FILENO);
    char* argumente[] = {const_cast<char*>(programm), nullptr};
    pid_t kind = 0;
    const qint64 exec = jetztNs();
    const int fehler = posix_spawn(&kind, programm, &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent closes its write end, so read returns 0 once the child and its inherited copies
    // have closed stderr.
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return {-1, -1, std::string("cannot start: ") + std::strerror(fehler)};
    }
    std::string ausgabe;
    const qint64 frist = exec + qint64(30) * 1'000'000'000;
    for (char puffer[4096];;) {
        pollfd p{rohr[0], POLLIN, 0};
        const qint64 rest = (frist - jetztNs()) / 1'000'000;
        // A timeout, a poll error, or an expired deadline kills the child. waitpid below still
        // reaps it.
        if (rest <= 0 || poll(&p, 1, int(rest)) <= 0) {
            kill(kind, SIGKILL);
            start.fehler = "no paint within 30 s";
            break;
        }
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n <= 0) break;
        ausgabe.append(puffer, size_t(n));
    }
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    const qint64 main = wert(ausgabe, "main"), gemalt = wert(ausgabe, "painted");
    if (main < 0 || gemalt < 0) {
        if (start.fehler.empty()) start.fehler = "ended without painting its main window";
        start.fehler += ":\n" + ausgabe;
        return start;
    }
    start.bisMain = (main - exec) / 1e6;
    start.bisGemalt = (gemalt - exec) / 1e6;
    return start;
}
