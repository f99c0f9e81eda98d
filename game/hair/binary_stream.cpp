/*
 * Reads and writes bytes, floats and length-prefixed strings in one byte order, whatever the
 * machine's own. Each read asks Take for its bytes before it moves position_, and the first
 * failure sticks, so a caller may read a whole record and test failed() once.
 */
#include "game/hair/binary_stream.h"

#include <bit>
#include <cstring>

namespace salon {

bool BinaryReader::Take(std::size_t count) {
    if (failed_ || data_.size() - position_ < count || position_ > data_.size()) {
        failed_ = true;
        return false;
    }
    return true;
}

std::uint8_t BinaryReader::ReadByte() {
    if (!Take(1)) return 0;
    return data_[position_++];
}

float BinaryReader::ReadSingle() {
    if (!Take(4)) return 0.0f;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(data_[position_ + i]) << (8 * i);
    position_ += 4;
    return std::bit_cast<float>(bits);
}

std::string BinaryReader::ReadString() {
    std::uint32_t length = 0;
    for (int group = 0; group < 5; ++group) {
        std::uint8_t b = ReadByte();
        // A failed read returns 0, which would pass for the last group of a length, so failure is
        // tested first.
        if (failed_) return {};
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) break;
        if (group == 4) {  // a sixth group cannot be a valid length
            failed_ = true;
            return {};
        }
    }
    if (!Take(length)) return {};
    std::string s(reinterpret_cast<const char*>(data_.data() + position_), length);
    position_ += length;
    return s;
}

void BinaryWriter::WriteSingle(float value) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

void BinaryWriter::WriteString(const std::string& value) {
    std::uint32_t length = static_cast<std::uint32_t>(value.size());
    // Runs at least once, so an empty string still gets its length byte, 0. A length of 300
    // becomes 0xAC, 0x02: the low seven bits are 0x2C, 0x80 marks that more follows, and 300 >> 7
    // is 2.
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        bytes_.push_back(b);
    } while (length);
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

}  // namespace salon
