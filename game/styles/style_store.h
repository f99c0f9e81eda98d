#pragma once
// Where each customer's style is kept between visits: two files per customer in the user's
// data folder, under "styles/": <Model>.haircut (the haircut preset format) and <Model>.json
// (the sidecar). Customers are named by their model ("Mia", any letter case); a name that is
// no customer has no saved style and nothing of it is ever read or written.
#include <filesystem>
#include <optional>
#include <string>

#include "game/styles/saved_style.h"

namespace salon {

class StyleStore {
  public:
    static bool HasSavedStyle(const std::string& customer);
    /// Deletes the saved style: the customer comes back with her starting haircut, and the
    /// start screen's photo shows it from its next render.
    static void Reset(const std::string& customer);
    static void ResetAll();

    /// Replaces the customer's saved style, each file written atomically (the haircut first:
    /// it decides whether a style is saved). False, with a log line, when that fails.
    static bool Save(const std::string& customer, const std::vector<unsigned char>& haircut,
                     const StyleSidecar& sidecar);
    /// The saved style; nothing when there is none, or (with a warning in the log) when its
    /// files are damaged or foreign.
    static std::optional<SavedStyle> Load(const std::string& customer);

    /// The folder of the saved styles, not created.
    static std::filesystem::path Folder();
};

}  // namespace salon
