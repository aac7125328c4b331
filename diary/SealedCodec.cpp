#include "diary/SealedCodec.h"

#include "diary/crypto/SealedDiary.h"
#include "diary/crypto/SealedDiaryStream.h"
#include "diary/crypto/SealedJournal.h"
#include "platform/io/ByteFilter.h"
#include "platform/io/HugePages.h"

namespace {

class SealingFilter : public ByteFilter {
public:
    explicit SealingFilter(std::shared_ptr<const MasterKey> key) : m_key(std::move(key)), m_writer(*m_key) {}
    bool Push(std::string_view bytes, std::string& out) override
    {
        m_writer.Add(bytes, out);
        return true;
    }
    bool Finish(std::string& out) override
    {
        m_writer.Finish(out);
        return true;
    }

private:
    std::shared_ptr<const MasterKey> m_key;  // outlives the writer
    SealedDiaryWriter m_writer;
};

class KeyedJournal : public JournalSealer {
public:
    explicit KeyedJournal(JournalKey key) : m_key(std::move(key)) {}
    const std::string& KeyHeader() const override { return m_key.Header(); }
    std::string Seal(std::uint64_t number, std::string_view payload) const override
    {
        return m_key.Seal(number, payload);
    }
    std::optional<std::string> Open(std::uint64_t number, std::string_view sealed) const override
    {
        return m_key.Open(number, sealed);
    }

private:
    JournalKey m_key;
};

class SealedCodec : public DiaryCodec {
public:
    explicit SealedCodec(std::shared_ptr<const MasterKey> key) : m_key(std::move(key)) {}
    bool Seals() const override { return true; }
    Status Open(std::string_view fileBytes, std::string& text, std::string& detail) const override
    {
        // In pieces: the diary's text is written once, into memory that
        // grows with it, not into a second buffer of the whole.
        SealedDiaryReader reader(*m_key);
        text.clear();
        text.reserve(fileBytes.size());
        PreferHugePages(text);
        constexpr std::size_t kPiece = 1 << 20;
        for (std::size_t at = 0; at < fileBytes.size(); at += kPiece) {
            if (!reader.Add(fileBytes.substr(at, kPiece), text))
                break;
        }
        const OpenStatus status = reader.Finish(text);
        if (status == OpenStatus::Opened)
            return Status::Ok;
        text.clear();
        detail = DescribeOpenStatus(status, reader.Version(), reader.Problem());
        switch (status) {
        case OpenStatus::WrongPassphrase: return Status::WrongKey;
        case OpenStatus::OtherVersion: return Status::OtherFormat;
        case OpenStatus::NotEncrypted: return Status::NotSealed;
        default: return Status::Damaged;
        }
    }
    std::unique_ptr<ByteFilter> Sealer() const override { return std::make_unique<SealingFilter>(m_key); }
    std::unique_ptr<JournalSealer> NewJournalSealer() const override
    {
        return std::make_unique<KeyedJournal>(JournalKey::Create(*m_key));
    }
    std::unique_ptr<JournalSealer> OpenJournalSealer(std::string_view keyHeader) const override
    {
        OpenedJournalKey opened = OpenJournalKey(keyHeader, *m_key);
        if (opened.status != OpenStatus::Opened || !opened.key)
            return nullptr;
        return std::make_unique<KeyedJournal>(std::move(*opened.key));
    }
    const std::shared_ptr<const MasterKey>& Key() const { return m_key; }

private:
    std::shared_ptr<const MasterKey> m_key;
};

}  // namespace

std::shared_ptr<const DiaryCodec> SealedDiaryCodec(std::shared_ptr<const MasterKey> key)
{
    return std::make_shared<SealedCodec>(std::move(key));
}

std::shared_ptr<const MasterKey> CodecKey(const DiaryCodec& codec)
{
    const auto* sealed = dynamic_cast<const SealedCodec*>(&codec);
    return sealed ? sealed->Key() : nullptr;
}
