// The start and the close of a table, run by the share hub. Start takes the identity the host gave the
// table, derives the table's folders from the host folder and the module folder, opens the per-table
// option file, loads the options, the window icon and the level table, initialises the panels, and last
// announces the player at the table unless another copy already sits there. Close sends the leave frames,
// saves the options, finalises the panels and tells the host; it runs once.
#pragma once

#include <cstdint>
#include <string>

class TCustomPluginShare;

class TPluginTableSession {
public:
    explicit TPluginTableSession(TCustomPluginShare& Share) : FShare(Share) {}

    void Start(const std::string& NickName, std::int64_t Cookie, std::int64_t FormHandle,
               std::int64_t UserID);
    void Close();

private:
    void ResolveFolders();
    void LoadIcon();
    // Takes the table's marker; a second copy at the same table is blocked, told so and closed.
    void GuardAgainstSecondCopy();

    TCustomPluginShare& FShare;
};
