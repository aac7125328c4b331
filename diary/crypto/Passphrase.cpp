#include "diary/crypto/Passphrase.h"

#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

Passphrase::Passphrase() : m_buffer(kMaxBytes) {}

Passphrase::Passphrase(Passphrase&& other) noexcept
    : m_buffer(std::move(other.m_buffer)), m_size(std::exchange(other.m_size, 0))
{
}

Passphrase& Passphrase::operator=(Passphrase&& other) noexcept
{
    m_buffer = std::move(other.m_buffer);
    m_size = std::exchange(other.m_size, 0);
    return *this;
}

std::optional<Passphrase> Passphrase::Take(std::string& text)
{
    std::optional<Passphrase> passphrase(std::in_place);
    const bool fits = passphrase->Append(text);
    sodium_memzero(text.data(), text.size());
    text.clear();
    if (!fits)
        return std::nullopt;
    return passphrase;
}

std::optional<Passphrase> Passphrase::ReadLine(int fd, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    std::optional<Passphrase> passphrase(std::in_place);
    for (;;) {
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0 || c == '\n')
            break;
        if (!passphrase->Append(std::string_view(&c, 1))) {
            // A CR that ends the line is no part of it.
            if (c == '\r' && passphrase->size() == kMaxBytes) {
                char next = 0;
                ssize_t more;
                do {
                    more = read(fd, &next, 1);
                } while (more < 0 && errno == EINTR);
                if (more == 0 || (more == 1 && next == '\n'))
                    break;
            }
            if (tooLong)
                *tooLong = true;
            return std::nullopt;
        }
    }
    if (!passphrase->empty() && passphrase->data()[passphrase->size() - 1] == '\r')
        passphrase->m_buffer.data()[--passphrase->m_size] = 0;
    return passphrase;
}

bool Passphrase::Append(std::string_view bytes)
{
    if (!m_buffer.data() || bytes.size() > m_buffer.size() - m_size)
        return false;
    std::memcpy(m_buffer.data() + m_size, bytes.data(), bytes.size());
    m_size += bytes.size();
    return true;
}

void Passphrase::Wipe()
{
    m_buffer.Wipe();
    m_size = 0;
}

bool Passphrase::operator==(const Passphrase& other) const
{
    return m_size == other.m_size && sodium_memcmp(data(), other.data(), m_size) == 0;
}
