#include "platform/io/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/io/AtomicFile.h"
#include "platform/io/ByteFilter.h"
#include "platform/io/FileSystem.h"
#include "platform/io/WriteFaults.h"

namespace {

constexpr std::size_t kChunk = 256 * 1024;
constexpr char kMark = 26;  // Ctrl-Z

}  // namespace

CTextInStream::CTextInStream(const CString& fileName)
{
    const std::string& name = fileName.str();
    if (name.empty() || IsFolder(name))
        return;
    if (!NameExists(name)) {
        // Opening for reading makes a missing file, empty, and its owner's
        // alone (it may come to hold a diary). A broken link is not followed
        // to make its target.
        const int made = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made < 0)
            return;
        ::close(made);
    }
    // Not waiting for a writer, as opening a FIFO would.
    do {
        m_fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return;
    struct stat st {};
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // Only a regular file is text: a FIFO, a device (/dev/zero) or a
        // socket could block or never end.
        ::close(m_fd);
        m_fd = -1;
    }
}

CTextInStream::~CTextInStream()
{
    close();
}

bool CTextInStream::Refill()
{
    if (m_atEnd || m_fd < 0)
        return false;
    // Keep what is not consumed yet (a CR waiting for its LF).
    m_buffer.erase(0, m_pos);
    m_pos = 0;
    const std::size_t kept = m_buffer.size();
    m_buffer.resize(kept + kChunk);
    ssize_t n;
    do {
        n = ::read(m_fd, m_buffer.data() + kept, kChunk);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        m_buffer.resize(kept);
        m_readError = n < 0;
        m_atEnd = true;
        return kept > 0;
    }
    m_buffer.resize(kept + static_cast<std::size_t>(n));
    return true;
}

bool CTextInStream::MarkEndsText(std::size_t& run)
{
    // Count the run of marks; the file is read on to see what follows it.
    run = 0;
    while (Available() && m_buffer[m_pos] == kMark) {
        ++run;
        ++m_pos;
    }
    if (m_pos >= m_buffer.size() && !m_readError) {
        m_endedAtMark = true;
        return true;
    }
    return false;
}

bool CTextInStream::get(char& c)
{
    if (m_fd < 0)
        return false;
    if (m_pendingMarks > 0) {
        --m_pendingMarks;
        c = kMark;
        return true;
    }
    if (m_endedAtMark || !Available())
        return false;
    char b = m_buffer[m_pos++];
    if (b == kMark) {
        --m_pos;
        std::size_t run = 0;
        if (MarkEndsText(run))
            return false;
        m_pendingMarks = run - 1;
        c = kMark;
        return true;
    }
    if (b == '\r') {
        if (Available() && m_buffer[m_pos] == '\n') {
            ++m_pos;
            b = '\n';
        }
    }
    c = b;
    return true;
}

void CTextInStream::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

CTextOutStream::CTextOutStream(const CString& fileName) : m_name(fileName.str())
{
    m_file = std::make_unique<AtomicFile>(m_name);
    if (!m_file->Open())
        m_failed = true;
    m_buffer.reserve(kChunk + 2);
}

CTextOutStream::~CTextOutStream()
{
    if (!m_closed)
        cancel();
}

void CTextOutStream::SetFilter(std::unique_ptr<ByteFilter> filter)
{
    m_filter = std::move(filter);
}

void CTextOutStream::FlushBuffer()
{
    if (m_failed || m_buffer.empty()) {
        m_buffer.clear();
        return;
    }
    if (m_observer)
        m_observer(m_buffer);
    if (m_filter) {
        m_filtered.clear();
        if (!m_filter->Push(m_buffer, m_filtered)) {
            m_failure = FailureNow("sealing the text", EIO);
            m_failed = true;
        } else if (!m_filtered.empty() && !m_file->Write(m_filtered)) {
            m_failed = true;
        }
    } else if (!m_file->Write(m_buffer)) {
        m_failed = true;
    }
    m_buffer.clear();
}

void CTextOutStream::write(std::string_view text)
{
    // LF becomes CR LF, a line at a time.
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        m_buffer.append(text.substr(0, lf));
        if (lf == std::string_view::npos) {
            text = {};
        } else {
            m_buffer.append("\r\n");
            text.remove_prefix(lf + 1);
        }
        if (m_buffer.size() >= kChunk)
            FlushBuffer();
    }
}

bool CTextOutStream::finish()
{
    if (m_failed)
        return false;
    if (m_finished)
        return true;
    if (!m_buffer.empty() && AfxWriteFails(WriteStep::Flush, m_name)) {
        m_failure = FailureNow("writing the temporary file", ENOSPC);
        m_failed = true;
    }
    FlushBuffer();
    if (m_filter && !m_failed) {
        m_filtered.clear();
        if (!m_filter->Finish(m_filtered)) {
            m_failure = FailureNow("sealing the text", EIO);
            m_failed = true;
        } else if (!m_filtered.empty() && !m_file->Write(m_filtered)) {
            m_failed = true;
        }
    }
    if (m_failed || !m_file->Finish())
        m_failed = true;
    if (m_failed)
        m_file->Cancel();
    m_finished = !m_failed;
    return !m_failed;
}

bool CTextOutStream::commit()
{
    m_closed = true;
    if (!finish() || !m_file->Commit())
        m_failed = true;
    return !m_failed;
}

void CTextOutStream::cancel()
{
    m_closed = true;
    m_buffer.clear();
    m_file->Cancel();
}

bool CTextOutStream::close()
{
    if (m_closed)
        return !m_failed;
    return commit();
}

std::string CTextOutStream::target() const
{
    return m_file->Target();
}

WriteFailure CTextOutStream::failure() const
{
    return m_file->Failure().Known() ? m_file->Failure() : m_failure;
}
