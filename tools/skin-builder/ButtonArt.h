// Four-state button pictures (0 normal, 1 hover, 2 pressed, 3 disabled): the table's caption buttons, the
// title-bar buttons, the round close buttons and the small icon buttons of the chat, and strips that put
// the four states side by side.
#pragma once

#include "skin-builder/SkinScheme.h"

#include <QImage>
#include <QString>

#include <vector>

// The colour of a caption button says what it does: go on, decline, get help, or handle the table.
enum class TButtonTone { Go, Decline, Help, Table };

enum class TTitleIcon { ChangeSkin, Setting, SnapShot, FeedBack, Min, Close };

enum class TChatIcon { Emotion, Shout, Action };

class TButtonArt {
public:
    explicit TButtonArt(const TSkinScheme& Scheme) : FScheme(Scheme) {}

    std::vector<QImage> Caption(QSize Size, const QString& Text, TButtonTone Tone) const;
    // A flat tab with a caption, for the pop-up buttons of the room panels.
    std::vector<QImage> Tab(QSize Size, const QString& Text) const;
    std::vector<QImage> Title(TTitleIcon Icon) const;
    std::vector<QImage> Close(QSize Size) const;
    std::vector<QImage> ChatIcon(TChatIcon Icon) const;
    std::vector<QImage> ChatSend() const;
    // The text button of the dialogs: drawn without caption, its middle column is stretched.
    std::vector<QImage> DialogButton() const;
    std::vector<QImage> DialogClose() const;

    // The pictures side by side with Gap pixels between them.
    static QImage Strip(const std::vector<QImage>& Tiles, int Gap);

private:
    void Body(QPainter& Painter, const QRectF& Box, double Radius, QColor Top, QColor Bottom,
              int State) const;

    const TSkinScheme& FScheme;
};
