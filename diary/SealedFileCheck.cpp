#include "diary/SealedFileCheck.h"

#include <fstream>

#include "diary/SealedCodec.h"
#include "diary/crypto/OpenStatus.h"
#include "diary/crypto/SealedDiaryStream.h"

std::string ProblemOfSealedFile(const char* name, const DiaryCodec& codec)
{
    const std::shared_ptr<const MasterKey> key = CodecKey(codec);
    if (!key)
        return "The file is not encrypted.";
    SealedDiaryReader reader(*key);
    std::ifstream file(name, std::ios::binary);
    std::string piece(std::size_t{1} << 20, '\0');
    std::string plain;
    bool bGoing = true;
    while (bGoing && file) {
        file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        bGoing = reader.Add(std::string_view(piece.data(), static_cast<std::size_t>(file.gcount())), plain);
        plain.clear();
    }
    if (file.bad())
        return "The file cannot be read.";
    const OpenStatus status = reader.Finish(plain);
    return status == OpenStatus::Opened ? std::string() : DescribeOpenStatus(status, reader.Version(), reader.Problem());
}
