#include "mo_catalogue.h"

#include <cstdint>

namespace tirvalo::cli {
namespace {

class Reader {
public:
    Reader(const unsigned char* data, size_t size, bool bigEndian) : data_(data), size_(size), big_(bigEndian) {}
    // The 32-bit word at `at`, or false where it does not fit.
    bool Word(uint64_t at, uint32_t& word) const {
        if (at + 4 > size_) return false;
        const unsigned char* p = data_ + at;
        word = big_ ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                    : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        return true;
    }
    // The string of table entry i: its length and offset, ending in a NUL.
    const char* String(uint32_t table, uint32_t i, uint32_t& length) const {
        uint32_t offset;
        const uint64_t entry = table + uint64_t(i) * 8;
        if (!Word(entry, length) || !Word(entry + 4, offset)) return nullptr;
        if (uint64_t(offset) + length >= size_ || data_[offset + length] != 0) return nullptr;
        return reinterpret_cast<const char*>(data_ + offset);
    }

private:
    const unsigned char* data_;
    size_t size_;
    bool big_;
};

}  // namespace

MoCatalogue::MoCatalogue(const unsigned char* data, size_t size) {
    if (size < 20) return;
    const uint32_t magic =
        uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    if (magic != 0x950412de && magic != 0xde120495) return;
    const Reader r(data, size, magic == 0xde120495);
    uint32_t count, originals, translations;
    if (!r.Word(8, count) || !r.Word(12, originals) || !r.Word(16, translations)) return;
    if (originals + uint64_t(count) * 8 > size || translations + uint64_t(count) * 8 > size) return;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t englishLength, localLength;
        const char* english = r.String(originals, i, englishLength);
        const char* local = r.String(translations, i, localLength);
        if (!english || !local) continue;
        // The header (empty) and plural entries (a NUL inside) are no texts
        // the program asks for.
        if (englishLength == 0 || std::string(english).size() != englishLength) continue;
        texts_.emplace(std::string(english, englishLength), local);
    }
}

const char* MoCatalogue::Find(const char* english) const {
    const auto found = texts_.find(english);
    return found == texts_.end() ? nullptr : found->second;
}

}  // namespace tirvalo::cli
