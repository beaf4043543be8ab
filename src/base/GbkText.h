// Text at the program's boundaries: UTF-8 inside, GBK (code page 936) wherever bytes leave or enter.
// Every byte count the program promises ("the first 200 bytes", a 20-byte field) is a count of GBK bytes
// and goes through these helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 to GBK; characters GBK cannot hold become '?'.
std::string Utf8ToGbk(std::string_view Utf8);
// GBK to UTF-8; bytes that are not GBK (a lone lead byte, a cut-off character) become '?'.
std::string GbkToUtf8(std::string_view Gbk);

// Number of bytes the text takes in GBK.
std::size_t GbkLength(std::string_view Utf8);
// The longest prefix of the text whose GBK form fits MaxBytes, never splitting a character.
std::string CutToGbkBytes(std::string_view Utf8, std::size_t MaxBytes);

// A fixed-size GBK field: the bytes up to the first NUL (or the whole field), as UTF-8.
std::string ReadGbkField(const std::uint8_t* Field, std::size_t Size);
// Writes the text into a fixed-size GBK field, cut to whole characters and padded with NUL bytes.
void WriteGbkField(std::string_view Utf8, std::uint8_t* Field, std::size_t Size);

// Number of UTF-16 code units of the text (the length a UTF-16 string would report).
std::size_t Utf16Length(std::string_view Utf8);
