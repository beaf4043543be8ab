// The host's face pictures, taken from the strip the skin builder draws ("FaceList.png"): square faces
// side by side, face n at x = n * height. The strip's height gives the face size and its width the number
// of faces (a last, partial face is left out).
#pragma once

#include "Pellimor_C.h"

#include <QImage>

#include <cstdint>
#include <string>

class TPictureFaceList final : public IFaceImageList {
public:
    static constexpr const char* FileName = "FaceList.png";

    // No faces.
    TPictureFaceList() = default;
    // The strip in the folder; no faces when the file is missing or is not a PNG picture.
    explicit TPictureFaceList(const std::string& Folder);

    std::int32_t Width() override;
    std::int32_t Height() override;
    std::int32_t Count() override;
    bool ReadPicture(std::int32_t Index, std::uint32_t* Pixels) override;

private:
    QImage FStrip; // Format_ARGB32: each pixel one 0xAARRGGBB value, as the module reads them
};
