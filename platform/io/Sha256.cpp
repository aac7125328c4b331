#include "platform/io/Sha256.h"

#include <unistd.h>

#include <cerrno>

#include <openssl/evp.h>

#include "platform/io/BoundedRead.h"

// A step of OpenSSL that fails (it can only lack memory) spoils the hash:
// its digest is then empty, which equals no real digest, so a file is never
// taken for one it is not.
struct Sha256::Context {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool failed = ctx == nullptr;
    ~Context() { EVP_MD_CTX_free(ctx); }
    void Start() { failed = failed || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1; }
};

Sha256::Sha256() : m_context(std::make_unique<Context>())
{
    m_context->Start();
}

Sha256::~Sha256() = default;

void Sha256::Add(std::string_view bytes)
{
    if (!m_context->failed && EVP_DigestUpdate(m_context->ctx, bytes.data(), bytes.size()) != 1)
        m_context->failed = true;
}

std::string Sha256::Digest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const bool ok = !m_context->failed && EVP_DigestFinal_ex(m_context->ctx, digest, &size) == 1 && size == 32;
    m_context->failed = m_context->ctx == nullptr;
    m_context->Start();
    return ok ? std::string(reinterpret_cast<const char*>(digest), size) : std::string();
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
    return ok && !digest.empty();
}
