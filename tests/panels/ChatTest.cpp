// The chat's input side at a started table: lines typed and sent by Enter and by the say button reach the
// host as chat frames, under the input's send rules with a clock the test moves; the history of sent lines,
// the input's limit, the broadcast and action buttons, and a disabled chat.
#include "controls/LovelyButton.h"
#include "panels/ChatTable.h"
#include "panels/ChatView.h"
#include "panels/PluginComboBox.h"
#include "plugin/CustomPluginAction.h"

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace {

using testing::ElementsAre;
using S = std::vector<std::string>;

class ChatInput : public TChatTable {
protected:
    void Say(const QString& Text) {
        Chat->Input()->SetText(Text);
        Click(TButton::Say);
    }
    void Enter(const QString& Text) {
        Chat->Input()->SetText(Text);
        PressEnter();
    }
};

TEST_F(ChatInput, TypedLineGoesOutByEnterAndByTheSayButton) {
    Type("你好 ");
    Type("/000");
    PressEnter();
    EXPECT_THAT(TakeTexts(TPluginFrame::Chat), ElementsAre("你好 /000")) << "sent trimmed";
    EXPECT_EQ(InputText(), "");
    EXPECT_EQ(Lines().back(), "自己：你好 {0}") << "the own line comes back from the hub";

    Now += 100; // the say button keeps a send time of its own
    Type("再见");
    Click(TButton::Say);
    EXPECT_THAT(TakeTexts(TPluginFrame::Chat), ElementsAre("再见"));
    EXPECT_EQ(Chat->Input()->NewestHistory(), "再见");
}

// The rules of one way of sending, walked through with the clock: each step sends Text at the time (ms after
// the first send) and expects what reaches the host and whether the repeat message shows.
struct TSendStep {
    std::uint32_t At;
    const char* Text;
    bool Sent;
    bool RepeatMessage;
};

const TSendStep SendRules[] = {
    {0, "第一句", true, false},     {1000, "第二句", false, false}, // within 2 s: ignored without a word
    {2000, "第二句", false, false},                                 // at 2000 ms still ignored
    {2500, "第一句", false, true},                                  // a repeat of the newest line within 3 s
    {2600, "   ", false, false},   // blanks send nothing and keep the send time
    {2700, "第三句", true, false}, // a new line after 2 s
    {5700, "第三句", false, true}, // at 3000 ms still a repeat
    {5701, "第三句", true, false}, // after 3 s the repeat is sent
};

TEST_F(ChatInput, EnterAndSayFollowTheSendRules) {
    for (const bool ByEnter : {true, false}) {
        const std::uint32_t Start = Now += 10'000;
        for (const TSendStep& Step : SendRules) {
            SCOPED_TRACE(std::string(ByEnter ? "Enter " : "say ") + std::to_string(Step.At) + " " +
                         Step.Text);
            Now = Start + Step.At;
            const int LinesBefore = Chat->View()->LineCount();
            ByEnter ? Enter(Step.Text) : Say(Step.Text);
            EXPECT_EQ(TakeTexts(TPluginFrame::Chat), Step.Sent ? S{Step.Text} : S{});
            EXPECT_EQ(InputText().isEmpty(), Step.Sent);
            if (Step.RepeatMessage) {
                EXPECT_EQ(Lines().back(), "3秒内不能发重复消息!");
                EXPECT_EQ(LineColor(LastBlock()), Chat->LineStyle().SlotColor(TChatLineStyle::RoomSlot));
            } else if (!Step.Sent) {
                EXPECT_EQ(Chat->View()->LineCount(), LinesBefore) << "nothing shows";
            }
        }
    }
}

TEST_F(ChatInput, EnterAndSayKeepSeparateSendTimes) {
    Enter("一");
    Now += 500;
    Say("二");
    Now += 500;
    Enter("三");
    EXPECT_THAT(TakeTexts(TPluginFrame::Chat), ElementsAre("一", "二"));
}

TEST_F(ChatInput, HistoryKeepsFiftyLinesNewestFirstWithoutDuplicates) {
    for (int Line = 1; Line <= 51; ++Line) {
        Now += 3001;
        Enter(QString("第%1句").arg(Line));
    }
    TPluginComboBox& Input = *Chat->Input();
    EXPECT_EQ(TakeTexts(TPluginFrame::Chat).size(), 51u);
    ASSERT_EQ(Input.count(), 50);
    EXPECT_EQ(Input.itemText(0), "第51句");
    EXPECT_EQ(Input.itemText(49), "第2句") << "the oldest dropped out";

    Now += 3001;
    Say("第20句");
    EXPECT_EQ(Input.count(), 50);
    EXPECT_EQ(Input.itemText(0), "第20句") << "a line sent again moves to the top";
    EXPECT_EQ(Input.findText("第20句"), 0);

    Chat->Initialize();
    EXPECT_EQ(Input.count(), 0);
}

TEST_F(ChatInput, HistoryPictureOpensTheHistoryAndAChosenLineFillsTheInput) {
    Enter("早上好");
    Now += 3001;
    Enter("晚上好");
    Chat->View()->setFocus();
    Click(*Chat->ComboxHolder(), QPoint(9, 10));
    QAbstractItemView& List = *Chat->Input()->view();
    ASSERT_TRUE(List.isVisible());
    const QRect Item = List.visualRect(List.model()->index(1, 0));
    QTest::mouseClick(List.viewport(), Qt::LeftButton, Qt::NoModifier, Item.center());
    EXPECT_FALSE(List.isVisible());
    EXPECT_EQ(InputText(), "早上好");
    EXPECT_TRUE(Chat->Input()->hasFocus());
}

TEST_F(ChatInput, InputHoldsAtMost200GbkBytes) {
    Chat->SetInput(std::string(150, 'a'), false);
    Type("一二三四五六七八九十"); // 20 bytes, 50 fit
    Type("b");
    EXPECT_EQ(InputText(), QString(150, 'a') + "一二三四五六七八九十b");
    Type(QString(60, u'中'));
    EXPECT_EQ(InputText(), QString(150, 'a') + "一二三四五六七八九十b" + QString(14, u'中'));
    Chat->SetInput(std::string(300, 'x'), false);
    EXPECT_EQ(InputText(), QString(200, 'x'));
}

TEST_F(ChatInput, SetInputReplacesOrInsertsAtTheCaret) {
    Chat->SetInput("你好世界", false);
    Chat->Input()->lineEdit()->setCursorPosition(2);
    Share().SetChatInput("/013", true);
    EXPECT_EQ(InputText(), "你好/013世界");
    Share().SetChatInput("重来", false);
    EXPECT_EQ(InputText(), "重来");
    EXPECT_TRUE(Chat->Input()->lineEdit()->hasFocus());
}

TEST_F(ChatInput, BroadcastGoesThroughTheHubAndEmptiesTheInputWhenSent) {
    Type("大家好");
    Click(TButton::Shout);
    EXPECT_THAT(TakeTexts(TPluginFrame::Shout), ElementsAre("[自己]:大家好"));
    EXPECT_EQ(InputText(), "");

    Type("看 http://example.com");
    Click(TButton::Shout);
    EXPECT_THAT(TakeTexts(TPluginFrame::Shout), ElementsAre()) << "the hub refuses links";
    EXPECT_EQ(InputText(), "看 http://example.com") << "a refused broadcast stays in the input";
    EXPECT_EQ(LineColor(LastBlock()), Chat->LineStyle().SlotColor(TChatLineStyle::HintSlot))
        << "with the hub's reason in the chat";
}

TEST_F(ChatInput, ActionButtonShowsTheHubsActionPanel) {
    auto* Action = new TCustomPluginAction(&Form);
    Action->hide();
    Share().SetPluginAction(Action);
    Click(TButton::Action);
    EXPECT_FALSE(Action->isHidden());
}

TEST_F(ChatInput, ButtonsCarryTheirHints) {
    EXPECT_EQ(Chat->Button(TButton::Emotion)->toolTip(), "表情");
    EXPECT_EQ(Chat->Button(TButton::Action)->toolTip(), "特定动作");
    EXPECT_EQ(Chat->Button(TButton::Shout)->toolTip(), "大厅广播");
    EXPECT_EQ(Chat->Button(TButton::Say)->toolTip(), "");
}

TEST_F(ChatInput, DisabledChatSendsNothingButShowsLines) {
    Share().SetChatDisabled(1);
    for (const TButton Which : {TButton::Emotion, TButton::Action, TButton::Shout, TButton::Say})
        EXPECT_FALSE(Chat->Button(Which)->isEnabled());
    Enter("不能说");
    Click(TButton::Say);
    EXPECT_THAT(TakeTexts(TPluginFrame::Chat), ElementsAre());
    Command(TPluginFrameWriter::TableText(LeftID, TPluginFrame::Chat, "我能说"));
    EXPECT_EQ(Lines().back(), "左家：我能说");

    Share().SetChatDisabled(0);
    EXPECT_TRUE(Chat->Button(TButton::Say)->isEnabled());
    PressEnter();
    EXPECT_THAT(TakeTexts(TPluginFrame::Chat), ElementsAre("不能说"));
}

} // namespace
