// A hash index of rows by a key made of their texts, so that "is there a
// row with this key?" is a look-up, not a pass over the rows. It holds only
// the rows' 32-bit handles (what stays with a row's texts while rows move),
// four bytes for each and a quarter more room; a row's key is hashed again
// from its texts when needed, and a hit is confirmed by the caller comparing
// the texts themselves. Rows with equal keys are each in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class RowKeyIndex {
public:
    using Handle = std::uint32_t;
    static constexpr Handle kNone = 0xFFFFFFFFu;  // never a row's handle
    // The hash of a row's key, read from its texts: for the rows that move
    // when the index grows or a row goes.
    using HashOf = std::function<std::uint64_t(Handle)>;
    explicit RowKeyIndex(HashOf hashOf) : m_hashOf(std::move(hashOf)) {}

    // Makes room for `rows` rows in all without growing.
    void Reserve(std::size_t rows);
    void Insert(std::uint64_t hash, Handle handle);
    // Takes out the row, which must be in it.
    void Remove(std::uint64_t hash, Handle handle);
    // Calls `match` for each row whose key hashes alike, until it says true.
    bool Find(std::uint64_t hash, const std::function<bool(Handle)>& match) const;
    void Clear();
    std::size_t Size() const { return m_size; }

    // The hash of a key of texts.
    static std::uint64_t HashKey(const std::string_view* texts, int count);

private:
    // The slot a hash starts at: its place in [0, slots) by its high bits.
    std::size_t Home(std::uint64_t hash) const;
    std::size_t Next(std::size_t slot) const { return slot + 1 == m_slots.size() ? 0 : slot + 1; }
    void Grow(std::size_t rows);

    HashOf m_hashOf;
    std::vector<Handle> m_slots;  // open addressing, linear probing
    std::size_t m_size = 0;
};
