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

class LocalizationTable {
  public:
    LocalizationTable() { UseTable(kSmallTable); }
    ~LocalizationTable() {
        LocalizationManager::ResetForTests();
        engine::PublisherService::SetChannelNameForTests("");
        engine::Resources::Reset();
    }
    /// Starts over with this table (null: no table at all) and forgets the manager.
    void UseTable(const char* text) {
        std::filesystem::create_directories(assets_ / "My");
        std::filesystem::remove(assets_ / "My" / "lang.txt");
        if (text) std::ofstream(assets_ / "My" / "lang.txt", std::ios::binary) << text;
        engine::Resources::SetRoot(assets_.path());
        LocalizationManager::ResetForTests();
    }

  private:
    engine::test::TempFolder assets_{"assets"};
};

class LocalizationTest : public ::testing::Test {
  protected:
    void UseTable(const char* text) { table_.UseTable(text); }
    static std::string Hello() {
        const std::string* text = LocalizationManager::GetInstance().GetValue("hello");
        return text ? *text : "(none)";
    }

  private:
    LocalizationTable table_;
};

}  // namespace salon::testing
