#pragma once
// A tools table built in code, as the salon scene holds it: the table object first, then its
// pages and their items below it (so the table starts before its tools), seen by a main
// camera under a camera holder at (page x, 1.6, 2.3) looking at the plane z = 0. Pages in
// scene order, with their x: tools B (-2), photo (-4, plain), tools A (-6, scissors first),
// paint (0, hidden until laid out), tools C (-8); so by x, page 0 is the paint page, 1 tools B,
// 2 the photo page, 3 tools A (where the camera holder starts), 4 tools C. A small stand-in for the
// touch router hands the table the fingers it accepts. Null audio, fixed 0.05 s frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/audio/sound_fixture.h"
#include "game/table/paint_bucket.h"
#include "game/table/photo_page_listener.h"
#include "game/table/tool_group.h"
#include "game/table/tool_group_paint_buckets.h"
#include "game/table/tool_group_tools.h"
#include "game/table/tools_table.h"
#include "game/tools/tool.h"
#include "game/tools/tool_sounds.h"
#include "support/clip_player.h"

namespace salon::testing {

/// The wallpaper manager as the table sees it: writes down what it is told.
class RecordingWallpaper : public engine::Component, public PhotoPageListener {
  public:
    std::vector<bool> told;
    void isOnPhotoPage(bool onPhotoPage) override { told.push_back(onPhotoPage); }
};

class TableTest : public SoundTest {
  protected:
    static constexpr float kToolY = 1.0f;
    static constexpr float kSurfaceY = 0.5f;

    void SetUp() override {
        SoundTest::SetUp();
        input = &engine::Input::Install(*eng);
        WriteClip("shave_action2", 0.2f);  // the cutting loop ToolSounds makes at start
        sounds = engine::GameObject::Create("Sounds")->AddComponent<ToolSounds>();
        wallpaper = engine::GameObject::Create("Wallpaper")->AddComponent<RecordingWallpaper>();

        holder = engine::GameObject::Create("CameraHolder");
        holder->transform()->SetPosition({-6.0f, ToolsTable::kRestingY, ToolsTable::kRestingZ});
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetParent(holder->transform(), false);
        camera = cam->AddComponent<engine::Camera>();

        tableObject = engine::GameObject::Create("ToolsTable");
        table = tableObject->AddComponent<ToolsTable>();
        table->cameraHolder = holder;
        table->cameraPage = 2;
        Child(tableObject, "Surface", {-4.0f, kSurfaceY, 0.0f}, {12.0f, 0.2f, 0.1f})
            ->SetTag("ToolsTable");
        for (int i = 0; i < 6; ++i) {  // one dot more than there are pages
            engine::GameObject* dot = engine::GameObject::Create("Dot" + std::to_string(i));
            dot->transform()->SetPosition({0.1f * i, 0.2f, 0.0f});
            table->paginationMarkers.emplace_back(dot);
        }
        highlight = engine::GameObject::Create("PaginationHighlight");
        highlight->transform()->SetPosition({0.0f, 0.2f, 0.1f});
        table->paginationMarker = highlight;
        marker = engine::GameObject::Create("SelectedToolMarker");
        marker->transform()->SetPosition({0.0f, 0.8f, 0.0f});
        table->selectedToolMarker = marker;

        toolsB = Page<ToolGroupTools>("ToolsB", -2.0f);
        toolsB->defaultTool = kCurl;
        curl = AddTool(toolsB, "Curl", kCurl, -0.3f);
        instantShower = AddTool(toolsB, "InstantShower", kShower, 0.3f);
        instantShower->InstantOn = true;

        photo = Page<ToolGroup>("Photo", -4.0f);

        toolsA = Page<ToolGroupTools>("ToolsA", -6.0f);
        toolsA->defaultTool = kCut;
        comb = AddTool(toolsA, "Comb", kComb, -0.6f);
        scissors = AddTool(toolsA, "Scissors", kCut, -0.2f);
        shower = AddTool(toolsA, "Shower", kShower, 0.2f);
        grow = AddTool(toolsA, "Grow", kGrow, 0.6f);
        grow->mainModel->SetActive(false);  // hidden model: cannot be picked

        paint = Page<ToolGroupPaintBuckets>("Paint", 0.0f);
        paint->gameObject()->SetActive(false);
        red = AddCan(paint, "Red", -0.3f, {0.9f, 0.1f, 0.1f, 0.5f});
        blue = AddCan(paint, "Blue", 0.3f, {0.1f, 0.2f, 0.9f, 0.5f});

        toolsC = Page<ToolGroupTools>("ToolsC", -8.0f);
        toolsC->defaultTool = kRazor;
        razor = AddTool(toolsC, "Razor", kRazor, 0.0f);
        razor->gameObject()->SetActive(false);  // shown by the layout

        input->fingerDown.Subscribe([this](int finger, glm::vec2 pos) {
            tableOwnsFinger = table->shouldAcceptTouch(finger, pos);
        });
        input->fingerMove.Subscribe([this](int finger, glm::vec2 pos) {
            if (tableOwnsFinger) table->onTouchMoved(finger, pos);
        });
        input->fingerUp.Subscribe([this](int finger, glm::vec2 pos, float held) {
            if (tableOwnsFinger) table->onTouchUp(finger, pos, held);
            tableOwnsFinger = false;
        });
        Frames(1);  // everything starts; the table lays out its pages
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name, glm::vec3 at,
                              glm::vec3 colliderSize = glm::vec3(0.0f)) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        if (colliderSize != glm::vec3(0.0f))
            go->AddComponent<engine::BoxCollider>()->size = colliderSize;
        return go;
    }
    template <typename Group>
    Group* Page(const char* name, float x) {
        auto* page = Child(tableObject, name, {})->AddComponent<Group>();
        page->cameraPosition = x;
        return page;
    }
    Tool* AddTool(ToolGroup* page, const std::string& name, ActiveTool id, float x) {
        engine::GameObject* go =
            Child(page->gameObject(), name, {x, kToolY, 0.0f}, glm::vec3(0.3f));
        engine::GameObject* modelHolder = Child(go, name + "Holder", {});
        PlayerWith(modelHolder, {"ToolSelectionActive", "ToolSelectionInactive"});
        engine::GameObject* model = Child(modelHolder, name + "Model", {});
        PlayerWith(model, {"ToolSelectionInactive"});
        Tool* tool = go->AddComponent<Tool>();
        tool->toolId = id;
        tool->modelHolder = modelHolder;
        tool->mainModel = model;
        return tool;
    }
    /// A can whose four strand colours are `color` darkened step by step, so each is told apart.
    PaintBucket* AddCan(ToolGroup* page, const std::string& name, float x, engine::Color color) {
        engine::GameObject* go =
            Child(page->gameObject(), name, {x, kToolY, 0.0f}, glm::vec3(0.3f));
        PlayerWith(Child(go, "tool_color_cap", {}), {"color_can_open", "color_can_close"});
        Child(go, "tool_color_can", {});
        engine::GameObject* top = Child(go, "Top", {});
        top->AddComponent<engine::MeshRenderer>();
        auto* can = go->AddComponent<PaintBucket>();
        auto shade = [&](float f) {
            return engine::Color{color.r * f, color.g * f, color.b * f, color.a};
        };
        can->hairColor = shade(1.0f);
        can->centerColor1 = shade(0.9f);
        can->centerColor2 = shade(0.8f);
        can->tipColor = shade(0.7f);
        can->canColor = shade(0.6f);
        can->sprayCanTop = top;
        return can;
    }

    static engine::Animation* SelectionOf(const Tool* tool) {
        return tool->modelHolder->GetComponent<engine::Animation>();
    }
    static engine::Animation* CapOf(const PaintBucket* can) {
        return can->cap->GetComponent<engine::Animation>();
    }

    glm::vec2 ScreenOf(glm::vec3 world) const {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    glm::vec2 ScreenOf(const engine::Component* item) const {
        return ScreenOf(item->transform()->position());
    }
    /// A point of the table surface in the middle of the screen.
    glm::vec2 SurfacePoint() const {
        return ScreenOf({holder->transform()->position().x, kSurfaceY, 0.0f});
    }
    /// Screen pixels per world unit on the plane z = 0.
    float PixelsPerUnit() const { return ScreenOf({1, 0, 0}).x - ScreenOf({0, 0, 0}).x; }
    float HolderX() const { return holder->transform()->position().x; }
    /// Puts the camera holder on `page` at once, as after a photo.
    void ShowPage(int page) {
        table->cameraPage = page;
        table->ForceCameraPage();
        table->SelectToolInActiveGroup();
    }

    void Down(glm::vec2 p) {
        finger = p;
        input->InjectFingerDown(0, p);
        Frames(1);
    }
    void MoveBy(float dx) {
        finger.x += dx;
        input->InjectFingerMove(0, finger);
        Frames(1);
    }
    void Up() {
        input->InjectFingerUp(0, finger);
        Frames(1);
    }

    engine::Input* input = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* tableObject = nullptr;
    engine::GameObject* highlight = nullptr;
    engine::GameObject* marker = nullptr;
    ToolsTable* table = nullptr;
    ToolSounds* sounds = nullptr;
    RecordingWallpaper* wallpaper = nullptr;
    ToolGroupTools *toolsA = nullptr, *toolsB = nullptr, *toolsC = nullptr;
    ToolGroup* photo = nullptr;
    ToolGroupPaintBuckets* paint = nullptr;
    Tool *comb = nullptr, *scissors = nullptr, *shower = nullptr, *grow = nullptr, *curl = nullptr,
         *instantShower = nullptr, *razor = nullptr;
    PaintBucket *red = nullptr, *blue = nullptr;
    bool tableOwnsFinger = false;
    glm::vec2 finger{0.0f};
};

}  // namespace salon::testing
