#include "PluginUserMenu.h"

TPluginUserMenu::TPluginUserMenu() {
    static const char* const Captions[ItemCount] = {"用户名", "昵称", "游戏豆", "-", "胜率", "积分", "-",
                                                    "请他(她)离开", "成为VIP会员", "进入他(她)的空间", "-",
                                                    "屏蔽该玩家信息"};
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
