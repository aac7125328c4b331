// A passphrase as typed, kept in secure memory (see SecureBuffer) and wiped
// when it is no longer needed: deriving a key consumes it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "diary/crypto/SecureBuffer.h"

class Passphrase {
public:
    // Longer passphrases are refused rather than cut, so that what opens a
    // diary is exactly what was typed when it was locked.
    static constexpr std::size_t kMaxBytes = 1024;

    Passphrase();
    // A moved-from passphrase is empty and takes no bytes.
    Passphrase(Passphrase&& other) noexcept;
    Passphrase& operator=(Passphrase&& other) noexcept;

    // Copies `text` and wipes it (also when it is too long: nullopt then).
    static std::optional<Passphrase> Take(std::string& text);
    // One line from a file descriptor (`--passphrase-fd`), read a byte at a
    // time so that nothing after the line is consumed: up to a line feed
    // (a CR before it dropped) or the end of the input. nullopt on a read
    // error or a line longer than kMaxBytes (`tooLong` tells which).
    static std::optional<Passphrase> ReadLine(int fd, bool* tooLong = nullptr);

    // Appends bytes as they are typed; false (and nothing appended) when the
    // passphrase would grow beyond kMaxBytes.
    bool Append(std::string_view bytes);
    void Wipe();

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const unsigned char* data() const { return m_buffer.data(); }
    // In constant time for passphrases of equal length (the "type it again"
    // check).
    bool operator==(const Passphrase& other) const;

private:
    SecureBuffer m_buffer;
    std::size_t m_size = 0;
};
