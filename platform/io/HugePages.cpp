#include "platform/io/HugePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void PreferHugePages(std::string& bytes)
{
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    if (bytes.capacity() < 4 * kHugePage)
        return;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.capacity()) / page * page;
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);  // failing is fine
}
