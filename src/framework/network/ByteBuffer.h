#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Framework {

// The bytes of one message: writes append, and reads go from the start. Integers are little-endian and
// floating-point numbers big-endian. A read past the end throws a DataError.
class ByteBuffer {
public:
    ByteBuffer() = default;
    // A negative count reaches to the end. A range that lies outside `data` throws a DataError.
    explicit ByteBuffer(std::string_view data, int index = 0, int count = -1);

    void WriteByte(std::uint8_t value);
    void WriteShort(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // After a count of 16 bits; a longer text throws std::length_error.
    void WriteString(std::string_view text);
    // After a count of 32 bits.
    void WriteBytes(std::string_view bytes);

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    std::string ReadBytes();

    // All of them, read or not.
    const std::string& ToBytes() const { return m_Bytes; }
    // Nothing is ever held back.
    void Flush() {}
    void Close() { *this = {}; }

private:
    template <class Integer>
    void WriteRaw(Integer value);
    template <class Integer>
    Integer ReadRaw();
    std::string_view Take(std::size_t count);

    std::string m_Bytes;
    std::size_t m_ReadPosition = 0;
};

} // namespace Framework
