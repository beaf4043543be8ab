/*
 * Edits the table's sixteen action templates in a two-column grid: the hidden first column holds
 * each row's key and the second holds the template text. Fill writes every row from one source
 * (the defaults, the option file, or the rows' own text cut to TemplateBytes GBK bytes). While it
 * does so, FFilling keeps the itemChanged handler from setting FModified, so only the user's
 * typing marks the rows modified. Save and RestoreDefaults first end any open cell editor, then
 * fill the rows and Store them to the share hub's option file. ShowPanel reloads from that file
 * only when unsaved edits exist.
 */
#include "panels/PluginAction50.h"

#include "base/GbkText.h"
#include "controls/PlatformColor.h"
#include "panels/ActionRowDelegate.h"
#include "panels/DialogPanelStart.h"
#include "platform/IniFile.h"
#include "platform/ShellOpen.h"
#include "plugin/CustomPluginShare.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

// The panel's size and title bar height, handed to StartDialogPanel at construction.
constexpr QSize CreatedSize(317, 379);
constexpr int CreatedTitleHeight = 30;
// Platform colour values, converted by PlatformColor into the rows' background and text colours at
// construction.
constexpr std::int32_t CreatedEditorColor = 10066329;
constexpr std::int32_t CreatedEditorFontColor = 5849881;
// "更多动作" at the left edge, "恢复默认" this far to its right, "保存" this far from the right edge.
constexpr int MoreLeft = 5;
constexpr int DefaultGap = 14;
constexpr int SaveRight = 8;

// Store and LoadOptions use section "Action" with the row keys; OpenMoreActions reads its address
// from "URL"/"ActionURL".
const char* const ActionSection = "Action";
const char* const UrlSection = "URL";
const char* const ActionUrlKey = "ActionURL";

// The templates of a new table: "%1" is the sender, "%2" the target.
const std::vector<std::string>& BuiltInDefaults() {
    // Built once on first call; the constructor copies it into FDefaults, which SetDefaults can
    // replace. Each line is "key=template", and DefaultTemplate matches on "key=", so "&1=" never
    // matches the line of "&10".
    static const std::vector<std::string> Lines = {"&1=%1热情地向%2挥手：你好！",
                                                   "&2=%1对%2竖起了大拇指：打得漂亮！",
                                                   "&3=%1催促%2：快点出牌吧！",
                                                   "&4=%1向%2抱拳：承让承让！",
                                                   "&5=%1拍了拍%2的肩膀：下把再来！",
                                                   "&6=%1冲%2做了个鬼脸",
                                                   "&7=%1向%2送上一朵玫瑰",
                                                   "&8=%1对%2说：合作愉快！",
                                                   "&9=%1偷偷瞄了一眼%2的牌",
                                                   "&10=%1给%2倒了一杯茶",
                                                   "&11=%1对%2说：这把地主我当定了！",
                                                   "&12=%1为%2鼓掌：好牌！",
                                                   "&13=%1向%2道歉：不好意思，出错牌了",
                                                   "&14=%1对%2说：我去去就回",
                                                   "&15=%1向%2告别：下次再玩！",
                                                   "&16=%1对%2笑了笑"};
    return Lines;
}

} // namespace

// The initializers follow the members' declaration order, so FButtons exists before AddButton is
// called on it for the three buttons.
TPluginAction50::TPluginAction50(QWidget* Parent)
    : TCustomPluginAction(Parent), FButtons(*this, {8, 6, 10}, [this] { Layout(); }),
      FMoreButton(&FButtons.AddButton("更多动作", [this] { OpenMoreActions(); })),
      FDefaultButton(&FButtons.AddButton("恢复默认", [this] { RestoreDefaults(); })),
      FSaveButton(&FButtons.AddButton("保存", [this] { Save(); })),
      FEditor(new QTableWidget(TemplateCount, 2, this)), FDefaults(BuiltInDefaults()) {
    FButtons.SetOnClose([this] { ClosePanel(); });
    FEditor->setObjectName("Templates");
    FEditor->setFrameShape(QFrame::NoFrame);
    FEditor->setShowGrid(false);
    FEditor->horizontalHeader()->hide();
    FEditor->verticalHeader()->hide();
    FEditor->verticalHeader()->setMinimumSectionSize(1);
    FEditor->horizontalHeader()->setStretchLastSection(true);
    // Column 0 keeps the keys out of sight; column 1 is the only visible column and stretches to
    // the full width.
    FEditor->hideColumn(0);
    FEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditor->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click puts the key into the chat; a click on the current row or a key edits it.
    FEditor->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // The delegate gets TemplateBytes, the same limit that Save and RestoreDefaults cut the
    // templates to.
    FEditor->setItemDelegate(new TActionRowDelegate(TemplateBytes, FEditor));
    for (int Row = 0; Row < TemplateCount; ++Row) {
        auto* KeyItem = new QTableWidgetItem(QString::fromStdString(Key(Row)));
        // Key cells are enabled but neither selectable nor editable, so only the template column
        // takes edits.
        KeyItem->setFlags(Qt::ItemIsEnabled);
        FEditor->setItem(Row, 0, KeyItem);
        FEditor->setItem(Row, 1, new QTableWidgetItem);
    }
    SetEditorColor(PlatformColor(CreatedEditorColor));
    SetEditorFontColor(PlatformColor(CreatedEditorFontColor));
    // Fill raises FFilling around its own writes, so only changes made by the user set FModified.
    connect(FEditor, &QTableWidget::itemChanged, this, [this] {
        if (!FFilling) FModified = true;
    });
    // cellDoubleClicked passes both row and column; only the row is needed here.
    connect(FEditor, &QTableWidget::cellDoubleClicked, this, [this](int Row) { RowDoubleClicked(Row); });
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(FEditor);
    SetCaption("编辑动作");
    StartDialogPanel(*this, CreatedSize, CreatedTitleHeight);
    // Start from the defaults; the option file's values arrive only through LoadOptions.
    Fill([this](int Row) { return DefaultTemplate(Key(Row)); });
    Layout();
}

std::string TPluginAction50::Key(int Row) {
    return "&" + std::to_string(Row + 1);
}

// Each space setter reruns Layout so the grid is resized at once.
void TPluginAction50::SetEditorLeftSpace(int Value) {
    FEditorLeftSpace = Value;
    Layout();
}

void TPluginAction50::SetEditorTopSpace(int Value) {
    FEditorTopSpace = Value;
    Layout();
}

void TPluginAction50::SetEditorRightSpace(int Value) {
    FEditorRightSpace = Value;
    Layout();
}

void TPluginAction50::SetEditorBottomSpace(int Value) {
    FEditorBottomSpace = Value;
    Layout();
}

QColor TPluginAction50::EditorColor() const {
    return FEditor->palette().color(QPalette::Base);
}

void TPluginAction50::SetEditorColor(const QColor& Value) {
    QPalette Colours = FEditor->palette();
    Colours.setColor(QPalette::Base, Value);
    FEditor->setPalette(Colours);
}

QColor TPluginAction50::EditorFontColor() const {
    return FEditor->palette().color(QPalette::Text);
}

void TPluginAction50::SetEditorFontColor(const QColor& Value) {
    QPalette Colours = FEditor->palette();
    Colours.setColor(QPalette::Text, Value);
    FEditor->setPalette(Colours);
}

// Returns the text after the first line that starts with Key + "=", e.g. "&3" yields what follows
// "&3=". A key with no line, or an empty FDefaults, gives an empty string.
std::string TPluginAction50::DefaultTemplate(const std::string& Key) const {
    const std::string Prefix = Key + "=";
    for (const std::string& Line : FDefaults)
        if (Line.starts_with(Prefix)) return Line.substr(Prefix.size());
    return "";
}

std::string TPluginAction50::Template(int Row) const {
    const QTableWidgetItem* Item = FEditor->item(Row, 1);
    // A row without an item reads as an empty template.
    return Item ? Item->text().toStdString() : "";
}

void TPluginAction50::ShowPanel() {
    // Remembers where focus was, so ClosePanel can give it back.
    FFocusReturn.Remember();
    raise();
    TCustomPluginAction::ShowPanel();
    // Unsaved edits are dropped by reloading from the option file; when there are no edits the
    // rows are left as they are.
    if (FModified) LoadOptions();
    FModified = false;
}

void TPluginAction50::LoadOptions() {
    const TIniFile* File = Options();
    Fill([&](int Row) {
        const std::string Default = DefaultTemplate(Key(Row));
        // Without an option file, every row takes its default.
        return File ? File->ReadString(ActionSection, Key(Row), Default) : Default;
    });
}

void TPluginAction50::Save() {
    // Ending the edit first commits the open editor's text, so Template reads what was typed.
    EndEdit();
    // Refilling each row with its own text cut to TemplateBytes makes the grid show exactly what
    // Store writes.
    Fill([this](int Row) { return CutToGbkBytes(Template(Row), TemplateBytes); });
    Store();
    ClosePanel();
}

void TPluginAction50::RestoreDefaults() {
    EndEdit();
    // Defaults are cut to the same byte limit before they are shown and stored; unlike Save, this
    // leaves the panel open.
    Fill([this](int Row) { return CutToGbkBytes(DefaultTemplate(Key(Row)), TemplateBytes); });
    Store();
}

void TPluginAction50::OpenMoreActions() {
    // Nothing opens without an option file; an absent key passes an empty address to ShellOpenUrl.
    if (const TIniFile* File = Options()) ShellOpenUrl(File->ReadString(UrlSection, ActionUrlKey, ""));
}

void TPluginAction50::ClosePanel() {
    EndEdit();
    hide();
    FFocusReturn.GiveBack();
}

TIniFile* TPluginAction50::Options() const {
    // Null when the panel has no share hub; LoadOptions, Store and OpenMoreActions all skip the
    // file then.
    return Share() ? Share()->OptionFile() : nullptr;
}

void TPluginAction50::EndEdit() {
    // Leaving the current cell commits what its editor holds, which counts as an edit.
    FEditor->setCurrentIndex(QModelIndex());
}

void TPluginAction50::Fill(const std::function<std::string(int Row)>& TemplateOf) {
    FFilling = true;
    for (int Row = 0; Row < TemplateCount; ++Row)
        FEditor->item(Row, 1)->setText(QString::fromStdString(TemplateOf(Row)));
    FFilling = false;
}

void TPluginAction50::Store() {
    if (TIniFile* File = Options())
        for (int Row = 0; Row < TemplateCount; ++Row)
            File->WriteString(ActionSection, Key(Row), Template(Row));
    // FModified clears even when there is no option file to write to.
    FModified = false;
}

void TPluginAction50::RowDoubleClicked(int Row) {
    // An empty template sends nothing to the chat and leaves the panel open.
    if (Template(Row).empty()) return;
    EndEdit();
    hide();
    // The key and a space replace the chat input rather than being appended to it.
    SetChatInput(Key(Row) + " ", false);
}

void TPluginAction50::resizeEvent(QResizeEvent* Event) {
    TCustomPluginAction::resizeEvent(Event);
    Layout();
}

void TPluginAction50::Layout() {
    // Recomputed from the buttons' current widths: with a 60-pixel "更多动作", "恢复默认" sits at 5 + 60 +
    // 14 = 79.
    FButtons.PlaceButton(*FMoreButton, MoreLeft);
    FButtons.PlaceButton(*FDefaultButton, MoreLeft + FMoreButton->width() + DefaultGap);
    FButtons.PlaceButton(*FSaveButton, width() - SaveRight - FSaveButton->width());
    FButtons.PlaceClose();
    // For a height of 379 with top 54 and bottom 40 this gives 285, so rows of 285 / 16 = 17
    // pixels, with 13 pixels spare after integer division. Negative room clamps to 0.
    const int EditorHeight = std::max(0, height() - FEditorTopSpace - FEditorBottomSpace);
    FEditor->setGeometry(FEditorLeftSpace, FEditorTopSpace,
                         std::max(0, width() - FEditorLeftSpace - FEditorRightSpace), EditorHeight);
    // The sixteen rows share the list's height: none is cut off, as the list has no scroll bars.
    FEditor->verticalHeader()->setDefaultSectionSize(std::max(1, EditorHeight / TemplateCount));
}
