// Packed little-endian records in and out of byte buffers. Every read is checked against the end of the
// buffer: a short buffer raises EReadError at the first missing field and nothing past the end is read.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "records are little-endian in memory");

class EReadError : public std::runtime_error {
public:
    EReadError() : std::runtime_error("数据读取错误") {}
};

class TByteReader {
public:
    TByteReader(const void* Data, std::size_t Size)
        : FData(static_cast<const std::uint8_t*>(Data)), FSize(Size) {}

    template <typename T> T Read() {
        static_assert(std::is_trivially_copyable_v<T>);
        T Value;
        ReadBytes(&Value, sizeof Value);
        return Value;
    }
    void ReadBytes(void* Out, std::size_t Count) {
        if (Count > Remaining()) throw EReadError();
        std::memcpy(Out, FData + FPos, Count);
        FPos += Count;
    }
    // A view of the next Count bytes, checked like a read.
    const std::uint8_t* Take(std::size_t Count) {
        if (Count > Remaining()) throw EReadError();
        const std::uint8_t* At = FData + FPos;
        FPos += Count;
        return At;
    }
    void Skip(std::size_t Count) { Take(Count); }

    std::size_t Position() const { return FPos; }
    std::size_t Remaining() const { return FSize - FPos; }
    std::size_t Size() const { return FSize; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

class TByteWriter {
public:
    template <typename T> TByteWriter& Write(const T& Value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return WriteBytes(&Value, sizeof Value);
    }
    TByteWriter& WriteBytes(const void* Data, std::size_t Count) {
        const auto* Bytes = static_cast<const std::uint8_t*>(Data);
        FBuffer.insert(FBuffer.end(), Bytes, Bytes + Count);
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return FBuffer; }
    std::vector<std::uint8_t> Release() { return std::move(FBuffer); }

private:
    std::vector<std::uint8_t> FBuffer;
};
