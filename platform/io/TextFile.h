// Text-mode file streams with the same behaviour on every platform.
// Reading turns CR LF into LF and keeps a lone CR. A byte 26 (Ctrl-Z) ends
// the text only where nothing but bytes 26 follow it to the end of the file
// (the old end-of-file mark); anywhere else it is an ordinary byte.
// Writing turns LF into CR LF; the new content replaces the old file only
// when every byte reached the disk (AtomicFile).
// File names are bytes, used as given (relative to the working folder).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io/CString.h"
#include "platform/io/WriteFailure.h"

class AtomicFile;
class ByteFilter;

class CTextInStream {
public:
    // Opens `fileName` for reading, without waiting. A missing file is
    // created, empty and its owner's alone, first; a folder, anything else
    // that is not a regular file (a FIFO, a device) and a file that cannot
    // be read fail to open.
    explicit CTextInStream(const CString& fileName);
    ~CTextInStream();
    CTextInStream(const CTextInStream&) = delete;
    CTextInStream& operator=(const CTextInStream&) = delete;

    bool fail() const { return m_fd < 0; }
    // Next character after the text-mode translation; false at the end of
    // the text or on a read error.
    bool get(char& c);
    void close();

private:
    bool Refill();
    bool Available() { return m_pos < m_buffer.size() || Refill(); }
    // At a byte 26: consumes the run of them; true when the file ends there.
    bool MarkEndsText(std::size_t& run);

    int m_fd = -1;
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_pendingMarks = 0;  // bytes 26 read ahead that are text after all
    bool m_readError = false;
    bool m_atEnd = false;
    bool m_endedAtMark = false;
};

class CTextOutStream {
public:
    // Prepares to replace `fileName`. Fails to open for a folder, a file that
    // may not be written, or a folder in which no file can be made.
    explicit CTextOutStream(const CString& fileName);
    ~CTextOutStream();  // without a successful close(), the old file stays
    CTextOutStream(const CTextOutStream&) = delete;
    CTextOutStream& operator=(const CTextOutStream&) = delete;

    bool fail() const { return m_failed; }
    void write(std::string_view text);
    // Sees every byte written, after the text-mode translation (and before
    // the filter, when there is one).
    void SetByteObserver(std::function<void(std::string_view)> observer) { m_observer = std::move(observer); }
    // Turns the bytes into what the file holds (set before the first write).
    void SetFilter(std::unique_ptr<ByteFilter> filter);

    // Writes what is buffered and makes it durable; the old file is still
    // in place. True only when every byte reached the disk.
    bool finish();
    // Puts the new file in place of the old one (after finish()).
    bool commit();
    // Gives up: the old file stays.
    void cancel();
    // finish() and commit().
    bool close();
    // The file being replaced, symbolic links followed.
    std::string target() const;
    // Why it failed: the step and its errno.
    WriteFailure failure() const;

private:
    void FlushBuffer();

    std::string m_name;
    std::unique_ptr<AtomicFile> m_file;
    std::string m_buffer;
    std::function<void(std::string_view)> m_observer;
    std::unique_ptr<ByteFilter> m_filter;
    std::string m_filtered;
    bool m_failed = false;
    WriteFailure m_failure;  // a failure of this stream's own (the file's is in m_file)
    bool m_closed = false;
    bool m_finished = false;
};
