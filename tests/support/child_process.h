#pragma once

#include <functional>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a piece of the program in a child process under conditions a test
// cannot set for itself: a file-size limit that makes every write past it fail
// as on a full disk (SIGXFSZ ignored), a limit on the memory it may map, or
// without root's rights, so that file permissions hold for it. A time limit ends a child that hangs, so that the
// test fails instead. Returns the body's result, or -1 when the child did not
// end normally.
struct ChildConditions
{
    long long fileSizeLimit = -1; // bytes; -1: no limit
    // Bytes of address space; -1: no limit. Not applied under
    // AddressSanitizer, whose shadow memory alone takes far more.
    long long addressSpaceLimit = -1;
    bool withoutRoot = false; // run as "nobody" when the test runs as root
    unsigned timeLimit = 0;   // seconds; 0: no limit
};

inline int runInChild(const std::function<int()> &body, ChildConditions conditions = {})
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (conditions.fileSizeLimit >= 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(conditions.fileSizeLimit), rlim_t(conditions.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
#ifndef __SANITIZE_ADDRESS__
        if (conditions.addressSpaceLimit >= 0) {
            const rlimit limit{rlim_t(conditions.addressSpaceLimit), rlim_t(conditions.addressSpaceLimit)};
            setrlimit(RLIMIT_AS, &limit);
        }
#endif
        if (conditions.withoutRoot && geteuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                _exit(125);
        }
        if (conditions.timeLimit > 0)
            alarm(conditions.timeLimit);
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
