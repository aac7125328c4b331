/*
 * Encodes and decodes the edit journal as a magic tag, a framed base record, an optional framed
 * key record, then one framed record per edit. Each frame is a little-endian 32-bit length, the
 * payload, and the first 8 bytes of the SHA-256 of length and payload. JournalHeader and
 * JournalRecord produce these bytes. ReadJournal walks them with Reader and stops at the first
 * frame that is short, fails its checksum, does not unseal or does not decode. It reports how many
 * leading bytes were whole. With a sealer, each edit payload is sealed with its 0-based record
 * number and prefixed with 'E'.
 */
#include "diary/EditJournal.h"

#include <cstring>

#include "platform/io/Sha256.h"

namespace {

constexpr std::string_view kMagic = "VLJ1";
constexpr std::size_t kChecksumSize = 8;

// Least significant byte first: 0x01020304 is written as 04 03 02 01, the order Reader::Fixed
// reads back.
void PutU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutU64(std::string& out, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reader::Text reverses this: a 32-bit byte count, then that many bytes.
void PutText(std::string& out, const CString& text)
{
    PutU32(out, static_cast<std::uint32_t>(text.GetLength()));
    out += text.view();
}

// A record: payload length, payload, and the first 8 bytes of the SHA-256
// of length and payload.
std::string Framed(const std::string& payload)
{
    std::string out;
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    out += payload;
    // The checksum covers the length prefix too, so a damaged length fails the check as well as a
    // damaged payload.
    out += Sha256::Of(out).substr(0, kChecksumSize);
    return out;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool U32(std::uint32_t& v) { return Fixed(4, v); }
    bool U64(std::uint64_t& v) { return Fixed(8, v); }
    bool Bytes(std::size_t n, std::string_view& out)
    {
        // m_pos never passes m_bytes.size(), so the subtraction cannot wrap. A failed read leaves
        // the position where it was.
        if (m_bytes.size() - m_pos < n)
            return false;
        out = m_bytes.substr(m_pos, n);
        m_pos += n;
        return true;
    }
    bool Text(CString& text)
    {
        std::uint32_t n = 0;
        std::string_view bytes;
        if (!U32(n) || !Bytes(n, bytes))
            return false;
        text = CString(bytes);
        return true;
    }
    bool AtEnd() const { return m_pos == m_bytes.size(); }
    std::size_t Position() const { return m_pos; }

private:
    template <class T>
    bool Fixed(std::size_t n, T& v)
    {
        std::string_view bytes;
        if (!Bytes(n, bytes))
            return false;
        v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= static_cast<T>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        return true;
    }
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// The next whole record's payload, or false at the end or at a torn record.
bool NextPayload(Reader& in, std::string_view& payload)
{
    std::uint32_t n = 0;
    std::string_view checksum;
    // Any short read here means the data ended or the last record was torn.
    if (!in.U32(n) || !in.Bytes(n, payload) || !in.Bytes(kChecksumSize, checksum))
        return false;
    std::string framed;
    PutU32(framed, n);
    framed += payload;
    // Rebuilds the length-and-payload bytes exactly as Framed did and compares only the first 8
    // bytes of their hash.
    return Sha256::Of(framed).substr(0, kChecksumSize) == checksum;
}

// Every case requires the reader to be at the end, so trailing bytes make the record invalid.
// inGroup rejects a group nested inside a group.
bool DecodeEdit(std::string_view payload, JournalEdit& edit, bool inGroup = false)
{
    Reader in(payload);
    std::string_view kind;
    if (!in.Bytes(1, kind))
        return false;
    std::uint32_t number = 0;
    switch (kind[0]) {
    case JournalEdit::Add:
        edit.kind = JournalEdit::Add;
        return in.Text(edit.strDate) && in.Text(edit.strTitle) && in.Text(edit.strText) && in.AtEnd();
    case JournalEdit::Update:
        edit.kind = JournalEdit::Update;
        if (!in.U32(number))
            return false;
        // Row and column numbers were written as 32-bit values from int and are cast back the same
        // way.
        edit.nRow = static_cast<int>(number);
        return in.Text(edit.strDate) && in.Text(edit.strTitle) && in.Text(edit.strText) && in.AtEnd();
    case JournalEdit::Remove:
        edit.kind = JournalEdit::Remove;
        if (!in.U32(number))
            return false;
        edit.nRow = static_cast<int>(number);
        return in.AtEnd();
    case JournalEdit::ColumnClick:
        edit.kind = JournalEdit::ColumnClick;
        if (!in.U32(number))
            return false;
        edit.nColumn = static_cast<int>(number);
        return in.AtEnd();
    case JournalEdit::Group: {
        if (inGroup || !in.U32(number))
            return false;
        edit.kind = JournalEdit::Group;
        // Each part a length and its payload; the count bounded by the bytes there.
        if (number > payload.size())
            return false;
        // The check above caps this allocation. Each part needs at least a 4-byte length, so a
        // count larger than the payload cannot be genuine: a count of 4000000000 in a 20-byte
        // payload is refused before resize.
        edit.parts.resize(number);
        for (JournalEdit& part : edit.parts) {
            std::uint32_t n = 0;
            std::string_view partPayload;
            if (!in.U32(n) || !in.Bytes(n, partPayload) || !DecodeEdit(partPayload, part, true))
                return false;
        }
        return in.AtEnd();
    }
    default:
        return false;
    }
}

}  // namespace

std::string JournalHeader(const JournalBase& base, const JournalSealer* sealer)
{
    // 'B', then an 8-byte size, then the hash. ReadJournal accepts only a 41-byte base payload, so
    // base.sha256 must be 32 bytes.
    std::string payload = "B";
    PutU64(payload, static_cast<std::uint64_t>(base.size));
    payload += base.sha256;
    std::string header = std::string(kMagic) + Framed(payload);
    if (sealer)
        header += Framed("K" + sealer->KeyHeader());
    return header;
}

namespace {

std::string EditPayload(const JournalEdit& edit)
{
    // The first byte is the kind's character. Group parts are each nested as a length and a full
    // payload of their own.
    std::string payload(1, static_cast<char>(edit.kind));
    switch (edit.kind) {
    case JournalEdit::Add:
        PutText(payload, edit.strDate);
        PutText(payload, edit.strTitle);
        PutText(payload, edit.strText);
        break;
    case JournalEdit::Update:
        PutU32(payload, static_cast<std::uint32_t>(edit.nRow));
        PutText(payload, edit.strDate);
        PutText(payload, edit.strTitle);
        PutText(payload, edit.strText);
        break;
    case JournalEdit::Remove:
        PutU32(payload, static_cast<std::uint32_t>(edit.nRow));
        break;
    case JournalEdit::ColumnClick:
        PutU32(payload, static_cast<std::uint32_t>(edit.nColumn));
        break;
    case JournalEdit::Group:
        PutU32(payload, static_cast<std::uint32_t>(edit.parts.size()));
        for (const JournalEdit& part : edit.parts) {
            const std::string partPayload = EditPayload(part);
            PutU32(payload, static_cast<std::uint32_t>(partPayload.size()));
            payload += partPayload;
        }
        break;
    }
    return payload;
}

}  // namespace

std::string JournalRecord(const JournalEdit& edit, const JournalSealer* sealer, std::uint64_t number)
{
    const std::string payload = EditPayload(edit);
    if (sealer)
        return Framed("E" + sealer->Seal(number, payload));
    return Framed(payload);
}

JournalContents ReadJournal(std::string_view bytes, const JournalKeyOpener& openKey)
{
    JournalContents contents;
    // Without the magic tag the result stays not valid with goodBytes 0.
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return contents;
    Reader in(bytes.substr(kMagic.size()));
    std::string_view payload;
    std::uint64_t size = 0;
    // 1 + 8 + 32 bytes: the 'B' tag, the size and the hash.
    if (!NextPayload(in, payload) || payload.size() != 1 + 8 + 32 || payload[0] != 'B')
        return contents;
    Reader base(payload.substr(1));
    base.U64(size);
    contents.base.size = static_cast<std::int64_t>(size);
    contents.base.sha256 = std::string(payload.substr(9));
    // goodBytes now covers the magic tag and the base frame.
    contents.goodBytes = static_cast<std::int64_t>(kMagic.size() + in.Position());
    // A sealed journal's key header comes next; without its key nothing of
    // it can be read.
    std::unique_ptr<JournalSealer> sealer;
    // A separate reader looks ahead, so the main reader moves past the next frame only when it is
    // a key frame. No edit kind is 'K', so an edit record is never taken for one.
    Reader peek(bytes.substr(static_cast<std::size_t>(contents.goodBytes)));
    std::string_view keyPayload;
    if (NextPayload(peek, keyPayload) && !keyPayload.empty() && keyPayload[0] == 'K') {
        contents.sealed = true;
        sealer = openKey ? openKey(keyPayload.substr(1)) : nullptr;
        // A sealed journal whose key does not open returns sealed but not valid, with no edits.
        if (!sealer)
            return contents;
        // This frame was already checked by the look-ahead; the main reader now steps over it.
        NextPayload(in, keyPayload);
        contents.goodBytes = static_cast<std::int64_t>(kMagic.size() + in.Position());
    }
    contents.valid = true;
    std::uint64_t number = 0;
    while (!in.AtEnd()) {
        JournalEdit edit;
        // number counts only accepted edits. It matches the numbering JournalRecord was given,
        // starting from 0.
        bool whole = NextPayload(in, payload);
        std::optional<std::string> opened;
        if (whole && sealer) {
            // A sealed journal's record without the 'E' tag, or one that fails to open, counts as
            // torn like a bad checksum.
            opened = payload.size() > 1 && payload[0] == 'E' ? sealer->Open(number, payload.substr(1)) : std::nullopt;
            whole = opened.has_value();
            if (whole)
                payload = *opened;
        }
        if (!whole || !DecodeEdit(payload, edit)) {
            // Edits before this point are kept. goodBytes still ends at the last whole record, so
            // everything after it is dropped.
            contents.tornTail = true;
            break;
        }
        contents.edits.push_back(std::move(edit));
        ++number;
        contents.goodBytes = static_cast<std::int64_t>(kMagic.size() + in.Position());
    }
    // The sealer is handed to the caller to append with. The next record's number is edits.size().
    contents.sealer = std::move(sealer);
    return contents;
}
