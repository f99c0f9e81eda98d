// The street's figures walk and roll by their "idle" clip: it sits on a direct child of the
// figure's root (where the street object sets its pace), is named "idle", loops, and moves only
// parts the figure has; wheels and legs that a typo left unnamed would stand still unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/content/content_files.h"

using namespace salon::testing;

namespace {

// The node at `path` ("Arm", "Legs/Left") below `node`, or null.
const nlohmann::json* Below(const nlohmann::json& node, const std::string& path) {
    const nlohmann::json* at = &node;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        if (!at->contains("children")) return nullptr;
        const nlohmann::json* next = nullptr;
        for (const nlohmann::json& child : (*at)["children"])
            if (child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

TEST(StreetFiguresTest, EachIdleClipLoopsOnADirectChildAndMovesPartsTheFigureHas) {
    int figures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("OutdoorObjects"))) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const nlohmann::json root = ReadAssetJson("OutdoorObjects/" + name + ".json")["root"];
        int players = 0;
        for (const nlohmann::json& child : root.value("children", nlohmann::json::array())) {
            const nlohmann::json* player = FindComponent(child, "Animation");
            if (!player) continue;
            ++players;
            const nlohmann::json clip =
                ReadAssetJson((*player)["fields"]["clip"].get<std::string>() + ".anim");
            ASSERT_TRUE(clip.is_object());
            EXPECT_EQ(clip["name"], "idle");
            EXPECT_EQ(clip["wrap"], "loop");
            ASSERT_FALSE(clip["curves"].empty());
            for (const nlohmann::json& curve : clip["curves"])
                EXPECT_NE(Below(child, curve["path"]), nullptr) << curve["path"];
        }
        EXPECT_EQ(players, 1);
        ++figures;
    }
    EXPECT_GE(figures, 6);
}

}  // namespace
