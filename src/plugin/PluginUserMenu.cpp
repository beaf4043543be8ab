/*
 * Builds the user menu's twelve actions, fills their captions from a user's record and, each time
 * the menu is about to show, hides the needless separators and hands out hot keys. Captions are
 * kept in FCaptions without hot keys, and the action texts are rebuilt from them on every opening,
 * so a hot key never outlives the opening it was made for.
 */
#include "plugin/PluginUserMenu.h"

#include "base/GbkText.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const std::string BlockMark = "◆";
const std::string BlockCaption = "屏蔽该玩家信息";
const QString DialogSuffix = QStringLiteral("...");

// Doubles every "&" so Qt shows it rather than taking it as a hot-key mark.
QString Escaped(QString Text) {
    return Text.replace("&", "&&");
}

// Any character outside ASCII takes two bytes in the table's code page, as Chinese characters do.
bool HasChinese(const QString& Caption) {
    return std::any_of(Caption.begin(), Caption.end(), [](QChar Each) { return Each.unicode() >= 0x80; });
}

// The item's text with its hot key: the character at At marked, or "(&K)" after a caption with Chinese
// characters (At is not used then).
QString WithHotkey(const QString& Caption, QChar Key, qsizetype At) {
    // For example, "Kick" with At 0 gives "&Kick"; a Chinese caption ending in "..." gets its
    // "(&K)" before the dots.
    if (!HasChinese(Caption)) return Escaped(Caption.left(At)) + "&" + Escaped(Caption.mid(At));
    const QString Mark = QStringLiteral("(&") + Key + ")";
    if (Caption.endsWith(DialogSuffix))
        return Escaped(Caption.chopped(DialogSuffix.size())) + Mark + DialogSuffix;
    return Escaped(Caption) + Mark;
}

// A hot key found in an item's caption: the character's place and the key.
struct THotkey {
    qsizetype At = -1;
    QChar Key;
};

// One round of handing out hot keys: the items in turn take the first free character of their captions.
struct THotkeyRound {
    // Keys left at At -1 mark the items that found no key in this round.
    std::array<THotkey, TPluginUserMenu::ItemCount> Keys{};
    // Free starts with all 36 characters and loses each key as it is taken.
    QString Free = QString::fromLatin1(TPluginUserMenu::CHotkeys.data(), TPluginUserMenu::CHotkeys.size());
    std::vector<int> Found, Missed; // items with and without a key, in the order of the round
};

THotkeyRound HotkeyRound(const std::vector<int>& Order,
                         const std::array<std::string, TPluginUserMenu::ItemCount>& Captions) {
    THotkeyRound Round;
    for (const int Index : Order) {
        const QString Caption = QString::fromStdString(Captions[Index]);
        for (qsizetype At = 0; At < Caption.size(); ++At) {
            // Only ASCII letters and digits still in Free can match; lower case is compared as
            // upper case, so "a" takes "A".
            const QChar Key = Caption[At].toUpper();
            if (Caption[At].unicode() >= 0x80 || !Round.Free.contains(Key)) continue;
            Round.Free.remove(Key);
            Round.Keys[Index] = {At, Key};
            break;
        }
        (Round.Keys[Index].At >= 0 ? Round.Found : Round.Missed).push_back(Index);
    }
    return Round;
}

} // namespace

TPluginUserMenu::TPluginUserMenu() {
    // Separators are the items whose caption is "-", that is indexes 3, 6 and 10; the block
    // caption comes from BlockCaption, so ToggleBlockMark can add and strip the mark.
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
    // Both passes run on each opening, so they see the visibility set since the last opening.
    connect(this, &QMenu::aboutToShow, this, [this] {
        RethinkLines();
        RethinkHotkeys();
    });
}

void TPluginUserMenu::SetCaption(int Index, const std::string& Caption) {
    // at() throws for an index outside 0..11.
    FCaptions.at(Index) = Caption;
    Item(Index)->setText(Escaped(QString::fromStdString(Caption)));
}

void TPluginUserMenu::Prepare(const STRU_PLUGIN_USERINFO& User, const TUserFacts& Facts) {
    const std::string Id = std::to_string(User.UserID);
    // For example, a user with id 42 and VIP level 2 gets his name, "[42]，" and "VIP(2)"; a VIP
    // level of 0 gets the ordinary-user words instead.
    SetCaption(UserNameItem,
               UserNameOf(User) + "[" + Id + "]，" +
                   (User.VipLevel != 0 ? "VIP(" + std::to_string(User.VipLevel) + ")" : "普通用户"));
    SetCaption(NickNameItem, "昵称：" + ReadGbkField(User.NickName, sizeof User.NickName));
    std::string Beans = Facts.BeanName + "：" + std::to_string(User.Beans);
    // Only the own user sees his coins beside his beans.
    if (Facts.Own) Beans += "  " + Facts.CoinName + "：" + std::to_string(User.Coins);
    SetCaption(BeansItem, Beans);
    // The line is cut at 127 bytes if the three rates run longer.
    char Rates[128];
    std::snprintf(Rates, sizeof Rates, "胜率：%.2f%%  逃跑率：%.2f%%  断线率：%.2f%%", WinRate(User),
                  EscapeRate(User), DisconnectRate(User));
    SetCaption(RatesItem, Rates);
    SetCaption(LevelItem,
               "游戏等级：" + Facts.LevelName + "  " + Facts.ScoreName + "：" + std::to_string(User.Score));
    SetCaption(SpaceItem, Facts.Own ? "进入我的空间" : "进入他(她)的空间");
    SetCaption(BlockItem, Facts.Blocked ? BlockMark + BlockCaption : BlockCaption);
    // Kick is greyed out while a game runs, and hidden for the own user or when kicking is not
    // allowed; the block item is hidden only for the own user.
    Item(KickItem)->setEnabled(!Facts.GameRunning);
    Item(KickItem)->setVisible(!Facts.Own && Facts.CanKick);
    Item(BlockItem)->setVisible(!Facts.Own);
}

bool TPluginUserMenu::ToggleBlockMark() {
    const std::string Caption = this->Caption(BlockItem);
    // The mark prefix decides the state: a caption starting with "◆" loses the mark's UTF-8 bytes
    // and the call returns false, while a plain caption gains them and the call returns true.
    const bool Blocking = !Caption.starts_with(BlockMark);
    SetCaption(BlockItem, Blocking ? BlockMark + Caption : Caption.substr(BlockMark.size()));
    return Blocking;
}

void TPluginUserMenu::RethinkLines() {
    // Every separator is hidden first, and one is shown again only when a shown item comes before
    // it and another comes after it. For example, with A, -, -, B, - only the second separator
    // shows.
    QAction* Pending = nullptr; // the last separator after the last shown item
    bool ItemShown = false;
    for (QAction* Each : actions()) {
        if (Each->isSeparator()) {
            Each->setVisible(false);
            if (ItemShown) Pending = Each;
        } else if (Each->isVisible()) {
            if (Pending) Pending->setVisible(true);
            Pending = nullptr;
            ItemShown = true;
        }
    }
}

void TPluginUserMenu::RethinkHotkeys() {
    std::vector<int> Order;
    for (int Index = 0; Index < ItemCount; ++Index) {
        // Resetting the texts drops the hot keys of the last opening before new ones are chosen.
        Item(Index)->setText(Escaped(QString::fromStdString(FCaptions[Index])));
        if (Item(Index)->isVisible() && !Item(Index)->isSeparator() && !FCaptions[Index].empty())
            Order.push_back(Index);
    }
    THotkeyRound Last = HotkeyRound(Order, FCaptions);
    THotkeyRound Best = Last;
    // There is at most one round per shown item, and each later round lets the items that missed
    // choose first. The first round with the most keys found is kept, so ties go to the earlier
    // round.
    for (std::size_t Round = 1; Round < Order.size() && !Last.Missed.empty(); ++Round) {
        // The items that found no key choose first in the next round.
        Order = Last.Missed;
        Order.insert(Order.end(), Last.Found.begin(), Last.Found.end());
        Last = HotkeyRound(Order, FCaptions);
        if (Last.Found.size() > Best.Found.size()) Best = Last;
    }
    // The loop goes from the bottom up, so leftover keys go from the end of Free (Z first when it
    // is free) to the lowest items first.
    for (int Index = ItemCount - 1; Index >= 0; --Index) {
        const QString Caption = QString::fromStdString(FCaptions[Index]);
        if (Best.Keys[Index].At >= 0) {
            Item(Index)->setText(WithHotkey(Caption, Best.Keys[Index].Key, Best.Keys[Index].At));
        } else if (Item(Index)->isVisible() && !Item(Index)->isSeparator() && HasChinese(Caption) &&
                   !Best.Free.isEmpty()) {
            // Only a Chinese caption gets a leftover key. It takes Free's last character, which is
            // then removed, so no two items share a key.
            Item(Index)->setText(WithHotkey(Caption, Best.Free.back(), -1));
            Best.Free.chop(1);
        }
    }
}
