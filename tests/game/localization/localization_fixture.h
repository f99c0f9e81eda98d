#pragma once
// A throw-away assets root holding a small "My/lang" table, a fresh LocalizationManager and
// the publisher's channel of the test's choice.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/resources.h"
#include "engine/platform/publisher_service.h"
#include "game/localization/localization_manager.h"
#include "support/temp_folder.h"

namespace salon::testing {

inline constexpr const char* kSmallTable = "hello=你好=Hello\nplay=玩吧=Play";

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override { UseTable(kSmallTable); }
    void TearDown() override {
        LocalizationManager::ResetForTests();
        engine::PublisherService::SetChannelNameForTests("");
        engine::Resources::Reset();
    }
    /// Starts over with this table (none: no table at all) and forgets the manager.
    void UseTable(const char* text) {
        std::filesystem::create_directories(assets / "My");
        std::filesystem::remove(assets / "My" / "lang.txt");
        if (text) std::ofstream(assets / "My" / "lang.txt", std::ios::binary) << text;
        engine::Resources::SetRoot(assets.path());
        LocalizationManager::ResetForTests();
    }
    static std::string Hello() {
        const std::string* text = LocalizationManager::GetInstance().GetValue("hello");
        return text ? *text : "(none)";
    }

    engine::test::TempFolder assets{"assets"};
};

}  // namespace salon::testing
