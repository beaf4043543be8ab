#include "plugin/NumberedAlias.h"

#include "platform/MciCommand.h"

#include <filesystem>

bool PlayNumberedAlias(const std::string& File) {
    std::error_code Error;
    if (!std::filesystem::is_regular_file(File, Error)) return false;
    // One counter for the whole module: aliases 1 … 20 are closed together once the counter passes 20,
    // alias 21 when the counter next comes to 18.
    static int Counter = 0;
    if (Counter == 18) MciSendString("close 21");
    if (Counter > 20) {
        for (int Alias = 1; Alias <= 20; ++Alias)
            MciSendString("close " + std::to_string(Alias));
        Counter = 0;
    }
    const std::string Alias = std::to_string(++Counter);
    MciSendString("open \"" + File + "\" alias " + Alias);
    MciSendString("play " + Alias);
    return true;
}
