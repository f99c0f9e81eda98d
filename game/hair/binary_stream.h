#pragma once
// Little-endian reader and writer for the haircut preset format. The reader never reads past
// its data: a short read sets `failed` and returns zeros, so a caller can refuse the record.
#include <cstdint>
#include <string>
#include <vector>

namespace salon {

class BinaryReader {
  public:
    explicit BinaryReader(const std::vector<unsigned char>& data) : data_(data) {}

    bool atEnd() const { return position_ >= data_.size(); }
    bool failed() const { return failed_; }
    std::size_t position() const { return position_; }

    std::uint8_t ReadByte();
    float ReadSingle();
    /// Length in 7-bit groups (least significant first), then that many UTF-8 bytes.
    std::string ReadString();

  private:
    bool Take(std::size_t count);
    const std::vector<unsigned char>& data_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

class BinaryWriter {
  public:
    void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
    void WriteSingle(float value);
    void WriteString(const std::string& value);
    const std::vector<unsigned char>& bytes() const { return bytes_; }

  private:
    std::vector<unsigned char> bytes_;
};

}  // namespace salon
