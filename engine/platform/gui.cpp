/*
 * Collects immediate-mode calls into one ImGui draw list per depth and joins those lists with
 * ImGui's own windows into a single ImDrawData for the renderer. The phase hooks bracket the work:
 * BeginFrame reads the pointer, bakes missing glyphs and resets the frame's state, and EndFrame
 * sorts, composes and draws. The static calls look up the current engine's Gui and pass on to its
 * ...Now methods while a frame is open. Some state crosses frames on purpose: buttons are tested
 * against the areas of the frame before, and new characters wait for the next font build.
 */
#include "engine/platform/gui.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/state_dump.h"
#include "engine/input/input.h"
#include "engine/platform/gui_markup.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace engine {

// Layers outlive the frame, so their buffers are used again. The draw list points at the shared
// data of the current ImGui context, so the Gui's context must be current when a layer is made.
struct Gui::Layer {
    int depth;
    /// First use in this frame; equal depths keep the order they were first used in.
    int order;
    ImDrawList list;
    bool used = false;
    explicit Layer(int d) : depth(d), order(0), list(ImGui::GetDrawListSharedData()) {}
};

namespace {

constexpr const char* kDumpKey = "diagnostics";
constexpr float kButtonRounding = 6.0f;
const ImVec4 kOverlayLabelColor(0.55f, 0.78f, 1.0f, 1.0f);
// The system font is baked once at this size and scaled for every text size.
constexpr float kTextFontPixels = 64.0f;

ImU32 Tinted(ImVec4 c, Color tint) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(c.x * tint.r, c.y * tint.g, c.z * tint.b, c.w * tint.a));
}

}  // namespace

Gui& Gui::Install(Engine& engine) {
    if (Gui* existing = engine.GetModule<Gui>()) return *existing;
    return *static_cast<Gui*>(engine.AddModule(std::make_unique<Gui>(engine)));
}

Gui* Gui::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<Gui>() : nullptr;
}

Gui::Gui(Engine& engine)
    : engine_(engine), context_(ImGui::CreateContext()), composed_(std::make_unique<ImDrawData>()) {
    // CreateContext leaves an already current context in place, so the new one is selected by hand
    // before its settings are touched.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the GUI's layout is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // A renderer builds the atlas into its texture; without one it still needs glyphs to
    // lay out text.
    io.Fonts->Build();
    clock_ = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    // The callback captures `this`, so the destructor has to take it out again.
    SetStateDumpSection(kDumpKey, [this] { return DiagnosticsJson(diagnostics()); });
}

Gui::~Gui() {
    SetStateDumpSection(kDumpKey, nullptr);
    ImGui::SetCurrentContext(context_);
    // The layers' lists point into the context and the renderer works with it, so both go before
    // the context does.
    layers_.clear();
    renderer_.reset();
    ImGui::DestroyContext(context_);
}

void Gui::SetRenderer(std::unique_ptr<GuiRenderer> renderer) {
    // The assignment destroys any earlier renderer, which should happen with this context current.
    // Queued texture draws hold a raw pointer to the renderer, so replace it outside the GUI
    // phase.
    ImGui::SetCurrentContext(context_);
    renderer_ = std::move(renderer);
}

void Gui::BeforePhase(FramePhase phase) {
    if (phase == FramePhase::GUI) BeginFrame();
}

void Gui::AfterPhase(FramePhase phase) {
    if (phase == FramePhase::GUI) EndFrame();
}

void Gui::BeginFrame() {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    const Screen& screen = engine_.screen();
    // At least one pixel each way, even when the screen reports a size of zero.
    io.DisplaySize = ImVec2(static_cast<float>(std::max(screen.width, 1)),
                            static_cast<float>(std::max(screen.height, 1)));
    // ImGui refuses a zero step.
    io.DeltaTime = std::max(engine_.time().deltaTime(), 1e-4f);
    FeedPointer();
    // ImGui locks the atlas between NewFrame and Render, so this is the moment to rebuild it. It
    // also comes before the renderer's NewFrame, where the font texture is made.
    if (textFontDirty_) RebuildTextFont();
    if (renderer_) renderer_->NewFrame();
    ImGui::NewFrame();

    for (auto& layer : layers_) layer->used = false;
    // Last frame's textures are let go here and not right after drawing, because the composed data
    // still refers to them until now.
    textureDraws_.clear();
    // The complete set of last frame's buttons is kept for Covered; the swap also reuses the
    // storage of both vectors.
    previousButtons_.swap(buttons_);
    buttons_.clear();
    depth_ = 0;
    color_ = Color::White();
    const double now = clock_();
    // The start value of -1 means there was no earlier phase, so the first one adds no duration.
    // Starts at 10.000 and 10.016 add 0.016 s.
    if (lastFrameStart_ >= 0.0) wallClock_.Add(static_cast<float>(now - lastFrameStart_));
    lastFrameStart_ = now;
    inFrame_ = true;
}

void Gui::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    Input* input = engine_.GetModule<Input>();
    if (!input) {
        pressed_ = released_ = held_ = false;
        // ImGui's own convention for a mouse that is not there.
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        io.MouseDown[0] = false;
        return;
    }
    const glm::vec2 p = input->pointerPosition();
    pointerX_ = p.x;
    // Turns a lower-left position into an upper-left one: on a screen 800 high, y = 0 becomes 799
    // and y = 799 becomes 0.
    pointerY_ = static_cast<float>(engine_.screen().height) - 1.0f - p.y;
    pressed_ = input->primaryPointerPressed();
    released_ = input->primaryPointerReleased();
    held_ = input->primaryPointerHeld();
    // The press point stays until the next touch, so a lift many frames later can still be checked
    // against where it began.
    if (pressed_) {
        pressX_ = pointerX_;
        pressY_ = pointerY_;
    }
    io.MousePos = ImVec2(pointerX_, pointerY_);
    io.MouseDown[0] = held_;
}

void Gui::EndFrame() {
    inFrame_ = false;
    // The overlay is an ImGui window, so it must be submitted before Render closes ImGui's frame.
    if (overlayVisible_) DrawOverlayWindow();
    ImGui::Render();

    // Back to front: higher depths first, equal depths in the order they were first used.
    std::vector<Layer*> drawn;
    for (auto& layer : layers_)
        if (layer->used) drawn.push_back(layer.get());
    // Depths 0, -10 and 5 come out as 5, 0, -10, so the layer at -10 is painted last and lies on
    // top.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Layer* a, const Layer* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->order < b->order;
    });
    composedLists_.clear();
    for (Layer* layer : drawn) composedLists_.push_back(&layer->list);
    // ImGui's windows are appended after the sort, so the overlay covers the layers whatever their
    // depth.
    const ImDrawData* windows = ImGui::GetDrawData();
    for (int i = 0; windows && i < windows->CmdListsCount; ++i)
        composedLists_.push_back(windows->CmdLists[i]);

    ImDrawData& data = *composed_;
    data.Clear();
    data.Valid = true;
    // Points into composedLists_ without copying it, so that vector must stay unchanged for as
    // long as the draw data is read.
    data.CmdLists = composedLists_.data();
    data.CmdListsCount = static_cast<int>(composedLists_.size());
    // The totals have to agree with the lists, since an ImGui backend may size its buffers from
    // them.
    for (const ImDrawList* list : composedLists_) {
        data.TotalVtxCount += list->VtxBuffer.Size;
        data.TotalIdxCount += list->IdxBuffer.Size;
    }
    data.DisplayPos = ImVec2(0, 0);
    data.DisplaySize = ImGui::GetIO().DisplaySize;
    data.FramebufferScale = ImVec2(1, 1);
    if (renderer_) renderer_->Draw(data);
}

const ImDrawData& Gui::drawData() const {
    return *composed_;
}

// Finds or makes the one layer for the current depth. Layers are not removed, so each new depth
// value used adds one for the life of the Gui.
ImDrawList& Gui::LayerList() {
    auto it = std::find_if(layers_.begin(), layers_.end(),
                           [this](const auto& l) { return l->depth == depth_; });
    if (it == layers_.end()) {
        layers_.push_back(std::make_unique<Layer>(depth_));
        // The push may have moved the vector's storage, so the iterator is taken afresh.
        it = layers_.end() - 1;
    }
    Layer& layer = **it;
    // A layer is emptied when first drawn into in a frame; unused ones are not drawn.
    if (!layer.used) {
        // A reset list has no clip rectangle or texture, and ImGui needs both in place before
        // shapes are added.
        layer.list._ResetForNewFrame();
        layer.list.PushClipRectFullScreen();
        layer.list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        layer.used = true;
        // `used` is already set, so the count includes this layer: the first one used gets 1, the
        // next 2.
        layer.order = static_cast<int>(
            std::count_if(layers_.begin(), layers_.end(), [](const auto& l) { return l->used; }));
    }
    return layer.list;
}

// Looks at last frame's buttons because one in front may be declared later in this frame than the
// one behind it. Buttons of equal depth do not cover each other, and a button covers nothing in
// the first frame it appears.
bool Gui::Covered(float x, float y) const {
    return std::any_of(previousButtons_.begin(), previousButtons_.end(), [&](const ButtonArea& b) {
        return b.depth < depth_ && b.rect.Contains(x, y);
    });
}

bool Gui::ButtonNow(const GuiRect& rect, std::string_view label) {
    // Recorded even when this button is itself covered, so that next frame it can still cover
    // those behind it.
    buttons_.push_back({rect, depth_});
    // Press and lift points are tested separately, so neither dragging off the button nor dragging
    // onto it from outside counts as a click.
    const bool pressedHere = rect.Contains(pressX_, pressY_) && !Covered(pressX_, pressY_);
    const bool over = rect.Contains(pointerX_, pointerY_) && !Covered(pointerX_, pointerY_);
    const bool clicked = released_ && pressedHere && over;

    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiCol look = held_ && pressedHere && over ? ImGuiCol_ButtonActive
                          : over                       ? ImGuiCol_ButtonHovered
                                                       : ImGuiCol_Button;
    ImDrawList& list = LayerList();
    const ImVec2 min(rect.x, rect.y), max(rect.x + rect.width, rect.y + rect.height);
    list.AddRectFilled(min, max, Tinted(style.Colors[look], color_), kButtonRounding);
    // A string_view need not end in a null, which the ImGui calls below rely on.
    const std::string text(label);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // Text 50 wide in a button 120 wide starts 35 in. Wider text gets a negative offset and sticks
    // out equally on both sides.
    const ImVec2 at(rect.x + (rect.width - size.x) * 0.5f, rect.y + (rect.height - size.y) * 0.5f);
    list.AddText(at, Tinted(style.Colors[ImGuiCol_Text], color_), text.c_str());
    return clicked;
}

// ImGui takes a wrap width of 0 as no wrapping, hence the minimum of 1. The rectangle's height is
// not used, so long text runs on below it.
void Gui::LabelNow(const GuiRect& rect, std::string_view text) {
    const std::string copy(text);
    LayerList().AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(rect.x, rect.y),
                        Tinted(ImGui::GetStyle().Colors[ImGuiCol_Text], color_), copy.c_str(),
                        nullptr, std::max(rect.width, 1.0f));
}

void Gui::RebuildTextFont() {
    textFontDirty_ = false;
    // Set even if no system font is found, so later texts fall back to the default font and do not
    // ask for a build each frame.
    textFontBuilt_ = true;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Clearing frees the old fonts, textFont_ among them. The default font is added first because
    // ImGui uses the atlas's first font when none is chosen.
    atlas.Clear();
    atlas.AddFontDefault();
    int face = 0;
    const std::filesystem::path file = Font::SystemFile(face);
    textFont_ = nullptr;
    if (!file.empty()) {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(atlas.GetGlyphRangesDefault());
        // ImWchar holds 16 bits here, so characters above U+FFFF are remembered but not baked.
        for (char32_t c : textGlyphs_)
            if (c <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(c));
        ImVector<ImWchar> ranges;
        builder.BuildRanges(&ranges);
        // The atlas keeps the pointer to the ranges and makes no copy, so they live in a member
        // and not in the local vector.
        textGlyphRanges_.assign(ranges.begin(), ranges.end());
        ImFontConfig config;
        config.FontNo = face;
        config.OversampleH = 1;
        textFont_ = atlas.AddFontFromFileTTF(file.c_str(), kTextFontPixels, &config,
                                             textGlyphRanges_.data());
    }
    atlas.Build();
    if (renderer_) renderer_->FontAtlasChanged();
}

void Gui::TextNow(const GuiRect& rect, std::string_view markup, const GuiTextStyle& style) {
    // The very first text waits a frame even if it is plain ASCII, as the system font is not built
    // yet.
    bool newGlyphs = !textFontBuilt_;
    for (std::size_t i = 0; i < markup.size();) {
        const char32_t c = DecodeUtf8(markup, i);
        if (c < 0x80) continue;
        // The binary search keeps the list sorted and free of duplicates. ASCII was skipped above
        // because the default ranges already hold it.
        auto at = std::lower_bound(textGlyphs_.begin(), textGlyphs_.end(), c);
        if (at != textGlyphs_.end() && *at == c) continue;
        textGlyphs_.insert(at, c);
        newGlyphs = true;
    }
    // The build waits for the next BeginFrame, by which time the other texts of this frame have
    // added their characters too, so one build serves them together.
    if (newGlyphs) {
        textFontDirty_ = true;
        return;
    }
    ImFont* font = textFont_ ? textFont_ : ImGui::GetFont();
    const ImVec4 base = ImGui::GetStyle().Colors[ImGuiCol_Text];
    std::vector<std::vector<GuiTextRun>> lines(1);
    for (GuiTextRun& run : ParseColorMarkup(markup, Color{base.x, base.y, base.z, base.w})) {
        std::size_t start = 0;
        // Splits a run at each newline while keeping its colour: "a\nb" puts "a" on the current
        // line and "b" on a new one. An empty line holds no runs but still takes up its height.
        for (std::size_t nl = run.text.find('\n');; nl = run.text.find('\n', start)) {
            const std::string piece = run.text.substr(start, nl - start);
            if (!piece.empty()) lines.back().push_back({piece, run.color});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    auto width = [&](const std::string& text) {
        return font->CalcTextSizeA(style.fontSize, FLT_MAX, 0.0f, text.c_str()).x;
    };
    const float left = rect.x + style.padding, top = rect.y + style.padding;
    const float innerWidth = rect.width - 2.0f * style.padding;
    const float innerHeight = rect.height - 2.0f * style.padding;
    const float blockHeight = style.fontSize * static_cast<float>(lines.size());
    // With a height of 100, padding 10 and two lines of size 20, the inner height is 80 and the
    // block 40, so the text starts 30 below the rectangle's top.
    float y = style.centred ? top + (innerHeight - blockHeight) * 0.5f : top;
    ImDrawList& list = LayerList();
    for (const auto& line : lines) {
        // The runs are measured together first, so a line of several colours is centred as a
        // whole.
        float lineWidth = 0.0f;
        for (const GuiTextRun& run : line) lineWidth += width(run.text);
        float x = style.centred ? left + (innerWidth - lineWidth) * 0.5f : left;
        for (const GuiTextRun& run : line) {
            const ImVec4 c(run.color.r, run.color.g, run.color.b, run.color.a);
            list.AddText(font, style.fontSize, ImVec2(x, y), Tinted(c, color_), run.text.c_str());
            x += width(run.text);
        }
        y += style.fontSize;
    }
}

void Gui::DrawTextureNow(const GuiRect& rect, const Texture* texture) {
    if (!texture) {
        LayerList().AddRectFilled(ImVec2(rect.x, rect.y),
                                  ImVec2(rect.x + rect.width, rect.y + rect.height),
                                  Tinted(ImVec4(1, 1, 1, 1), color_));
        return;
    }
    // The texture is drawn later, in EndFrame, so a share of it is taken now. The lock comes back
    // empty for a texture that no shared_ptr owns.
    std::shared_ptr<const Texture> held = texture->weak_from_this().lock();
    if (!renderer_ || !held) {
        // One flag serves both messages, so just the first problem met is logged, not one every
        // frame.
        if (!warnedTexture_)
            Log::Warning(renderer_ ? "Gui: DrawTexture needs a texture held by a shared_ptr"
                                   : "Gui: textures are not drawn without a renderer");
        warnedTexture_ = true;
        return;
    }
    // The callback below keeps the address of this entry; a deque does not move its elements when
    // more are pushed, as a vector could.
    textureDraws_.push_back({renderer_.get(), std::move(held), rect, color_});
    ImDrawList& list = LayerList();
    list.AddCallback(&Gui::RunTextureDraw, &textureDraws_.back());
    // The renderer drew with its own state; ImGui sets its own again before going on.
    list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

// Runs while the renderer goes through the draw commands. ImGui takes a plain function pointer, so
// the renderer travels inside the TextureDraw.
void Gui::RunTextureDraw(const ImDrawList*, const ImDrawCmd* command) {
    const auto& draw = *static_cast<const TextureDraw*>(command->UserCallbackData);
    draw.renderer->DrawTexture(*draw.texture, draw.rect, draw.tint);
}

void Gui::DrawOverlayWindow() {
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    // Dark enough to read over the salon's light walls.
    ImGui::SetNextWindowBgAlpha(0.75f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##diagnostics_overlay", nullptr, flags)) {
        const std::vector<DiagnosticsRow> figures = DiagnosticsRows(diagnostics());
        // The widest label of both groups is needed before the first row is drawn, because the
        // rows are placed as they are submitted.
        float labelWidth = 0.0f;
        for (const DiagnosticsRow& r : figures)
            labelWidth = std::max(labelWidth, ImGui::CalcTextSize(r.label.c_str()).x);
        for (const auto& [key, text] : overlayLines_)
            labelWidth = std::max(labelWidth, ImGui::CalcTextSize(key.c_str()).x);
        // Labels tinted in a column of their own, so the figures line up for the eye.
        auto row = [&](const std::string& label, const std::string& value) {
            // Labels and values are passed as data, not as format strings, so a '%' in them prints
            // as it is.
            ImGui::TextColored(kOverlayLabelColor, "%s", label.c_str());
            ImGui::SameLine(labelWidth + 2.0f * ImGui::GetStyle().ItemSpacing.x);
            ImGui::TextUnformatted(value.c_str());
        };
        for (const DiagnosticsRow& r : figures) row(r.label, r.value);
        if (!overlayLines_.empty()) ImGui::Separator();
        for (const auto& [key, text] : overlayLines_) row(key, text);
    }
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
}

Diagnostics Gui::diagnostics() const {
    Diagnostics d = GatherDiagnostics(engine_);
    d.frameSeconds = wallClock_.smoothSeconds();
    d.worstFrameSeconds = wallClock_.worstSeconds();
    // A source set by the caller replaces the render module's figures; the memory and object
    // counts stay as gathered.
    if (frameStats_) d.lastFrame = frameStats_();
    return d;
}

// Needs no open frame and no visible overlay.
std::vector<std::string> Gui::OverlayText() const {
    std::vector<std::string> lines;
    for (const DiagnosticsRow& r : DiagnosticsRows(diagnostics()))
        lines.push_back(r.label + ": " + r.value);
    for (const auto& [key, text] : overlayLines_) lines.push_back(key + ": " + text);
    return lines;
}

// The checks run left to right, so without a Gui or outside its frame no area is recorded and the
// answer is false.
bool Gui::Button(const GuiRect& rect, std::string_view label) {
    Gui* gui = Current();
    return gui && gui->inFrame_ && gui->ButtonNow(rect, label);
}

void Gui::Label(const GuiRect& rect, std::string_view text) {
    if (Gui* gui = Current(); gui && gui->inFrame_) gui->LabelNow(rect, text);
}

void Gui::Text(const GuiRect& rect, std::string_view markup, const GuiTextStyle& style) {
    if (Gui* gui = Current(); gui && gui->inFrame_) gui->TextNow(rect, markup, style);
}

void Gui::DrawTexture(const GuiRect& rect, const Texture* texture) {
    if (Gui* gui = Current(); gui && gui->inFrame_) gui->DrawTextureNow(rect, texture);
}

// Works outside the GUI phase too, but BeginFrame resets the depth, so a value set before the
// phase is lost.
void Gui::SetDepth(int depth) {
    if (Gui* gui = Current()) gui->depth_ = depth;
}

int Gui::depth() {
    Gui* gui = Current();
    return gui ? gui->depth_ : 0;
}

void Gui::SetColor(Color color) {
    if (Gui* gui = Current()) gui->color_ = color;
}

Color Gui::color() {
    Gui* gui = Current();
    return gui ? gui->color_ : Color::White();
}

// An existing key is changed in place and keeps its position. One that was removed and set again
// goes to the end, and removing an unknown key does nothing.
void Gui::SetOverlayLine(std::string_view key, std::string_view text) {
    Gui* gui = Current();
    if (!gui) return;
    auto& lines = gui->overlayLines_;
    auto it =
        std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == key; });
    if (text.empty()) {
        if (it != lines.end()) lines.erase(it);
    } else if (it != lines.end()) {
        it->second = text;
    } else {
        lines.emplace_back(key, text);
    }
}

}  // namespace engine
