/*
 * Grabs a widget's current drawing, encodes it as JPEG at the highest quality and writes it under
 * a time-stamped name in the given folder.
 */
#include "table/TableSnapshot.h"

#include "resources/JPEGImage.h"
#include "resources/MemoryStream.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace {

constexpr int CSnapshotQuality = 100;

} // namespace

std::string TableSnapshotName(const QDateTime& Time) {
    return Time.toString("yyyyMMdd-hhmmss-zzz").toStdString() + ".Jpg";
}

std::string SaveTableSnapshot(QWidget& Window, const std::string& Folder, const QDateTime& Time) {
    const std::vector<std::uint8_t> Jpeg = TJPEGImage::Encode(Window.grab().toImage(), CSnapshotQuality);
    // Folder is prefixed unchanged, so without a trailing "/" the name is glued onto the folder's
    // last part.
    const std::string Path = Folder + TableSnapshotName(Time);
    TMemoryStream(Jpeg.data(), Jpeg.size()).SaveToFile(Path);
    return Path;
}
