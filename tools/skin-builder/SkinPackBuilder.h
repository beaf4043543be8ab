// Draws every picture of one skin pack and lays them out as the table's loading steps read them: the
// layout text "GameImage.ini" first, then the root pictures and the folders of numbered pictures.
#pragma once

#include "resources/TemplatePicConfigST.h"
#include "skin-builder/SkinPictureSet.h"
#include "skin-builder/SkinScheme.h"

#include <string>

class TSkinPackBuilder {
public:
    explicit TSkinPackBuilder(const TSkinScheme& Scheme);

    const TTemplatePicConfig& Layout() const { return FLayout; }
    // Every file of the pack.
    TSkinPictureSet Build() const;
    // Writes the pack with the scheme's fixed pack key and creation time.
    void WritePack(const TSkinPictureSet& Set, const std::string& FileName) const;

private:
    const TSkinScheme& FScheme;
    TTemplatePicConfig FLayout;
};
