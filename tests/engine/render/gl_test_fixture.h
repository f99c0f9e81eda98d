#pragma once
// Rendering tests: one hidden window and GL context per test binary (SDL's offscreen driver
// on Mesa under ctest), a fresh engine with a drawing render module per test, and helpers
// that build quads and read pixels back. Skips only when no GL context can be made at all.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_module.h"

namespace engine::testing_gl {

inline constexpr int kScreenSize = 64;

/// Made on first use, kept for the life of the test binary; null when GL is unavailable.
inline GlContext* SharedContext() {
    static std::unique_ptr<GlContext> context = GlContext::Create({.width = kScreenSize,
                                                                   .height = kScreenSize,
                                                                   .title = "render tests",
                                                                   .hidden = true,
                                                                   .vsync = false});
    return context.get();
}

/// A square of side `size` centred on the origin of its object, in the x-y plane.
inline std::shared_ptr<Mesh> Square(float size) {
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

inline std::shared_ptr<Material> Flat(const char* shader, Color color) {
    auto m = std::make_shared<Material>(Shader::Find(shader));
    m->color = color;
    return m;
}

class GlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gl = SharedContext();
        if (!gl) GTEST_SKIP() << "no OpenGL context can be made here";
        EngineConfig config;
        config.screen = {kScreenSize, kScreenSize, 96.0f};
        engine = std::make_unique<Engine>(config);
        module = static_cast<RenderModule*>(engine->AddModule(std::make_unique<RenderModule>(gl)));
    }
    void TearDown() override { engine.reset(); }

    /// Orthographic, at z = 10 looking down -z, seeing x and y from -1 to 1.
    Camera* AddCamera(Color background = Color::Black(), const char* name = "Camera") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition({0, 0, 10});
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 1.0f;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 100.0f;
        cam->backgroundColor = background;
        return cam;
    }

    MeshRenderer* AddQuad(const glm::vec3& position, float size, std::shared_ptr<Material> material,
                          const char* name = "Quad") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(position);
        go->AddComponent<MeshFilter>()->SetMesh(Square(size));
        MeshRenderer* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    void Frame() { engine->Step(1.0f / 60.0f); }

    /// Back-buffer pixel at a world point of the plane the cameras above see.
    Color32 ScreenAt(float x, float y) {
        return PixelOf(nullptr, static_cast<int>((x + 1.0f) * 0.5f * kScreenSize),
                       static_cast<int>((y + 1.0f) * 0.5f * kScreenSize));
    }
    /// Every pixel of `source` (null: the back buffer), bottom row first.
    std::vector<Color32> AllPixels(const RenderTexture* source = nullptr) {
        std::vector<Color32> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(module->ReadPixels(source, pixels, w, h));
        return pixels;
    }
    Color32 PixelOf(const RenderTexture* source, int x, int y) {
        std::vector<Color32> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(module->ReadPixels(source, pixels, w, h));
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return pixels.empty() ? Color32{} : pixels[static_cast<std::size_t>(y) * w + x];
    }

    GlContext* gl = nullptr;
    std::unique_ptr<Engine> engine;
    RenderModule* module = nullptr;
};

/// Channels within `tolerance` of each other (blending rounds differently across drivers).
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
               << int(actual.a) << ") instead of (" << int(expected.r) << ", " << int(expected.g)
               << ", " << int(expected.b) << ", " << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing_gl
