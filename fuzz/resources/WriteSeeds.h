// The seed writers of write_seeds_resources, one per group of targets, and the layout texts they share.
#pragma once

#include "common/SeedFolder.h"
#include "resources/TemplatePicConfigST.h"

#include <cstddef>
#include <string>

void WritePackSeeds(TSeedFolder& Seeds);    // pack, pack_tables
void WriteIniSeeds(TSeedFolder& Seeds);     // hashed_ini, ini_profile, picture_config
void WriteXmlSeeds(TSeedFolder& Seeds);     // xml, match_tips
void WritePictureSeeds(TSeedFolder& Seeds); // pictures

// "GameImage.ini" of the layout as the skin builder stores it (GBK).
std::string LayoutFile(const TTemplatePicConfig& Layout);
// The sections of the file that begin within its first MinSize bytes.
std::string LeadingSections(const std::string& File, std::size_t MinSize);
