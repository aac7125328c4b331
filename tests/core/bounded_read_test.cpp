// Reading bytes that come from outside: whatever stands under a name or on
// a descriptor (a FIFO, a device, a file larger than memory, a pipe that
// never ends), the read neither waits nor holds more than it may.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "CoreSupport.h"
#include "platform/io/BoundedRead.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Memory.h"
#include "platform/io/Sha256.h"

namespace {

// Bytes written to a pipe's end and the end closed; the reading end.
int PipeWith(const std::string& bytes)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    // Within a pipe's buffer (64 KiB): the write does not wait for a reader.
    const bool written = ::write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(ends[1]);
    if (!written) {
        ::close(ends[0]);
        return -1;
    }
    return ends[0];
}

BoundedRead FromDescriptor(int fd, std::int64_t most, std::string& bytes)
{
    if (fd < 0)
        return {};
    const BoundedRead read = ReadDescriptorBounded(fd, most, bytes);
    ::close(fd);
    return read;
}

}  // namespace

class BoundedReadTest : public CoreFolderTest {};

TEST_F(BoundedReadTest, OnlyARegularFileWithinTheBoundIsRead)
{
    WriteBytes("ten", "0123456789");
    WriteBytes("sparse", "");
    ASSERT_EQ(::truncate("sparse", std::int64_t{1} << 40), 0);  // a terabyte, none of it on disk
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    ASSERT_EQ(::symlink("fifo", "link to fifo"), 0);
    ASSERT_EQ(::symlink("/dev/zero", "link to zero"), 0);
    ASSERT_EQ(::symlink("gone", "broken link"), 0);
    ASSERT_EQ(::mkdir("folder", 0700), 0);
    struct Case {
        const char* name;
        std::int64_t most;
        BoundedRead::Result result;
        std::int64_t size;  // TooLarge: the size told
        const char* bytes;
    };
    const Case cases[] = {
        {"ten", 10, BoundedRead::Read, 0, "0123456789"},
        {"ten", 100, BoundedRead::Read, 0, "0123456789"},
        {"ten", 9, BoundedRead::TooLarge, 10, ""},
        {"sparse", AfxUsableMemory(), BoundedRead::TooLarge, std::int64_t{1} << 40, ""},
        // Opening a FIFO for reading would wait for a writer: not here.
        {"fifo", 100, BoundedRead::NotAFile, 0, ""},
        {"link to fifo", 100, BoundedRead::NotAFile, 0, ""},
        {"link to zero", 100, BoundedRead::NotAFile, 0, ""},
        {"/dev/urandom", 100, BoundedRead::NotAFile, 0, ""},
        {"folder", 100, BoundedRead::Folder, 0, ""},
        {"missing", 100, BoundedRead::Missing, 0, ""},
        {"broken link", 100, BoundedRead::Missing, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.most));
        std::string bytes = "left from before";
        const BoundedRead read = ReadFileBounded(c.name, c.most, bytes);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(bytes, c.bytes);
        if (c.result == BoundedRead::TooLarge) {
            EXPECT_EQ(read.size, c.size);
        }
        // The program's own files are read the same way, within the memory
        // it may use.
        std::string whole;
        EXPECT_EQ(ReadWholeFile(c.name, whole), std::string(c.name) == "ten");
        // And hashed, but for the terabyte.
        std::string digest;
        if (std::string(c.name) != "sparse") {
            EXPECT_EQ(Sha256::OfFile(c.name, digest), std::string(c.name) == "ten");
        }
    }
}

TEST_F(BoundedReadTest, AStreamIsReadToItsEndOrRefusedOnceItPassesTheBound)
{
    WriteBytes("file", "0123456789");
    const std::string full(1000, 'x');
    struct Case {
        const char* name;
        std::function<int()> open;
        std::int64_t most;
        BoundedRead::Result result;
        std::string bytes;
    };
    const Case cases[] = {
        {"a pipe", [&] { return PipeWith(full); }, 1000, BoundedRead::Read, full},
        {"a pipe a byte too long", [&] { return PipeWith(full); }, 999, BoundedRead::TooLarge, ""},
        {"an empty pipe", [] { return PipeWith(""); }, 0, BoundedRead::Read, ""},
        // Endless: refused once a mebibyte and a byte have come.
        {"/dev/zero", [] { return ::open("/dev/zero", O_RDONLY | O_CLOEXEC); }, 1 << 20, BoundedRead::TooLarge, ""},
        {"a file", [] { return ::open("file", O_RDONLY | O_CLOEXEC); }, 10, BoundedRead::Read, "0123456789"},
        {"a file, from where it was left",
         [] {
             const int fd = ::open("file", O_RDONLY | O_CLOEXEC);
             ::lseek(fd, 4, SEEK_SET);
             return fd;
         },
         6, BoundedRead::Read, "456789"},
        {"a file too large", [] { return ::open("file", O_RDONLY | O_CLOEXEC); }, 9, BoundedRead::TooLarge, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "left from before";
        const BoundedRead read = FromDescriptor(c.open(), c.most, bytes);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(bytes, c.bytes);
        if (c.result == BoundedRead::TooLarge) {
            EXPECT_GT(read.size, c.most);
        }
    }
}
