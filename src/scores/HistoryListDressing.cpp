/*
 * Applies the history list's layout to its panel through the shared list dressing, pairing each of
 * the four columns with its layout width.
 */
#include "scores/HistoryListDressing.h"

#include "panels/UserListDressing.h"
#include "scores/PluginHistoryScore.h"

void DressHistoryList(TPluginHistoryScore& Panel, const TConfigHistoryList& Layout,
                      const TPngObject& HeaderBgPic, const TPngObject& HeaderSplitterPic) {
    // Column ids paired with the layout's widths; DressListPanel decides what a width of 0 or less
    // does.
    const std::pair<int, std::int32_t> Widths[] = {
        {TPluginHistoryScore::ColUserID, Layout.ColUserIDWidth},
        {TPluginHistoryScore::ColNickName, Layout.ColNickNameWidth},
        {TPluginHistoryScore::ColLastInc, Layout.ColLastIncWidth},
        {TPluginHistoryScore::ColTotalInc, Layout.ColTotalIncWidth}};
    DressListPanel(Panel, *Panel.UserListView(), Layout.List, Layout.Colors, HeaderBgPic, HeaderSplitterPic,
                   Widths);
}
