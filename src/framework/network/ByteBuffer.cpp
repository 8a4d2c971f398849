#include "framework/network/ByteBuffer.h"

#include "engine/core/text/Json.h"
#include "framework/network/Converter.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace Framework {

using Converter::GetBigEndian;
using Converter::GetLittleEndian;

namespace {

template <class Count>
Count CountOf(std::string_view bytes)
{
    if (!std::in_range<Count>(bytes.size()))
        throw std::length_error(std::to_string(bytes.size()) + " bytes are too many for one field of a message");
    return static_cast<Count>(bytes.size());
}

} // namespace

ByteBuffer::ByteBuffer(std::string_view data, int index, int count)
{
    if (index < 0 || index > std::ssize(data) || count > std::ssize(data) - index)
        throw Engine::DataError("The range of a byte buffer lies outside its data");
    m_Bytes = data.substr(index, count < 0 ? data.npos : count);
}

template <class Integer>
void ByteBuffer::WriteRaw(Integer value)
{
    const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    m_Bytes.append(bytes.data(), bytes.size());
}

template <class Integer>
Integer ByteBuffer::ReadRaw()
{
    Integer value;
    const std::string_view bytes = Take(sizeof value);
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

std::string_view ByteBuffer::Take(std::size_t count)
{
    if (count > m_Bytes.size() - m_ReadPosition)
        throw Engine::DataError("A field runs past the end of its message");
    return std::string_view(m_Bytes).substr(std::exchange(m_ReadPosition, m_ReadPosition + count), count);
}

void ByteBuffer::WriteByte(std::uint8_t value)
{
    WriteRaw(value);
}

void ByteBuffer::WriteShort(std::uint16_t value)
{
    WriteRaw(GetLittleEndian(value));
}

void ByteBuffer::WriteInt(std::int32_t value)
{
    WriteRaw(GetLittleEndian(value));
}

void ByteBuffer::WriteLong(std::int64_t value)
{
    WriteRaw(GetLittleEndian(value));
}

void ByteBuffer::WriteFloat(float value)
{
    WriteRaw(GetBigEndian(std::bit_cast<std::uint32_t>(value)));
}

void ByteBuffer::WriteDouble(double value)
{
    WriteRaw(GetBigEndian(std::bit_cast<std::uint64_t>(value)));
}

void ByteBuffer::WriteString(std::string_view text)
{
    WriteShort(CountOf<std::uint16_t>(text));
    m_Bytes += text;
}

void ByteBuffer::WriteBytes(std::string_view bytes)
{
    WriteInt(CountOf<std::int32_t>(bytes));
    m_Bytes += bytes;
}

std::uint8_t ByteBuffer::ReadByte()
{
    return ReadRaw<std::uint8_t>();
}

std::uint16_t ByteBuffer::ReadShort()
{
    return GetLittleEndian(ReadRaw<std::uint16_t>());
}

std::int32_t ByteBuffer::ReadInt()
{
    return GetLittleEndian(ReadRaw<std::int32_t>());
}

std::int64_t ByteBuffer::ReadLong()
{
    return GetLittleEndian(ReadRaw<std::int64_t>());
}

float ByteBuffer::ReadFloat()
{
    return std::bit_cast<float>(GetBigEndian(ReadRaw<std::uint32_t>()));
}

double ByteBuffer::ReadDouble()
{
    return std::bit_cast<double>(GetBigEndian(ReadRaw<std::uint64_t>()));
}

std::string ByteBuffer::ReadString()
{
    return std::string(Take(ReadShort()));
}

std::string ByteBuffer::ReadBytes()
{
    // A negative count becomes one that no message can hold.
    return std::string(Take(static_cast<std::size_t>(ReadInt())));
}

} // namespace Framework
