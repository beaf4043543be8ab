// What every panel of the table shares: the link back to its share hub, which the hub sets when the panel
// is linked and which turns to null by itself when the hub is destroyed, and the four steps the hub runs
// on its panels at start-up and shut-down (each does nothing unless a panel needs it).
#pragma once

#include <QPointer>

#include <cstdint>
#include <span>

class QWidget;
class TCustomPluginShare;

// Bytes of a frame or a message, with their length.
using TBytes = std::span<const std::uint8_t>;

class TPluginPanel {
public:
    virtual ~TPluginPanel() = default;

    TCustomPluginShare* Share() const;
    void SetShare(TCustomPluginShare* Share);

    virtual void Initialize() {}
    virtual void Finalize() {}
    virtual void LoadOptions() {}
    virtual void SaveOptions() {}

protected:
    // Shows a panel and gives it the focus when it takes the focus.
    static void ShowFocused(QWidget* Panel);

private:
    QPointer<TCustomPluginShare> FShare;
};
