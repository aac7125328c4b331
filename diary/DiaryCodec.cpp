#include "diary/DiaryCodec.h"

#include "diary/crypto/SealedDiaryStream.h"
#include "platform/io/ByteFilter.h"

namespace {

class PlainCodec : public DiaryCodec {
public:
    bool Seals() const override { return false; }
    Status Open(std::string_view fileBytes, std::string& text, std::string&) const override
    {
        // An encrypted diary is never taken for a plain one.
        if (LooksSealed(fileBytes))
            return Status::Sealed;
        text.assign(fileBytes);
        return Status::Ok;
    }
    Status OpenInPlace(std::string& bytes, std::string&) const override
    {
        return LooksSealed(bytes) ? Status::Sealed : Status::Ok;
    }
    std::unique_ptr<ByteFilter> Sealer() const override { return nullptr; }
    std::unique_ptr<JournalSealer> NewJournalSealer() const override { return nullptr; }
    std::unique_ptr<JournalSealer> OpenJournalSealer(std::string_view) const override { return nullptr; }
};

}  // namespace

std::shared_ptr<const DiaryCodec> PlainDiaryCodec()
{
    static const std::shared_ptr<const DiaryCodec> codec = std::make_shared<PlainCodec>();
    return codec;
}
