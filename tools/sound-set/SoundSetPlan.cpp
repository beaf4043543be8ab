/*
 * Builds the whole set in a fixed order: the effects, then every voice file under the female and
 * then the male voice folder, then the music pieces. Text turns that list into tab-separated
 * lines, so reordering the items changes the plan text even when the commands stay the same.
 */
#include "sound-set/SoundSetPlan.h"

#include "resources/TemplateSoundPlayer.h"
#include "sound-set/SoundSetEffects.h"
#include "sound-set/SoundSetMusic.h"
#include "sound-set/SoundSetSpeech.h"

std::vector<TSoundSetItem> TSoundSetPlan::Items() {
    std::vector<TSoundSetItem> Items = TSoundSetEffects::Items(TTemplateSoundPlayer::EffectFileNames());
    // Each voice file name is planned twice, once under each gender's folder, with the matching
    // speech voice.
    for (const int Gender : {0, 1}) {
        const std::string Folder(TTemplateSoundPlayer::VoiceFolder(Gender));
        for (const std::string& Voice : TTemplateSoundPlayer::VoiceFileNames())
            Items.push_back(
                {Folder + Voice, TSoundSetSpeech::Commands(Gender, TSoundSetSpeech::Phrase(Voice))});
    }
    for (TSoundSetItem& Piece : TSoundSetMusic::Items())
        Items.push_back(std::move(Piece));
    return Items;
}

std::string TSoundSetPlan::Text(const std::vector<TSoundSetItem>& Items) {
    std::string Text;
    for (const TSoundSetItem& Item : Items)
        for (const std::vector<std::string>& Command : Item.Commands) {
            // The file name starts every command's line, so an item with two commands gives two
            // lines.
            Text += Item.File;
            for (const std::string& Word : Command)
                Text += '\t' + Word;
            Text += '\n';
        }
    return Text;
}
