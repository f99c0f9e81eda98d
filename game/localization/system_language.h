#pragma once
// The system's language by its English name, as pictures chosen per language are listed:
// "English", "Chinese", "ChineseSimplified", "ChineseTraditional", "French", ...; "Unknown"
// for a locale we have no name for.
#include <string>
#include <string_view>

namespace salon {

/// The name for a locale string such as "zh_CN.UTF-8" ("ChineseSimplified"). "C", "POSIX"
/// and no locale at all are "English", what such a system shows.
std::string SystemLanguageForLocale(std::string_view locale);

/// SystemLanguageForLocale of the system's own locale.
std::string SystemLanguage();

}  // namespace salon
