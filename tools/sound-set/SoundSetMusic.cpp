#include "sound-set/SoundSetMusic.h"

#include "resources/TemplateSoundPlayer.h"

#include <sstream>
#include <string>
#include <string_view>

namespace {

// Each voice of a piece is a line of notes "NAME:LENGTH", the length counted in beats of the piece;
// a chord names its notes with commas ("C4,E4,G4:8").
struct TPiece {
    double Beat; // seconds per beat
    std::string_view Melody;
    std::string_view Bass;
    std::string_view Chords;
};

// Four bars each, ending on a note that leads back into the first bar, so they loop without a seam.
constexpr TPiece Pieces[] = {
    // C, Am, F, G at 100 beats a minute, in eighths.
    {0.3,
     "C5:1 E5:1 G5:2 E5:1 G5:1 C6:2  A5:2 G5:1 E5:1 C5:2 E5:2  F5:1 A5:1 C6:2 A5:1 G5:1 F5:2  "
     "G5:2 D5:1 E5:1 F5:1 E5:1 D5:2",
     "C3:2 G3:2 C3:2 G3:2  A2:2 E3:2 A2:2 E3:2  F2:2 C3:2 F2:2 C3:2  G2:2 D3:2 G2:2 D3:2",
     "C4,E4,G4:8 A3,C4,E4:8 F3,A3,C4:8 G3,B3,D4:8"},
    // F, G, Em, Am, slower.
    {0.36,
     "A5:2 C6:1 A5:1 G5:2 F5:2  G5:2 B5:1 D6:1 B5:2 G5:2  E5:1 G5:1 B5:2 G5:1 E5:1 G5:2  "
     "A5:3 G5:1 E5:2 C5:2",
     "F2:2 C3:2 F2:2 C3:2  G2:2 D3:2 G2:2 D3:2  E2:2 B2:2 E2:2 B2:2  A2:2 E3:2 A2:2 E3:2",
     "F3,A3,C4:8 G3,B3,D4:8 E3,G3,B3:8 A3,C4,E4:8"},
};

// One sox part per note, "synth SECONDS INSTRUMENT NOTE [INSTRUMENT mix NOTE …] fade IN SECONDS OUT", the
// parts joined by ":".
std::vector<std::string> Parts(const TPiece& Piece, std::string_view Line, const char* Instrument,
                               const char* FadeIn, const char* FadeOut) {
    std::vector<std::string> Words;
    std::istringstream Notes{std::string(Line)};
    for (std::string Note; Notes >> Note;) {
        const std::size_t Colon = Note.find(':');
        const std::string Seconds = std::to_string(Piece.Beat * std::stod(Note.substr(Colon + 1)));
        if (!Words.empty()) Words.push_back(":");
        Words.insert(Words.end(), {"synth", Seconds});
        std::istringstream Chord{Note.substr(0, Colon)};
        bool First = true;
        for (std::string Pitch; std::getline(Chord, Pitch, ',');) {
            Words.push_back(Instrument);
            if (!First) Words.push_back("mix");
            Words.push_back(Pitch);
            First = false;
        }
        Words.insert(Words.end(), {"fade", FadeIn, Seconds, FadeOut});
    }
    return Words;
}

std::vector<std::string> Track(const std::string& File, std::vector<std::string> Parts) {
    std::vector<std::string> Command = {"sox", "-R", "-n", "-r", "44100", "-c", "1", File};
    Command.insert(Command.end(), Parts.begin(), Parts.end());
    return Command;
}

} // namespace

std::vector<TSoundSetItem> TSoundSetMusic::Items() {
    std::vector<TSoundSetItem> Items;
    int Index = 0;
    for (const TPiece& Piece : Pieces)
        Items.push_back(
            {TTemplateSoundPlayer::MusicFileName(Index++),
             {
                 Track("{tmp}melody.wav", Parts(Piece, Piece.Melody, "pluck", "0", "0.03")),
                 Track("{tmp}bass.wav", Parts(Piece, Piece.Bass, "triangle", "0.01", "0.4")),
                 Track("{tmp}chords.wav", Parts(Piece, Piece.Chords, "sine", "0.4", "0.4")),
                 {"sox", "-R", "-m", "-v", "0.45", "{tmp}melody.wav", "-v", "0.3", "{tmp}bass.wav", "-v",
                  "0.12", "{tmp}chords.wav", "{tmp}mix.wav", "reverb", "25", "gain", "-n", "-1"},
                 {"lame", "--quiet", "-b", "128", "{tmp}mix.wav", "{out}"},
             }});
    return Items;
}
