/*
 * Loads the face strip once into an ARGB32 image and serves faces from it. The strip's height is
 * the side of each square face, and a face is copied out row by row from its column range.
 */
#include "hosting/PictureFaceList.h"

#include "resources/MemoryStream.h"
#include "resources/PngObject.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>

TPictureFaceList::TPictureFaceList(const std::string& Folder) {
    const std::filesystem::path File = std::filesystem::path(Folder) / FileName;
    try {
        TMemoryStream Stream;
        Stream.LoadFromFile(File.string());
        TPngObject Strip;
        Strip.LoadFromStream(Stream);
        FStrip = Strip.Image().convertToFormat(QImage::Format_ARGB32);
    } catch (const std::runtime_error&) {
        // A missing or damaged strip leaves the host without faces; the table then shows none.
    }
}

std::int32_t TPictureFaceList::Width() {
    // Faces are square, so the width is the strip height too.
    return Count() > 0 ? FStrip.height() : 0;
}

std::int32_t TPictureFaceList::Height() {
    return Count() > 0 ? FStrip.height() : 0;
}

std::int32_t TPictureFaceList::Count() {
    // For example, a 330 by 32 strip holds 10 faces and its 10 spare columns are ignored; an empty
    // image counts 0.
    return FStrip.height() > 0 ? FStrip.width() / FStrip.height() : 0;
}

bool TPictureFaceList::ReadPicture(std::int32_t Index, std::uint32_t* Pixels) {
    if (!Pixels || Index < 0 || Index >= Count()) return false;
    const int Side = FStrip.height();
    const std::size_t RowBytes = static_cast<std::size_t>(Side) * sizeof(std::uint32_t);
    // Pixels must hold Side * Side values, and row y of face n starts at pixel n * Side of strip
    // row y.
    for (int y = 0; y < Side; ++y) {
        const auto* Row = reinterpret_cast<const std::uint32_t*>(FStrip.constScanLine(y));
        std::memcpy(Pixels + static_cast<std::size_t>(y) * Side, Row + static_cast<std::size_t>(Index) * Side,
                    RowBytes);
    }
    return true;
}
