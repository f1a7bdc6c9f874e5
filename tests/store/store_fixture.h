// The fixture of the data-file tests: a fresh desktop and data folder, the records as start-up
// leaves them before the files are read, a ball window to draw notices in, and file helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/data_files_testing.h"
#include "platform/window.h"
#include "state/records.h"
#include "tests/support/environment.h"
#include "tests/support/test_support.h"

namespace store_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

inline std::string Field5(int value) {
    char field[8];
    std::snprintf(field, sizeof field, "%05d", value);
    return field;
}

class StoreTest : public harness::DesktopTest {
  protected:
    void SetUp() override {
        harness::DesktopTest::SetUp();
        ResetAllRecords();
        SetStartUpValues();
        OpenBallWindow();
        ::testing::internal::CaptureStderr();
    }
    void TearDown() override {
        ::testing::internal::GetCapturedStderr();
        platform::data_files_testing::InterruptSavesAfter(std::nullopt);
        platform::data_files_testing::RefuseReads(false);
        harness::DesktopTest::TearDown();
    }

    // What the game wrote on the error output since the last call.
    static std::string ErrorOutput() {
        std::string output = ::testing::internal::GetCapturedStderr();
        ::testing::internal::CaptureStderr();
        return output;
    }
    static int LinesOf(const std::string& output) {
        return static_cast<int>(std::count(output.begin(), output.end(), '\n'));
    }

    // What start-up sets before it reads the options file.
    static void SetStartUpValues() {
        for (Player* player : {&Player1Name, &Player2Name}) {
            *player = {};
            player->ColorR = 100;
            player->ColorG = 220;
            player->ColorB = 100;
        }
        std::snprintf(Player1Name.Name, sizeof Player1Name.Name, "%-20s", "Player 1");
        std::snprintf(Player2Name.Name, sizeof Player2Name.Name, "%-20s", "Player 2");
        Options.mouseSensitivity = 6.0f;
    }

    // A fresh ball window: nothing drawn on it yet.
    static void OpenBallWindow() {
        if (Windows.ball != nullptr) platform::DestroyWindow(Windows.ball);
        platform::RegisterWindowClass(
            {"StoreTestBall",
             [](platform::WindowHandle, const platform::Message&) { return std::intptr_t{0}; },
             ""});
        Windows.ball = platform::CreateWindow({"StoreTestBall", "ball", 0, 0, 200, 60, true});
        platform::ShowWindow(Windows.ball, platform::ShowCommand::ShowNoActivate);
    }

    // Whether anything was drawn where the game writes "Could not open File".
    static bool NoticeShown() {
        for (int y = 10; y < 40; ++y) {
            for (int x = 5; x < 150; ++x) {
                if (platform::virtual_desktop::WindowPixelOpaque(Windows.ball, x, y)) return true;
            }
        }
        return false;
    }

    std::filesystem::path PathOf(const std::string& name) const { return DataDir() / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    Bytes FileBytes(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void PutFile(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Runs read while the named file cannot be used: held by another process, or (held false)
    // unreadable; afterwards the file is free again. False when it could not be held.
    static bool WhileUnusable(const char* name, bool held, const std::function<void()>& read) {
        std::optional<platform::data_files_testing::HeldByAnotherProcess> other;
        if (held) {
            other.emplace(name);
            if (!other->Held()) return false;
        }
        platform::data_files_testing::RefuseReads(!held);
        read();
        platform::data_files_testing::RefuseReads(false);
        return true;
    }

    std::uint64_t InodeOf(const std::string& name) const {
        return harness::FileIdentity(PathOf(name));
    }
    // Removes a file, read-only or not (Windows refuses to remove a read-only file).
    void RemoveFile(const std::string& name) const {
        std::error_code ignored;
        std::filesystem::permissions(PathOf(name), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove(PathOf(name));
    }
    // Read-only for everybody: even the superuser's saves must leave it alone.
    void MakeReadOnly(const std::string& name) const {
        std::filesystem::permissions(PathOf(name), std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
    }
    // A data folder that can never be created, even for root: its parent is a plain file.
    void UseUncreatableDataFolder() const {
        PutFile("not-a-folder", BytesOf("x"));
        harness::SetVariable("TOSSAROO_DATA_DIR", DataDir() / "not-a-folder" / "tossaroo");
    }
};

}  // namespace store_test
