// The six buttons of the table's title bar: change skin, settings, snapshot, feedback, minimise and close.
// They are picture buttons on the game client, hidden until the skin dresses them with their pictures,
// places and tooltips ("ButtonChangeSkin" ... "ButtonClose"); a click reports which button it was.
#pragma once

#include "controls/PluginPictureButton.h"
#include "controls/PluginPictureButtonSkin.h"

#include <array>
#include <cstddef>
#include <functional>

class TTemplateImageResMgr;
struct TTemplatePicConfig;

enum class TTitleButton { ChangeSkin, Setting, SnapShot, FeedBack, Min, Close };

class TTableTitleButtons {
public:
    static constexpr int CCount = 6;

    // The buttons are children of Parent and go with it.
    explicit TTableTitleButtons(QWidget& Parent);
    TTableTitleButtons(const TTableTitleButtons&) = delete;
    TTableTitleButtons& operator=(const TTableTitleButtons&) = delete;

    // Pictures, places and tooltips from the skin; then the buttons show.
    void Dress(const TTemplateImageResMgr& Images, const TTemplatePicConfig& Layout);

    TPluginPictureButton& Button(TTitleButton Which) const { return *FButtons[Index(Which)]; }
    std::function<void(TTitleButton Which)> OnClick;

private:
    static std::size_t Index(TTitleButton Which) { return static_cast<std::size_t>(Which); }

    std::array<TPluginPictureButton*, CCount> FButtons{};
    std::array<TPluginPictureButtonSkin, CCount> FSkins;
};
