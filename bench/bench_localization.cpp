// Cost of the translation table: parsing a table of 500 keys once at the first lookup, and a
// frame of 200 bound texts, each looking its key up as every frame does. "allocs/frame" counts
// heap allocations per frame while the language stays; a still screen needs none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "engine/ui/text.h"
#include "game/localization/lang_table.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localization_text.h"

namespace {

// Keys and texts as long as the game's own: a few words of Chinese, a short English sentence.
std::string MakeTable(int keys) {
    std::string text;
    for (int i = 0; i < keys; ++i) {
        if (i) text += '\n';
        text += "screen_element_" + std::to_string(i) + "=请用两根手指向右滑动第" +
                std::to_string(i) + "个=Swipe two fingers to the right, number " +
                std::to_string(i);
    }
    return text;
}

void BM_ParseTable(benchmark::State& state) {
    const std::string text = MakeTable(500);
    for (auto _ : state) benchmark::DoNotOptimize(salon::ParseLangTable(text).dic1.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseTable)->Unit(benchmark::kMicrosecond);

void BM_FrameOfBoundTexts(benchmark::State& state) {
    // The manager saves the setting "lang"; keep it out of the user's own data folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench_localization_" + std::to_string(getpid()));
    engine::UserFolders::UseSaveFolder(data);
    engine::Log::SetPrintLevel(engine::LogLevel::Error);  // no table in this assets root
    engine::Engine engine;
    salon::LocalizationManager::UseLanguageForThisRun("zh");
    salon::LocalizationManager& manager = salon::LocalizationManager::GetInstance();
    salon::LangTable table = salon::ParseLangTable(MakeTable(500));
    manager.dic1 = std::move(table.dic1);
    manager.dic2 = std::move(table.dic2);
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        go->AddComponent<engine::Text>();
        go->AddComponent<salon::LocalizationText>()->key = "screen_element_" + std::to_string(i);
    }
    engine.Step(1.0f / 60.0f);
    const std::size_t before = AllocationCount();
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    salon::LocalizationManager::ResetForTests();
    std::filesystem::remove_all(data);
    engine::UserFolders::UseSaveFolder({});
}
BENCHMARK(BM_FrameOfBoundTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
