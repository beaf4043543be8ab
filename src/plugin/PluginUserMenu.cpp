#include "plugin/PluginUserMenu.h"

#include "base/GbkText.h"

#include <cstdio>

namespace {

const std::string BlockMark = "◆";
const std::string BlockCaption = "屏蔽该玩家信息";

} // namespace

TPluginUserMenu::TPluginUserMenu() {
    static const char* const Captions[ItemCount] = {"用户名",      "昵称",
                                                    "游戏豆",      "-",
                                                    "胜率",        "积分",
                                                    "-",           "请他(她)离开",
                                                    "成为VIP会员", "进入他(她)的空间",
                                                    "-",           BlockCaption.c_str()};
    for (int Index = 0; Index < ItemCount; ++Index) {
        QAction* Action = addAction(QString());
        SetCaption(Index, Captions[Index]);
        Action->setSeparator(Captions[Index] == std::string("-"));
        connect(Action, &QAction::triggered, this, [this, Index] {
            if (OnItemClick) OnItemClick(Index);
        });
    }
}

std::string TPluginUserMenu::Caption(int Index) const {
    return Item(Index)->text().replace("&&", "&").toStdString();
}

void TPluginUserMenu::SetCaption(int Index, const std::string& Caption) {
    Item(Index)->setText(QString::fromStdString(Caption).replace("&", "&&"));
}

void TPluginUserMenu::Prepare(const STRU_PLUGIN_USERINFO& User, const TUserFacts& Facts) {
    const std::string Id = std::to_string(User.UserID);
    SetCaption(UserNameItem,
               UserNameOf(User) + "[" + Id + "]，" +
                   (User.VipLevel != 0 ? "VIP(" + std::to_string(User.VipLevel) + ")" : "普通用户"));
    SetCaption(NickNameItem, "昵称：" + ReadGbkField(User.NickName, sizeof User.NickName));
    std::string Beans = Facts.BeanName + "：" + std::to_string(User.Beans);
    if (Facts.Own) Beans += "  " + Facts.CoinName + "：" + std::to_string(User.Coins);
    SetCaption(BeansItem, Beans);
    char Rates[128];
    std::snprintf(Rates, sizeof Rates, "胜率：%.2f%%  逃跑率：%.2f%%  断线率：%.2f%%", WinRate(User),
                  EscapeRate(User), DisconnectRate(User));
    SetCaption(RatesItem, Rates);
    SetCaption(LevelItem,
               "游戏等级：" + Facts.LevelName + "  " + Facts.ScoreName + "：" + std::to_string(User.Score));
    SetCaption(SpaceItem, Facts.Own ? "进入我的空间" : "进入他(她)的空间");
    SetCaption(BlockItem, Facts.Blocked ? BlockMark + BlockCaption : BlockCaption);
    Item(KickItem)->setEnabled(!Facts.GameRunning);
    Item(KickItem)->setVisible(!Facts.Own && Facts.CanKick);
    Item(BlockSeparator)->setVisible(!Facts.Own);
    Item(BlockItem)->setVisible(!Facts.Own);
}

bool TPluginUserMenu::ToggleBlockMark() {
    const std::string Caption = this->Caption(BlockItem);
    const bool Blocking = !Caption.starts_with(BlockMark);
    SetCaption(BlockItem, Blocking ? BlockMark + Caption : Caption.substr(BlockMark.size()));
    return Blocking;
}
