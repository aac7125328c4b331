#include "platform/ui/RowKeyIndex.h"

#include <cstring>

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    const Wide product = static_cast<Wide>(a ^ kMul) * (b ^ 0xD6E8FEB86659FD93ull);
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// Slots in use at most, as a share of all: probes stay short.
constexpr std::size_t kFullNumerator = 4;
constexpr std::size_t kFullDenominator = 5;

}  // namespace

std::uint64_t RowKeyIndex::HashKey(const std::string_view* texts, int count)
{
    std::uint64_t hash = 0x243F6A8885A308D3ull;
    for (int i = 0; i < count; ++i) {
        const std::string_view text = texts[i];
        hash = Mix(hash, text.size());
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, 8);
            hash = Mix(hash, word);
        }
        if (at < text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, text.size() - at);
            hash = Mix(hash, word);
        }
    }
    return Mix(hash, kMul);
}

std::size_t RowKeyIndex::Home(std::uint64_t hash) const
{
    return static_cast<std::size_t>((static_cast<Wide>(hash) * m_slots.size()) >> 64);
}

void RowKeyIndex::Reserve(std::size_t rows)
{
    if (rows * kFullDenominator > m_slots.size() * kFullNumerator)
        Grow(rows);
}

void RowKeyIndex::Grow(std::size_t rows)
{
    // A quarter more room than the rows need, at least.
    std::vector<Handle> old(std::max<std::size_t>(16, rows + rows / 4 + 1), kNone);
    old.swap(m_slots);
    for (const Handle handle : old) {
        if (handle == kNone)
            continue;
        std::size_t slot = Home(m_hashOf(handle));
        while (m_slots[slot] != kNone)
            slot = Next(slot);
        m_slots[slot] = handle;
    }
}

void RowKeyIndex::Insert(std::uint64_t hash, Handle handle)
{
    if ((m_size + 1) * kFullDenominator > m_slots.size() * kFullNumerator)
        Grow((m_size + 1) * 3 / 2);
    std::size_t slot = Home(hash);
    while (m_slots[slot] != kNone)
        slot = Next(slot);
    m_slots[slot] = handle;
    ++m_size;
}

void RowKeyIndex::Remove(std::uint64_t hash, Handle handle)
{
    if (m_slots.empty())
        return;
    std::size_t hole = Home(hash);
    while (m_slots[hole] != handle) {
        if (m_slots[hole] == kNone)
            return;  // not in it
        hole = Next(hole);
    }
    --m_size;
    // Rows after the hole move up into it when their home lies at or
    // before it (cyclically), so that every row stays reachable.
    for (std::size_t slot = Next(hole);; slot = Next(slot)) {
        const Handle moving = m_slots[slot];
        if (moving == kNone)
            break;
        const std::size_t home = Home(m_hashOf(moving));
        const bool reachable = hole <= slot ? (home <= hole || home > slot) : (home <= hole && home > slot);
        if (reachable) {
            m_slots[hole] = moving;
            hole = slot;
        }
    }
    m_slots[hole] = kNone;
}

bool RowKeyIndex::Find(std::uint64_t hash, const std::function<bool(Handle)>& match) const
{
    if (m_slots.empty())
        return false;
    for (std::size_t slot = Home(hash); m_slots[slot] != kNone; slot = Next(slot)) {
        if (match(m_slots[slot]))
            return true;
    }
    return false;
}

void RowKeyIndex::Clear()
{
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_size = 0;
}
