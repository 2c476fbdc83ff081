// Files under assets/: text resources by name and the folder they live in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Where the assets folder was looked for, in order, and the first that held the game's data.
struct AssetSearch {
    std::filesystem::path found;  // empty when none did
    std::vector<std::filesystem::path> searched;
};

class Resources {
public:
    // The assets folder: set by the app, else $KEYSTORM_ASSETS, else the build's source folder.
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);
    // Looks for the assets folder: only `chosen` when it is given (the command line); else
    // $KEYSTORM_ASSETS, then beside the executable (an installed copy: `exeFolder`/assets,
    // `exeFolder`/../share/keystorm/assets), then the build's source folder. A folder counts
    // when it holds a "data" folder.
    static AssetSearch FindRoot(const std::filesystem::path& chosen, const std::filesystem::path& exeFolder);
    // The folder of the running executable; empty when the system does not say.
    static std::filesystem::path ExecutableFolder();

    // A text resource by name ("english_wordlist" -> assets/text/english_wordlist.txt), UTF-8 with
    // any byte-order mark stripped; empty when missing (logged).
    static std::optional<std::string> LoadText(const std::string& name);
    // Splits text into lines, accepting LF, CR and CRLF endings.
    static std::vector<std::string> SplitLines(const std::string& text);
    // Reads a whole file; empty when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // Removes a leading UTF-8 byte-order mark.
    static std::string StripBom(std::string text);
};

}  // namespace eng
