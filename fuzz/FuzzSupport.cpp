/*
 * Gives the fuzz targets a scratch folder of their own that is removed at exit, helpers that write
 * and read whole files, and a stop with a message; a failed open, write or close aborts the run.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

const std::string& FuzzFolder()
{
    // Never destroyed: it is removed at exit, after the destructors ran.
    static const std::string& folder = *new std::string([] {
        // The writers sync every file: memory is faster than a disk.
        std::string name = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        name += "/velmora-fuzz-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so name's buffer becomes the folder's path.
        const char* made = mkdtemp(name.data());
        if (!made)
            std::abort();
        // Registered inside the initialiser, so the removal is set up once, on the first call.
        std::atexit([] { std::filesystem::remove_all(FuzzFolder()); });
        return std::string(made);
    }());
    return folder;
}

void WriteFuzzFile(const std::string& name, std::string_view bytes)
{
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        std::abort();
}

std::string ReadFuzzFile(const std::string& name)
{
    std::string out;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f)
        std::abort();
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return out;
}

void FuzzFault(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}
