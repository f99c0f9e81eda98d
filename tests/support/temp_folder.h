#pragma once
// A folder of one test's own, empty when the test starts and gone when it ends. ctest runs
// every case as its own process, side by side (and other build trees may run theirs at the
// same time), so the name carries the process id as well as the test's name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::test {

/// TempDir()/strand-<pid>/<Suite>.<Test>[.<purpose>], with the '/' of parameterized names
/// turned into '_'.
inline std::filesystem::path UniqueTestPath(std::string_view purpose = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no_test";
    for (char& c : name)
        if (c == '/') c = '_';
    // One path part holds at most 255 bytes. Cases run one after another in a process, so a
    // cut-off name cannot meet its twin.
    if (name.size() > 200) name.resize(200);
    // Appended rather than `"." + std::string(...)`: GCC 12 inlines that operator+ into a
    // bogus -Wstringop-overflow in every test that includes this header.
    if (!purpose.empty()) name.append(".").append(purpose.substr(0, 40));
    return std::filesystem::path(::testing::TempDir()) / ("strand-" + std::to_string(::getpid())) /
           name;
}

class TempFolder {
  public:
    explicit TempFolder(std::string_view purpose = "") : path_(UniqueTestPath(purpose)) {
        // A crashed earlier process with the same id may have left it behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::remove(path_.parent_path(), ec);  // only once it is empty
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::test
