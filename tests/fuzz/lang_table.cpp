// The translation table "My/lang", parsed as the game parses it at its first lookup. Whatever
// the bytes, both languages know the same keys, and no key or text carries a field separator
// or a line break.
#include "game/localization/lang_table.h"

#include <cstdlib>
#include <string_view>

#include "fuzz_input.h"

namespace {

bool Clean(std::string_view field) {
    return field.find('=') == std::string_view::npos && field.find('\n') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nearly every input has a malformed line, and printing each warning would slow the run.
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const salon::LangTable table = salon::ParseLangTable(text);
    if (table.dic1.size() != table.dic2.size()) std::abort();
    for (const auto& [key, chinese] : table.dic1) {
        const auto english = table.dic2.find(key);
        if (english == table.dic2.end()) std::abort();
        if (!Clean(key) || !Clean(chinese) || !Clean(english->second)) std::abort();
        if (key.size() + chinese.size() + english->second.size() + 2 > size) std::abort();
    }
    return 0;
}
