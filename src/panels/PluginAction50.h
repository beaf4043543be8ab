// The editor of the sixteen chat action templates ("&1" … "&16"), kept in section "Action" of the table's
// option file. The templates are plain text: "%1" and "%2" are filled in by the share hub when an action
// is sent, and any other "%" stays as typed. "保存" stores every template (at most 120 GBK bytes each),
// "恢复默认" puts the defaults back and stores them, "更多动作" opens the web page of more actions. Edits not
// saved are dropped the next time the panel is shown. A double click on a template puts its key into the
// chat input, for the player to add the target.
#pragma once

#include "panels/FocusReturn.h"
#include "panels/PanelButtons.h"
#include "plugin/CustomPluginAction.h"

#include <functional>
#include <string>
#include <vector>

class QTableWidget;
class TIniFile;

class TPluginAction50 : public TCustomPluginAction {
    Q_OBJECT
public:
    static constexpr int TemplateCount = 16;
    static constexpr std::size_t TemplateBytes = 120;

    explicit TPluginAction50(QWidget* Parent = nullptr);

    // "&1" … "&16" for the rows 0 … 15.
    static std::string Key(int Row);

    TPanelButtons& Buttons() { return FButtons; }
    QTableWidget& Editor() const { return *FEditor; }

    // Room left around the template list.
    int EditorLeftSpace() const { return FEditorLeftSpace; }
    void SetEditorLeftSpace(int Value);
    int EditorTopSpace() const { return FEditorTopSpace; }
    void SetEditorTopSpace(int Value);
    int EditorRightSpace() const { return FEditorRightSpace; }
    void SetEditorRightSpace(int Value);
    int EditorBottomSpace() const { return FEditorBottomSpace; }
    void SetEditorBottomSpace(int Value);
    // The rows' background and text colours.
    QColor EditorColor() const;
    void SetEditorColor(const QColor& Value);
    QColor EditorFontColor() const;
    void SetEditorFontColor(const QColor& Value);

    // The templates the panel starts from and "恢复默认" restores, as "&n=template" lines; keys not listed
    // default to empty.
    const std::vector<std::string>& Defaults() const { return FDefaults; }
    void SetDefaults(std::vector<std::string> Lines) { FDefaults = std::move(Lines); }
    std::string DefaultTemplate(const std::string& Key) const;

    // Whether a row changed since the templates were last loaded, saved or restored.
    bool Modified() const { return FModified; }
    std::string Template(int Row) const;

    void ShowPanel() override;
    // Every row from the option file, with the defaults for keys the file lacks.
    void LoadOptions() override;

    // The three buttons and the close button.
    void Save();
    void RestoreDefaults();
    void OpenMoreActions();
    void ClosePanel();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Layout();
    TIniFile* Options() const;
    // Closes a cell editor that is open, keeping its text.
    void EndEdit();
    // Fills the rows without counting it as an edit.
    void Fill(const std::function<std::string(int Row)>& TemplateOf);
    // Writes every row to the option file; the rows then count as unmodified.
    void Store();
    void RowDoubleClicked(int Row);

    TPanelButtons FButtons;
    TLovelyTextBtn* FMoreButton;
    TLovelyTextBtn* FDefaultButton;
    TLovelyTextBtn* FSaveButton;
    QTableWidget* FEditor;
    TFocusReturn FFocusReturn;
    std::vector<std::string> FDefaults;
    bool FModified = false;
    bool FFilling = false;
    int FEditorLeftSpace = 4, FEditorTopSpace = 54, FEditorRightSpace = 4, FEditorBottomSpace = 40;
};
