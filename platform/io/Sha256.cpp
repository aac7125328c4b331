#include "platform/io/Sha256.h"

#include <unistd.h>

#include <cerrno>

#include <openssl/evp.h>

#include "platform/io/BoundedRead.h"

struct Sha256::Context {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : m_context(std::make_unique<Context>())
{
    EVP_DigestInit_ex(m_context->ctx, EVP_sha256(), nullptr);
}

Sha256::~Sha256() = default;

void Sha256::Add(std::string_view bytes)
{
    EVP_DigestUpdate(m_context->ctx, bytes.data(), bytes.size());
}

std::string Sha256::Digest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(m_context->ctx, digest, &size);
    EVP_DigestInit_ex(m_context->ctx, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest), size);
}

std::string Sha256::Of(std::string_view bytes)
{
    Sha256 hash;
    hash.Add(bytes);
    return hash.Digest();
}

std::string Sha256::Hex(std::string_view digest)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : digest) {
        hex += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

bool Sha256::OfFile(const std::string& name, std::string& digest)
{
    // A FIFO put in the file's place would never end.
    BoundedRead opened;
    const int fd = OpenRegularFile(name, opened);
    if (fd < 0)
        return false;
    Sha256 hash;
    std::string buffer(1 << 18, '\0');
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        hash.Add(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    ::close(fd);
    digest = hash.Digest();
    return ok;
}
