// The files of one skin pack before they are packed: root files (pictures and the layout text) and folders
// of numbered pictures, in the order they were added. Pictures stay pictures until the pack is written, so
// that the contact sheet and the table preview can show them.
#pragma once

#include "resources/PackToolDoPackSteamMgr.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

enum class TSkinFileKind { Png, Jpeg, Bmp, Text };

struct TSkinFile {
    std::string Name;
    TSkinFileKind Kind = TSkinFileKind::Png;
    QImage Picture;   // every kind but Text
    std::string Text; // Text: the bytes as stored
};

struct TSkinFolder {
    std::string Name;
    std::vector<QImage> Pictures; // stored as Name00.png, Name01.png, ...
};

class TSkinPictureSet {
public:
    void AddPng(const std::string& Name, QImage Picture);
    void AddJpeg(const std::string& Name, QImage Picture);
    // Stored as a 24-bit bitmap.
    void AddBmp(const std::string& Name, QImage Picture);
    void AddText(const std::string& Name, std::string Bytes);
    void AddFolder(const std::string& Name, std::vector<QImage> Pictures);

    const std::vector<TSkinFile>& Files() const { return FFiles; }
    const std::vector<TSkinFolder>& Folders() const { return FFolders; }
    // The root file or folder of that name; raises std::out_of_range when there is none.
    const TSkinFile& File(const std::string& Name) const;
    const TSkinFolder& Folder(const std::string& Name) const;

    // Adds every file to the writer with fixed file keys, so that the same set always packs the same.
    void AddTo(TPackToolDoPackSteamMgr& Writer) const;

    // The bytes of a picture in its file format (JPEG at quality 92).
    static std::vector<std::uint8_t> Encode(const QImage& Picture, TSkinFileKind Kind);
    // The name of picture Index of a folder: "%s%.2d.png".
    static std::string FolderFileName(const std::string& Folder, int Index);

private:
    std::vector<TSkinFile> FFiles;
    std::vector<TSkinFolder> FFolders;
};
