// Cost of building a frame of user interface: a list of 200 rows (image, button, text)
// inside a masked scroll view, laid out and turned into quads. "allocs/frame" counts heap
// allocations per built frame once the glyphs are in the atlas; a still screen needs none.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"

namespace {

using namespace engine;

RectTransform* Element(GameObject* parent, glm::vec2 position, glm::vec2 size) {
    GameObject* go = GameObject::Create("Element");
    go->transform()->SetParent(parent->transform(), false);
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

void BM_BuildListFrame(benchmark::State& state) {
    Engine engine;
    UiModule& ui = UiModule::Install(engine);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->referenceResolution = {1280, 800};
    RectTransform* view = Element(canvas, {0, 0}, {600, 800});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask>();
    RectTransform* content = Element(view->gameObject(), {0, 0}, {600, 200 * 60});
    view->gameObject()->AddComponent<ScrollView>()->content = content;
    for (int i = 0; i < 200; ++i) {
        RectTransform* row = Element(content->gameObject(), {0, -60.0f * i}, {600, 56});
        row->gameObject()->AddComponent<Image>();
        row->gameObject()->AddComponent<Button>();
        Text* label =
            Element(row->gameObject(), {10, -8}, {580, 40})->gameObject()->AddComponent<Text>();
        label->SetText("Row " + std::to_string(i) + " 第" + std::to_string(i) + "行");
        label->fontSize = 24;
    }
    for (int i = 0; i < 3; ++i) ui.BuildFrame();  // glyphs rasterised, buffers grown
    const std::size_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildFrame().quadCount());
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["quads"] = ui.lastFrame().quadCount();
}
BENCHMARK(BM_BuildListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
