// The picture layout of the default skin: every place, size, colour, caption and animation timing of
// "GameImage.ini", for a 1024 x 734 table whose game area covers the whole window.
//
// The table, by view position (0 the local player at the bottom, 1 the next seat on the right, 2 the seat
// after it on the left): each seat has a box with face, name, beans, game number and ranking; the local
// hand lies along the bottom edge with the decision buttons above it, the other two hands stand upright
// beside their boxes and their played cards lie towards the middle; the three bottom cards sit in a tray
// at the top centre between the base score and the multiple; the clock stands in the middle with an arrow
// towards the seat whose turn it is. Title-bar buttons and the logo sit on the frame's title bar; the user
// list, history and top list buttons on the felt's top corners, the chat button and the trustee, sort and
// last-turn buttons in the bottom right corner.
#pragma once

#include "resources/TemplatePicConfigST.h"
#include "skin-builder/SkinScheme.h"

#include <functional>
#include <string>

class TSkinLayout {
public:
    static TTemplatePicConfig Make(const TSkinScheme& Scheme);

    // A frame list ("0:12,1:14") of the frames whose value differs from Default.
    static std::string FrameList(int Count, const std::function<int(int)>& Value, int Default);
};
