#pragma once
// Immediate-mode drawing over the finished frame, through Dear ImGui: buttons, labels and
// textures placed by rectangle from OnGUI, plus the developer's overlay (F3: the diagnostics,
// diagnostics.h), whose figures the Gui also writes into the state dump under "diagnostics".
//
//   void DebugPanel::OnGUI() {
//       Gui::SetDepth(-10);                       // in front of depth 0
//       Gui::Label({10, 10, 300, 20}, "customer: Anton");
//       if (Gui::Button({10, 40, 120, 40}, "Reload")) Reload();
//   }
//
// Rectangles are pixels from the UPPER left (x, y, width, height), as screen layouts are
// written; input positions elsewhere in the engine are from the lower left. Calls outside
// the GUI phase, or with no Gui installed, draw nothing and return false.
//
// Depth orders whole layers: a lower depth is drawn in front and gets the pointer first
// (a button is not clicked where a button of a lower depth covered the point in the previous
// frame). Depth and colour are reset to 0 and white at the start of each GUI phase and
// otherwise stay as last set, so an OnGUI that changes them sets them at its top.
//
// Buttons follow finger 0 (the mouse's left button): a click is a lift inside the button
// of a touch that went down inside it. Nothing here needs a window; drawing needs a renderer
// (SetRenderer), which the application gives when it has a GL context. Textures are drawn by
// the renderer in their place among ImGui's draw commands, so depth orders them too.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/frame_phase.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/frame_times.h"
#include "engine/render/render_stats.h"

struct ImDrawCmd;
struct ImDrawData;
struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace engine {

class Engine;
class Texture;

/// Pixels from the upper left of the screen.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

/// How Gui::Text lays out its text.
struct GuiTextStyle {
    /// Pixel height of a line (the GUI font scaled).
    float fontSize = 13.0f;
    /// Inner margin on every side of the rectangle, pixels.
    float padding = 0.0f;
    /// Each line centred across, the block centred up and down; else from the upper left.
    bool centred = false;
};

/// Draws ImGui's draw data (the OpenGL backend in the application, a recorder in tests).
class GuiRenderer {
  public:
    virtual ~GuiRenderer() = default;
    /// Before ImGui's frame begins (the backend makes its font texture here).
    virtual void NewFrame() = 0;
    /// Runs the draw commands in order; a command with a user callback other than ImGui's
    /// reset-state marker is called, as ImGui's backends do.
    virtual void Draw(ImDrawData& data) = 0;
    /// The font atlas was built again (Gui::Text met new glyphs); its texture must follow.
    virtual void FontAtlasChanged() {}
    /// Called from within Draw for each Gui::DrawTexture, in its place.
    virtual void DrawTexture(const Texture& texture, const GuiRect& rect, Color tint) = 0;
};

class Gui final : public EngineModule {
  public:
    /// The GPU work of the last finished frame, for the diagnostics.
    using FrameStatsSource = std::function<RenderStats()>;
    /// Seconds from any fixed point, never going back; the overlay's frame time.
    using Clock = std::function<double()>;

    /// The engine's Gui, added on first call.
    static Gui& Install(Engine& engine);
    /// The current engine's Gui, or null.
    static Gui* Current();

    explicit Gui(Engine& engine);
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // The immediate-mode calls, for OnGUI.
    /// True in the frame the button is clicked.
    static bool Button(const GuiRect& rect, std::string_view label);
    /// Text from the rect's upper left, wrapped at its width.
    static void Label(const GuiRect& rect, std::string_view text);
    /// Text with colour markup (gui_markup.h) in the rect, laid out by the style: lines break
    /// at '\n' only, runs outside a colour tag take the current text colour. It is drawn in
    /// the system font (Chinese and English), whose glyphs are baked at the start of the GUI
    /// phase after a text first asks for them: a text with new characters shows from the
    /// next frame on.
    static void Text(const GuiRect& rect, std::string_view markup, const GuiTextStyle& style);
    /// The texture stretched over the rect, tinted by the colour; null draws the colour alone
    /// (full-screen flashes). The texture must be held by a shared_ptr (as loaded textures
    /// are); it is kept alive until drawn.
    static void DrawTexture(const GuiRect& rect, const Texture* texture);
    static void SetDepth(int depth);
    static int depth();
    /// Multiplies everything drawn after it.
    static void SetColor(Color color);
    static Color color();

    /// A line of the overlay under `key`, after the diagnostics, in the order keys first
    /// appeared; empty text removes it. Any time, not only in OnGUI.
    static void SetOverlayLine(std::string_view key, std::string_view text);

    bool overlayVisible() const { return overlayVisible_; }
    void SetOverlayVisible(bool visible) { overlayVisible_ = visible; }
    void ToggleOverlay() { overlayVisible_ = !overlayVisible_; }
    /// The figures now, the frame time measured on the wall clock between GUI phases (not the
    /// engine's step, which --fixed-dt fixes). Gathered when asked: the overlay asks only
    /// while it is shown.
    Diagnostics diagnostics() const;
    /// The overlay's lines, "label: figures": the diagnostics' rows, then the keyed lines.
    std::vector<std::string> OverlayText() const;

    void SetRenderer(std::unique_ptr<GuiRenderer> renderer);
    /// The render module's last frame unless set (tests set their own).
    void SetFrameStatsSource(FrameStatsSource source) { frameStats_ = std::move(source); }
    /// The steady clock unless set (tests set their own).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    /// The frame's layers as they are drawn, back to front, and the ImGui windows (the
    /// overlay) after them. Valid after the GUI phase until the next one.
    const ImDrawData& drawData() const;

    ModuleSlot slot() const override { return ModuleSlot::Gui; }
    void BeforePhase(FramePhase phase) override;
    void AfterPhase(FramePhase phase) override;

  private:
    struct Layer;
    struct TextureDraw {
        GuiRenderer* renderer;
        std::shared_ptr<const Texture> texture;
        GuiRect rect;
        Color tint;
    };
    struct ButtonArea {
        GuiRect rect;
        int depth;
    };

    void BeginFrame();
    void EndFrame();
    void FeedPointer();
    void DrawOverlayWindow();
    /// The default font, then the system font with every glyph a text asked for.
    void RebuildTextFont();
    ImDrawList& LayerList();
    bool Covered(float x, float y) const;
    bool ButtonNow(const GuiRect& rect, std::string_view label);
    void LabelNow(const GuiRect& rect, std::string_view text);
    void TextNow(const GuiRect& rect, std::string_view markup, const GuiTextStyle& style);
    void DrawTextureNow(const GuiRect& rect, const Texture* texture);
    static void RunTextureDraw(const ImDrawList* list, const ImDrawCmd* command);

    Engine& engine_;
    ImGuiContext* context_;
    std::unique_ptr<GuiRenderer> renderer_;
    /// This frame's textures, at stable addresses for the draw callbacks.
    std::deque<TextureDraw> textureDraws_;
    FrameStatsSource frameStats_;
    Clock clock_;
    FrameTimes wallClock_;
    double lastFrameStart_ = -1.0;
    std::vector<std::unique_ptr<Layer>> layers_;
    std::unique_ptr<ImDrawData> composed_;
    std::vector<ImDrawList*> composedLists_;
    std::vector<std::pair<std::string, std::string>> overlayLines_;
    std::vector<ButtonArea> buttons_;
    std::vector<ButtonArea> previousButtons_;
    /// Upper-left pixels of finger 0 now and where its current touch went down.
    float pointerX_ = -1, pointerY_ = -1;
    float pressX_ = -1, pressY_ = -1;
    bool pressed_ = false, released_ = false, held_ = false;
    int depth_ = 0;
    Color color_ = Color::White();
    bool inFrame_ = false;
    bool overlayVisible_ = false;
    bool warnedTexture_ = false;
    ImFont* textFont_ = nullptr;
    std::vector<char32_t> textGlyphs_;             // sorted
    std::vector<unsigned short> textGlyphRanges_;  // ImWchar pairs, alive for the atlas
    bool textFontBuilt_ = false;
    bool textFontDirty_ = false;
};

}  // namespace engine
