// SHA-256 of a stream of bytes, fed in pieces.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(std::string_view bytes);
    // The 32-byte digest of everything added (empty when the hash could not
    // be worked out); the hash starts anew after it.
    std::string Digest();
    // Of one piece of bytes.
    static std::string Of(std::string_view bytes);
    static std::string Hex(std::string_view digest);
    // Of a whole file, read in pieces; false when it cannot be read or is no
    // regular file (a FIFO is not waited for).
    static bool OfFile(const std::string& name, std::string& digest);

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};
