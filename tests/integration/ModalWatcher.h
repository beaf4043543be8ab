// Answers the table's modal dialogs as a player who walks away would: while it lives, every dialog panel
// of the table that comes on screen is noted (its class and texts) and hidden, which ends its modal loop
// with result 0 (no consent) at once instead of after its countdown. Once told to consent, it answers
// each dialog with Enter instead (result 1).
#pragma once

#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

class TModalWatcher : public QObject {
public:
    struct TSeenDialog {
        std::string ClassName;
        std::vector<std::string> Texts; // window title, message (its accessible description), labels, buttons
    };

    TModalWatcher();
    const std::vector<TSeenDialog>& Seen() const { return FSeen; }
    // True when a dialog showing this text was seen.
    bool SawText(const std::string& Text) const;
    void Consent() { FConsent = true; }

private:
    void Look();

    QTimer FTimer;
    std::vector<TSeenDialog> FSeen;
    bool FConsent = false;
};
