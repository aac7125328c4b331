// A file that only grows, each addition durable before Append returns
// (write, then fdatasync). While open it is locked (flock), so another
// process can tell a file whose writer still runs from one left behind.
// An addition that fails part-way is cut off again, so the file always ends
// with the last whole addition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/WriteFailure.h"

class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;

    // Makes a new file, its owner's alone (false when the name is taken or
    // nothing can be made).
    bool Create(const std::string& name);
    // Takes a file a writer left behind: opens it without waiting, locks it
    // and reads what it holds into `bytes` (false when it is not a regular
    // file, its writer still runs, or it holds more than `maxBytes`). The
    // lock stays from then on, so that no other process takes the file
    // while this one decides: Adopt it, or move or Remove it.
    bool Hold(const std::string& name, std::string& bytes, std::int64_t maxBytes);
    // Goes on with the file held, cut to `size` bytes.
    bool Adopt(std::int64_t size);
    // True when a writer that still runs holds the file.
    static bool InUse(const std::string& name);

    // False when the bytes did not all become durable; the file then holds
    // what it held before, unless Broken() says that could not be restored.
    bool Append(std::string_view bytes);
    // A failed addition could not be cut off: the file ends with part of it,
    // and nothing more may be appended. The first Size() bytes are whole.
    bool Broken() const { return m_broken; }
    // Why the last Create, Adopt or Append failed: the step and its errno.
    const WriteFailure& Failure() const { return m_failure; }
    std::int64_t Size() const { return m_size; }
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Name() const { return m_name; }
    void Close();
    // Closes and removes the file.
    bool Remove();

private:
    std::string m_name;
    int m_fd = -1;
    std::int64_t m_size = 0;
    bool m_broken = false;
    WriteFailure m_failure;
};
