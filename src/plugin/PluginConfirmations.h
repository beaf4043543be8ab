// The questions the share hub asks before it acts for the player: quitting the table when leaving would
// cost him (a match, a running game, too few games played), leaving his seat, a table that is a second copy
// at the same table, and prompts. Each question runs the dialog panel's modal loop, during which the table
// may be closed and the hub destroyed: nothing here is touched after that.
#pragma once

#include <optional>
#include <string>

class TCustomPluginClient;
class TCustomPluginShare;

class TPluginConfirmations {
public:
    explicit TPluginConfirmations(TCustomPluginShare& Share) : FShare(Share) {}

    // Whether the table may close now: without a dialog or a client it may; while the quit question is
    // already asked or another question is on screen it may not; otherwise the player answers when
    // leaving would cost him.
    bool ConfirmQuit();
    // Whether the player agrees to leave his seat (always, without a dialog).
    bool ConfirmLeaveSeat();
    // Tells the player that a second copy cannot sit at this table.
    void RefuseSecondCopy();
    // A short prompt; not shown while another question is on screen, and never raising.
    void Prompt(const std::string& Text);

    bool Querying() const { return FQuerying; }

private:
    // The quit question, when leaving now costs the seated player.
    std::optional<std::string> QuitQuestionText(TCustomPluginClient& Client) const;

    TCustomPluginShare& FShare;
    bool FQuerying = false;
};
