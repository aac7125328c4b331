#include "platform/io/CoreDumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

void ForbidCoreDumps()
{
    // Not dumpable: the kernel writes no core of the process (where the
    // system does not ask for root's own copies, suid_dumpable 2), and other
    // processes of the user may not trace it. A core size of nothing too,
    // which the helpers core_pattern pipes to (systemd-coredump) honour.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    struct rlimit core {};
    if (::getrlimit(RLIMIT_CORE, &core) == 0) {
        core.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &core);
    }
}
