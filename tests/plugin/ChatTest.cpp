// Chat lines: the player's own lines and actions, the lines of others with their sounds, blocking and
// shouts; and the rules of broadcasts, with a clock the test moves.
#include "base/GbkText.h"
#include "plugin/PluginUserMenu.h"
#include "plugin/ShareFixture.h"

namespace {

using F = TPluginFrameWriter;

constexpr std::int64_t Zhang = 30001;

// SetUp writes an action template whose %1 and %2 become the own and the target nickname, and
// sounds keyed by the typed text. It starts the hub under OwnNickName, seats Zhang, then empties
// the log, the frames and the sound commands so each test sees only its own calls.
class Chat : public TShareFixture {
protected:
    void SetUp() override {
        WriteOptions("[Action]\n&微笑=%1对%2微笑\n[ActionSound]\n&微笑 <30001>=smile.wav\n&跳舞=dance.wav\n");
        AddSound("smile.wav");
        AddSound("dance.wav");
        AddSound("Public_Information.wav");
        Start(OwnNickName());
        EnterUsers({User(Zhang, 1, 1, "张三")});
        TakeLog();
        TakeFrames();
        Sounds->Commands.clear();
    }
    // Virtual so a derived fixture can start the hub under another nickname; SetUp runs after
    // construction, so the override is the one used.
    virtual std::string OwnNickName() const { return "自己"; }
    // The text of the one table frame sent, with its sub type.
    std::pair<int, std::string> SentText() {
        const auto Frames = TakeFrames();
        EXPECT_EQ(Frames.size(), 1u);
        // A missing frame or one shorter than its 10-byte header returns {-1, ""}, so the
        // comparison fails instead of reading past the data; byte 9 is the sub type and the bytes
        // after it are GBK text.
        if (Frames.size() != 1 || Frames[0].Data.size() < 10) return {-1, ""};
        const auto& Data = Frames[0].Data;
        return {Data[9], GbkToUtf8(std::string(Data.begin() + 10, Data.end()))};
    }
    // True when any recorded sound command contains the file name as a substring.
    bool Played(const std::string& Name) {
        for (const std::string& Command : Sounds->Commands)
            if (Command.find(Name) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Chat, ActionIsSentRenderedWithTheTypedTextAfterIt) {
    std::vector<std::string> OwnLines;
    Share.OnChatText = [&](TCustomPluginShare*, std::int64_t From, const std::string& Text) {
        OwnLines.push_back(std::to_string(From) + " " + Text);
    };
    Share.SendChat("&微笑 <30001>");
    // The frame and the OnChatText callback carry the rendered action, the name in brackets and
    // then the typed text, while the client and chat calls get the line only up to "(自己)".
    const std::string Sent = "\x07自己对张三微笑(自己)&微笑 <30001>";
    EXPECT_EQ(SentText(), std::pair(67, Sent));
    EXPECT_EQ(OwnLines, std::vector<std::string>{"20001 " + Sent});
    EXPECT_EQ(TakeLog(), (TCallLog{"client.OnChatText 20001 \x07自己对张三微笑(自己)",
                                   "chat.AddLine 20001 \x07自己对张三微笑(自己)"}));
    EXPECT_TRUE(Played("smile.wav")) << "the sound listed under the typed text";
    EXPECT_FALSE(Played("Public_Information.wav")) << "the own line is not another user's";
}

TEST_F(Chat, ActionTargetsEveryoneOrAnUnknownUser) {
    Share.SendChat("&微笑");
    EXPECT_EQ(SentText().second, "\x07自己对大家微笑(自己)&微笑");
    // "&微笑" alone renders %2 as 大家; "&微笑 99999" leaves %2 empty, and the typed text is still
    // appended.
    Share.SendChat("&微笑 99999");
    EXPECT_EQ(SentText().second, "\x07自己对微笑(自己)&微笑 99999");
}

class ChatOfANicknameWithPercentTwo : public Chat {
protected:
    std::string OwnNickName() const override { return "a%2b"; }
};

TEST_F(ChatOfANicknameWithPercentTwo, KeepsItInTheRenderedAction) {
    // a%2b fills %1, and the %2 inside it stays literal instead of being replaced by the target.
    Share.SendChat("&微笑 <30001>");
    EXPECT_EQ(SentText().second, "\x07"
                                 "a%2b对张三微笑(a%2b)&微笑 <30001>");
}

TEST_F(Chat, TextWithoutTemplateIsSentAsTypedAndCutTo200Bytes) {
    Share.SendChat("&跳舞");
    EXPECT_EQ(SentText().second, "&跳舞");
    EXPECT_TRUE(Played("dance.wav")) << "the typed tail names the sound";
    // 150 'a', 60 'b' and a character: the first 200 bytes are 150 'a' and 50 'b', and the rest is
    // dropped; empty input below sends no frame.
    Share.SendChat(std::string(150, 'a') + std::string(60, 'b') + "中");
    EXPECT_EQ(SentText().second, std::string(150, 'a') + std::string(50, 'b'));
    Share.SendChat("");
    EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(Chat, LinesOfOthersPassTheHostFilterAndPlayTheInformationSound) {
    // The filter wraps texts in brackets and gives "" for 脏话; both texts reach it, but only the
    // non-empty result is shown.
    Host->Filter = [](const std::string& Text) { return Text == "脏话" ? std::string() : "[" + Text + "]"; };
    Command(F::TableText(Zhang, TPluginFrame::Chat, "你好"));
    Command(F::TableText(Zhang, TPluginFrame::Chat, "脏话"));
    EXPECT_EQ(TakeLog(), (TCallLog{"client.OnChatText 30001 [你好]", "chat.AddLine 30001 [你好]"}));
    EXPECT_EQ(Host->FilteredTexts, (std::vector<std::string>{"你好", "脏话"}));
    EXPECT_TRUE(Played("Public_Information.wav"));
}

// 205, 405 and 5 share one block slot that holds a single id: blocking 205 hides only 205,
// blocking 5 replaces it so 205 shows again, and triggering the item again for 5 unblocks.
TEST_F(Chat, BlockingWorksBySlotOfTheUserId) {
    EnterUsers({User(205, 0, 0, "甲"), User(405, 0, 0, "乙"), User(5, 0, 0, "丙")});
    TakeLog();
    const auto Block = [&](std::int64_t UserID) {
        Share.ShowUserMenu(UserID);
        Share.UserMenu()->Item(TPluginUserMenu::BlockItem)->trigger();
    };
    const auto Shown = [&](std::int64_t Sender) {
        TakeLog();
        Command(F::TableText(Sender, TPluginFrame::Chat, "话"));
        return !TakeLog().empty();
    };
    Block(205);
    EXPECT_EQ(TakeLog(), TCallLog{"chat.AddLine 8 您已屏蔽玩家\"甲\"的信息"});
    // While the user the menu was shown for is blocked, the block item's caption carries the ◆
    // mark.
    EXPECT_EQ(Share.UserMenu()->Caption(TPluginUserMenu::BlockItem), "◆屏蔽该玩家信息");
    EXPECT_FALSE(Shown(205));
    EXPECT_TRUE(Shown(405)) << "another user of the same slot";
    Block(5);
    EXPECT_TRUE(Shown(205)) << "user 5 took the slot of user 205";
    EXPECT_FALSE(Shown(5));
    Share.ShowUserMenu(5);
    EXPECT_EQ(Share.UserMenu()->Caption(TPluginUserMenu::BlockItem), "◆屏蔽该玩家信息");
    Share.UserMenu()->Item(TPluginUserMenu::BlockItem)->trigger();
    EXPECT_EQ(TakeLog(), TCallLog{"chat.AddLine 8 您已恢复显示玩家\"丙\"的信息"});
    EXPECT_TRUE(Shown(5));
}

TEST_F(Chat, NegativeSenderIdsHaveASlotToo) {
    // Nothing is blocked in the slot of -5, and a chat from -5 gives the usual two calls.
    EXPECT_EQ(Share.BlockedSender(-5), 0);
    Command(F::TableText(-5, TPluginFrame::Chat, "话"));
    EXPECT_EQ(TakeLog().size(), 2u);
}

TEST_F(Chat, OwnShoutsAreShownEvenWhenShoutsAreOff) {
    // With NeedShout=0 loaded, Zhang's shout is dropped while the own shout is still shown.
    WriteOptions("[Option]\nNeedShout=0\n");
    Share.LoadOptions();
    TakeLog();
    Command(F::TableText(Zhang, TPluginFrame::Shout, "[张三]:喂"));
    Command(F::TableText(OwnID, TPluginFrame::Shout, "[自己]:喂"));
    EXPECT_EQ(TakeLog(), (TCallLog{"client.OnChatText 10 [自己]:喂", "chat.AddLine 10 [自己]:喂"}));
}

// The number before the first @ picks the category, with + or - accepted and the rest kept whole;
// 0, no @, a non-number, an empty number and 2^32 + 1 give no calls.
TEST_F(Chat, ColouredTextGoesToTheCategoryItsNumberNames) {
    struct TCase {
        const char* Text;
        TCallLog Expected;
    } Cases[] = {
        {"12@红色文字", {"client.OnSystemText 红色文字", "chat.AddLine 12 红色文字"}},
        {"30001@大号", {"client.OnSystemText 大号", "chat.AddLine 30001 大号"}},
        {"-3@负数", {"client.OnSystemText 负数", "chat.AddLine -3 负数"}},
        {"+7@a@b", {"client.OnSystemText a@b", "chat.AddLine 7 a@b"}},
        {"7@", {"client.OnSystemText ", "chat.AddLine 7 "}},
        {"0@零", {}},
        {"12文字", {}},
        {"x@文字", {}},
        {"@文字", {}},
        {"4294967297@太大", {}},
    };
    for (const TCase& Case : Cases) {
        Command(F::TableText(0, TPluginFrame::ColorText, Case.Text));
        EXPECT_EQ(TakeLog(), Case.Expected) << Case.Text;
    }
}

class Broadcast : public Chat {
protected:
    // The one system line shown since the last call, or "".
    std::string Refusal() {
        // Keeps the last line of category 7; substr(15) drops the 15 characters of "chat.AddLine 7
        // ".
        std::string Line;
        for (const std::string& Call : TakeLog())
            if (Call.starts_with("chat.AddLine 7 ")) Line = Call.substr(15);
        return Line;
    }
    // Count copies of 播, so the limits below count characters, not bytes.
    static std::string Chinese(std::size_t Count) {
        std::string Text;
        for (std::size_t I = 0; I < Count; ++I)
            Text += "播";
        return Text;
    }
};

TEST_F(Broadcast, EightyCharactersPassEightyOneDoNot) {
    // The start counts as the last broadcast, so the clock is first moved past the 4000 ms
    // interval.
    Now += 5000;
    EXPECT_EQ(Share.SendBroadcast(Chinese(81)), 1);
    EXPECT_EQ(Refusal(), "广播信息不能超过80个字符！");
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_EQ(Share.SendBroadcast(Chinese(80)), 0);
    // An accepted broadcast is sent as sub type 66, prefixed with the own name in brackets.
    EXPECT_EQ(SentText(), std::pair(66, "[自己]:" + Chinese(80)));
}

TEST_F(Broadcast, IntervalIsMoreThan4000Milliseconds) {
    // 4000 ms after the start is refused and 4001 passes; then 4000 after that broadcast is
    // refused again and 4001 passes.
    Now += 4000;
    EXPECT_EQ(Share.SendBroadcast("大家好"), 1) << "4000 ms after the start";
    EXPECT_EQ(Refusal(), "不能频繁发送广播信息!");
    Now += 1;
    EXPECT_EQ(Share.SendBroadcast("大家好"), 0);
    Now += 4000;
    EXPECT_EQ(Share.SendBroadcast("再见"), 1) << "4000 ms after the last broadcast";
    Now += 1;
    EXPECT_EQ(Share.SendBroadcast("再见"), 0);
}

TEST_F(Broadcast, RepeatIsRefusedAndRefusedTextsAreNotRemembered) {
    Now += 5000;
    ASSERT_EQ(Share.SendBroadcast("大家好"), 0);
    Now += 60000;
    // The same text a minute later is still a repeat; the refused 81-character text below leaves
    // LastBroadcastText at 大家好.
    EXPECT_EQ(Share.SendBroadcast("大家好"), 1);
    EXPECT_EQ(Refusal(), "不可重复相同广播信息,请重新输入!");
    EXPECT_EQ(Share.SendBroadcast(Chinese(81)), 1);
    EXPECT_EQ(Share.LastBroadcastText(), "大家好");
    TakeFrames();
    EXPECT_EQ(Share.SendBroadcast("你好"), 0);
}

TEST_F(Broadcast, AddressesAreRefusedBeforeRepeatAndLength) {
    Now += 5000;
    // Both are refused as invalid, the second though it is over 80 characters, so the address
    // check runs before the length check.
    ASSERT_EQ(Share.SendBroadcast("www.a.cn"), 1);
    EXPECT_EQ(Refusal(), "无效广播信息,请重新输入!");
    EXPECT_EQ(Share.SendBroadcast(Chinese(90) + "http://x"), 1);
    EXPECT_EQ(Refusal(), "无效广播信息,请重新输入!");
    EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(Broadcast, ActionIsSentWithoutItsTypedText) {
    Now += 5000;
    // Unlike SendChat, the broadcast carries the rendered action without \x07 and without the
    // typed text.
    EXPECT_EQ(Share.SendBroadcast("&微笑 <30001>"), 0);
    EXPECT_EQ(SentText().second, "[自己]:自己对张三微笑(自己)");
}

class BroadcastNearTheClocksWrap : public Broadcast {
protected:
    void SetUp() override {
        // Set before Broadcast::SetUp, so the hub starts 256 ms before the 32-bit clock wraps.
        Now = 0xFFFFFF00u;
        Broadcast::SetUp();
    }
};

TEST_F(BroadcastNearTheClocksWrap, CountsTheIntervalAcrossIt) {
    // Across the wrap, 3000 counts as 3000 + 256 = 3256 ms and is refused; 5000 counts as 5256 ms
    // and passes.
    Now = 3000;
    EXPECT_EQ(Share.SendBroadcast("大家好"), 1);
    Now = 5000;
    EXPECT_EQ(Share.SendBroadcast("大家好"), 0);
}

} // namespace
