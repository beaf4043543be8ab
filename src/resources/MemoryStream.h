// A growable block of bytes with a read/write position: what the resource pack hands out for one file and
// what the INI store, the PNG decoder and the XML reader read from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// The file could not be opened or read.
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TMemoryStream {
public:
    TMemoryStream() = default;
    TMemoryStream(const void* Data, std::size_t Size);

    // Replaces the contents with the whole file (one read into one block); position 0.
    void LoadFromFile(const std::string& FileName);
    // Writes the whole contents to the file, replacing it.
    void SaveToFile(const std::string& FileName) const;

    std::size_t Size() const { return FSize; }
    std::size_t Position() const { return FPosition; }
    // Positions beyond the end are allowed; reads there return nothing.
    void SetPosition(std::size_t Position) { FPosition = Position; }
    // Grows with uninitialised bytes or shrinks; size 0 releases the block.
    void SetSize(std::size_t Size);
    void Clear() { SetSize(0); }

    // Copies up to Count bytes from the position on and advances; returns the number copied.
    std::size_t Read(void* Buffer, std::size_t Count);
    // Copies exactly Count bytes or raises EReadError without moving.
    void ReadBuffer(void* Buffer, std::size_t Count);
    // Writes at the position, growing the stream as needed, and advances.
    void Write(const void* Buffer, std::size_t Count);

    std::uint8_t* Memory() { return FData.get(); }
    const std::uint8_t* Memory() const { return FData.get(); }
    std::string_view View() const { return {reinterpret_cast<const char*>(FData.get()), FSize}; }

private:
    struct TBlockFree {
        void operator()(std::uint8_t* Block) const;
    };
    void Reserve(std::size_t Capacity);

    std::unique_ptr<std::uint8_t, TBlockFree> FData;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
    std::size_t FPosition = 0;
};
