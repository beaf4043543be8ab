/*
 * Holds a picture as a BGR888 image and keeps that format. Every assignment and load converts to
 * it, and the pixel loops step three bytes per pixel on that basis. Every change of size or pixels
 * goes through Changed, which calls OnChange when it is set. Brightness builds a 256-entry table
 * applied to the chosen channels; MakeGray works in place.
 */
#include "resources/CorvinBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <stdexcept>
#include <string>

void TCorvinBitmap::Changed() {
    if (OnChange) OnChange();
}

void TCorvinBitmap::SetSize(int Width, int Height) {
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    if (Width == this->Width() && Height == this->Height()) return;
    // A zero side gives a null image, so Empty and Valid then report no pixels.
    FImage = Width > 0 && Height > 0 ? QImage(Width, Height, QImage::Format_BGR888) : QImage();
    Changed();
}

void TCorvinBitmap::Assign(const TCorvinBitmap& Source) {
    // Self-assignment returns early and raises no OnChange.
    if (&Source == this) return;
    FImage = Source.FImage;
    Changed();
}

void TCorvinBitmap::Assign(const QImage& Source) {
    FImage = Source.isNull() ? QImage() : Source.convertToFormat(QImage::Format_BGR888);
    Changed();
}

QImage TCorvinBitmap::AssignTo() const {
    return FImage.isNull() ? QImage() : FImage.convertToFormat(QImage::Format_RGB32);
}

void TCorvinBitmap::Draw(QPainter& Canvas, const QRect& Rect) const {
    if (FImage.isNull()) return;
    Canvas.drawImage(Rect.topLeft(), FImage, QRect(0, 0, Rect.width(), Rect.height()));
}

void TCorvinBitmap::LoadFromStream(TMemoryStream& Stream) {
    const std::size_t Start = std::min(Stream.Position(), Stream.Size());
    // fromRawData does not copy, so Bytes reads the stream's memory directly; the start is clamped
    // so that a position past the end reads nothing.
    QByteArray Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Stream.Memory() + Start),
                                               static_cast<qsizetype>(Stream.Size() - Start));
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer, "BMP");
    const QSize Claimed = Reader.size(); // from the header alone
    // The check comes before read, so a huge header is refused before the decoder allocates; an
    // unreadable header gives size -1 x -1, passes, and fails in read.
    if (Claimed.width() > CMaxSide || Claimed.height() > CMaxSide ||
        std::int64_t{Claimed.width()} * Claimed.height() > CMaxPixels)
        throw std::runtime_error("Invalid bitmap image: " + std::to_string(Claimed.width()) + " x " +
                                 std::to_string(Claimed.height()) + " pixels is too large");
    QImage Decoded;
    if (!Reader.read(&Decoded)) throw std::runtime_error("Invalid bitmap image");
    // On success the rest of the stream counts as used, whatever the BMP's own length; on failure
    // the position stays.
    Stream.SetPosition(Stream.Size());
    Assign(Decoded);
}

void TCorvinBitmap::SaveToStream(TMemoryStream& Stream) const {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!FImage.save(&Buffer, "BMP")) throw std::runtime_error("Cannot write bitmap image");
    Stream.Write(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}

// Only the three colour bytes of each pixel are touched; the padding at a row's end is never read.
void TCorvinBitmap::ApplyTable(const std::uint8_t (&Table)[256], int Channels) {
    // Byte order in a pixel: blue, green, red.
    const bool Selected[3] = {(Channels & CBlue) != 0, (Channels & CGreen) != 0, (Channels & CRed) != 0};
    for (int Row = 0; Row < Height(); ++Row) {
        std::uint8_t* Pixel = ScanLine(Row);
        for (int Column = 0; Column < Width(); ++Column, Pixel += 3)
            for (int Byte = 0; Byte < 3; ++Byte)
                if (Selected[Byte]) Pixel[Byte] = Table[Pixel[Byte]];
    }
    Changed();
}

void TCorvinBitmap::AdjustBrightness(int Amount, int Channels) {
    if (Empty() || (Channels & CAllChannels) == 0) return;
    // The cast keeps only the low byte: 200 becomes -56, 300 becomes 44.
    const int Clamped = std::clamp<int>(static_cast<std::int8_t>(Amount), -100, 100);
    // 2.56 x amount rounded to the nearest integer (never a tie for whole amounts).
    const int Shift = Clamped >= 0 ? (256 * Clamped + 50) / 100 : -((-256 * Clamped + 50) / 100);
    std::uint8_t Table[256];
    for (int Value = 0; Value < 256; ++Value) {
        // Positive shifts move each value that share of the way to 255, negative ones to 0. Amount
        // 50 gives shift 128, so 100 maps to 100 + 128 x 155 / 256 = 177; amount -50 maps 100 to
        // 100 - 100 x 128 / 256 = 50.
        const int Mapped = Shift >= 1 ? Value + Shift * (255 - Value) / 256 : Value - Value * -Shift / 256;
        Table[Value] = static_cast<std::uint8_t>(std::clamp(Mapped, 0, 255));
    }
    ApplyTable(Table, Channels);
}

void TCorvinBitmap::MakeGray(int Channels) {
    if (Empty()) return;
    const bool Selected[3] = {(Channels & CBlue) != 0, (Channels & CGreen) != 0, (Channels & CRed) != 0};
    for (int Row = 0; Row < Height(); ++Row) {
        std::uint8_t* Pixel = ScanLine(Row);
        for (int Column = 0; Column < Width(); ++Column, Pixel += 3) {
            // Dividing before adding keeps the sum at most 85 x 3 = 255, within a byte; white
            // stays 255 and 2, 2, 2 becomes 0.
            const auto Gray = static_cast<std::uint8_t>(Pixel[0] / 3 + Pixel[1] / 3 + Pixel[2] / 3);
            for (int Byte = 0; Byte < 3; ++Byte)
                if (Selected[Byte]) Pixel[Byte] = Gray;
        }
    }
    Changed();
}
