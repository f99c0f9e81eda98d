#pragma once
// The translation table and the language the game speaks, "zh" or "en". Created on first
// use: reads "My/lang" once and takes the language from the setting "lang", which the first
// start writes from the publisher's channel ("en" for "overseas", "zh" for any other).
//
//   if (const std::string* text = LocalizationManager::GetInstance().GetValue("lang_button"))
//       label->SetText(*text);
//
// A language given for one run (the command line's --lang) is spoken instead of the setting's
// and is never written to it; the language button still changes both. Main thread only.
#include <string>
#include <string_view>
#include <unordered_map>

namespace salon {

class LocalizationManager {
  public:
    static constexpr std::string_view chinese = "zh";
    static constexpr std::string_view english = "en";

    static LocalizationManager& GetInstance();
    /// Forgets the instance and the run's language; the next GetInstance reads the table and
    /// the setting again (tests only).
    static void ResetForTests();

    /// Speaks `lan` from now on, and after a reset, without touching the setting.
    static void UseLanguageForThisRun(std::string_view lan);

    /// The current language and the setting "lang" (saved) become `lan`.
    void setLang(std::string_view lan);
    /// The text of `key` in the current language: Chinese for "zh", English for any other
    /// code; null when the table has no such key. Valid until the next GetInstance reset.
    const std::string* GetValue(const std::string& key) const;

    /// The current language code; "zh" until the setting is read.
    std::string language{chinese};
    /// Key to Chinese text, key to English text.
    std::unordered_map<std::string, std::string> dic1;
    std::unordered_map<std::string, std::string> dic2;

  private:
    LocalizationManager();
};

}  // namespace salon
