#include "platform/io/WriteFaults.h"

#include <algorithm>
#include <csignal>
#include <vector>

namespace {

std::vector<WriteFault>& Armed()
{
    static std::vector<WriteFault> faults;
    return faults;
}

bool Applies(const WriteFault& fault, WriteStep step, std::string_view fileName)
{
    return fault.step == step && (fault.fileName.empty() || fileName.ends_with(fault.fileName));
}

}  // namespace

void AfxSetWriteFault(std::optional<WriteFault> fault)
{
    Armed().clear();
    if (fault)
        Armed().push_back(std::move(*fault));
}

void AfxAddWriteFault(WriteFault fault)
{
    Armed().push_back(std::move(fault));
}

bool AfxWriteFails(WriteStep step, std::string_view fileName)
{
    bool fails = false;
    for (const WriteFault& fault : Armed()) {
        if (!Applies(fault, step, fileName))
            continue;
        if (fault.kill)
            std::raise(SIGKILL);
        fails = true;
    }
    return fails;
}

std::int64_t AfxWritableBytes(std::string_view fileName, std::int64_t written, std::int64_t size)
{
    std::int64_t allowed = size;
    for (const WriteFault& fault : Armed()) {
        if (!Applies(fault, WriteStep::Write, fileName))
            continue;
        const std::int64_t left = std::clamp<std::int64_t>(fault.afterBytes - written, 0, size);
        if (fault.kill && left < size)
            std::raise(SIGKILL);
        allowed = std::min(allowed, left);
    }
    return allowed;
}
