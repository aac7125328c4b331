// The header that starts every encrypted file (the diary and its copies, a
// journal's key header). Its first 12 bytes keep their meaning in every
// format version, so that any version can tell a damaged header from one of
// a version it does not know. Numbers are little-endian.
//
//   magic (8 bytes)  format version (2)  header length L (2, up to the checksum)
//   version 1: KDF id (1: Argon2id 1.3)  passes (8)  memory (8)  KDF salt (16)
//              salt (16)  check (16)  the kind's own fields
//   checksum (16): unkeyed BLAKE2b of the L bytes before it
//
// The checksum only tells damage (a flipped byte says "damaged", not "wrong
// passphrase"); authenticity comes from the check (a keyed BLAKE2b of the
// master key, showing whether a passphrase is right) and from the header
// being sealed along with the data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "diary/crypto/MasterKey.h"
#include "diary/crypto/OpenStatus.h"

constexpr int kSealFormatVersion = 1;

struct KeyedHeader {
    KdfSettings kdf;
    Bytes16 salt{};   // of this file: its own key is made from it
    Bytes16 check{};  // MasterKey's Tag with the kind's purpose and the salt
    std::string own;  // the kind's own fields
};

// The fixed part (magic, version, length) and the whole header of a kind
// with `ownSize` bytes of its own fields.
constexpr std::size_t kHeaderPrefixSize = 12;
constexpr std::size_t KeyedHeaderSize(std::size_t ownSize) { return kHeaderPrefixSize + 1 + 8 + 8 + 16 + 16 + 16 + ownSize + 16; }

std::string WriteKeyedHeader(std::string_view magic, const KeyedHeader& header);

struct ParsedHeader {
    // Opened: `header` holds the fields and `size` the header's bytes.
    // NotEncrypted: `bytes` do not start with `magic`. Damaged: `problem`.
    // OtherVersion: `version` (and `problem` when a header of this version
    // asks for a key derivation cost beyond this build's).
    OpenStatus status = OpenStatus::Damaged;
    bool needMore = false;  // `bytes` are a header's start: it may still be read whole
    std::size_t need = 0;   // then: the bytes it needs so far
    int version = 0;
    std::size_t size = 0;
    KeyedHeader header;
    std::string problem;
};
ParsedHeader ParseKeyedHeader(std::string_view bytes, std::string_view magic, std::size_t ownSize);
