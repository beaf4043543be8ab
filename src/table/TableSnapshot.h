// The table's snapshot: the window as it is drawn, kept as a JPEG picture at quality 100 in a folder under a
// name made of the time to the millisecond ("20250314-093005-042.Jpg"), so that snapshots taken within
// one second do not overwrite each other.
#pragma once

#include <QDateTime>

#include <string>

class QWidget;

std::string TableSnapshotName(const QDateTime& Time);
// Draws the window at its size, saves it in Folder (ending in "/") and returns the file's path. A file that
// cannot be written raises the save error (EFOpenError "Cannot create file ...").
std::string SaveTableSnapshot(QWidget& Window, const std::string& Folder, const QDateTime& Time);
