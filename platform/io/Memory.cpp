#include "platform/io/Memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// The first number in a small file, or -1 (also for "max").
std::int64_t NumberIn(const char* name)
{
    long long value = -1;
    if (std::FILE* f = std::fopen(name, "r")) {
        if (std::fscanf(f, "%lld", &value) != 1)
            value = -1;
        std::fclose(f);
    }
    return value;
}

// The number after "<field> " in a file of such lines, or -1.
std::int64_t FieldIn(const char* name, const char* field)
{
    long long value = -1;
    if (std::FILE* f = std::fopen(name, "r")) {
        char key[64];
        long long number = 0;
        while (std::fscanf(f, "%63s %lld", key, &number) == 2) {
            if (std::strcmp(key, field) == 0) {
                value = number;
                break;
            }
        }
        std::fclose(f);
    }
    return value;
}

// Room left under a resource limit, given what the process holds of it.
std::int64_t RoomUnder(int resource, std::int64_t used)
{
    struct rlimit limit {};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(limit.rlim_cur) - used);
}

}  // namespace

std::int64_t AfxAvailableMemory()
{
    if (std::FILE* info = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, info)) {
            long long kb = 0;
            if (std::sscanf(line, "MemAvailable: %lld kB", &kb) == 1) {
                std::fclose(info);
                return static_cast<std::int64_t>(kb) * 1024;
            }
        }
        std::fclose(info);
    }
    return static_cast<std::int64_t>(::sysconf(_SC_AVPHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
}

std::int64_t AfxUsableMemory()
{
    std::int64_t usable = AfxAvailableMemory();
    // The address space in use (statm's first field, in pages) counts
    // against RLIMIT_AS; the heap grows under RLIMIT_DATA too.
    long long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    const std::int64_t mapped = static_cast<std::int64_t>(pages) * ::sysconf(_SC_PAGESIZE);
    usable = std::min(usable, RoomUnder(RLIMIT_AS, mapped));
    usable = std::min(usable, RoomUnder(RLIMIT_DATA, 0));
    // A control group (a container, a systemd slice) may allow less. What
    // it counts as used includes the page cache, which it reclaims: only
    // the memory of processes (anon in version 2, rss in version 1) is
    // taken from its limit.
    struct Group {
        const char* limit;
        const char* stat;
        const char* used;  // the field of the statistics
    };
    const Group groups[] = {
        {"/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory.stat", "anon"},
        {"/sys/fs/cgroup/memory/memory.limit_in_bytes", "/sys/fs/cgroup/memory/memory.stat", "rss"},
    };
    for (const Group& group : groups) {
        const std::int64_t limit = NumberIn(group.limit);
        const std::int64_t used = FieldIn(group.stat, group.used);
        if (limit > 0 && used >= 0)
            usable = std::min(usable, std::max<std::int64_t>(0, limit - used));
    }
    return usable;
}
