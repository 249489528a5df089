// SPDX-License-Identifier: GPL-3.0-or-later
// Long path names: existing files come back absolute, with every component
// in its long form; anything missing gives nothing.
#include "platform/paths.h"
#include "deeptree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace platform {
namespace {

// A fresh folder with "a long folder name/save file.srm" in it, removed
// afterwards; the current directory is the folder while the test runs.
class LongPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("qv-paths-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                                            + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "a long folder name");
        file = root / "a long folder name" / "save file.srm";
        std::ofstream(file) << "x";
        previous = fs::current_path();
        fs::current_path(root);
    }
    void TearDown() override
    {
        fs::current_path(previous);
        fs::remove_all(root);
    }
    static std::string utf8(const fs::path &p)
    {
        const std::u8string s = p.u8string();
        return std::string(s.begin(), s.end());
    }
    // The path as the system writes it, separators included.
    static std::string native(const fs::path &p) { return utf8(p.lexically_normal().make_preferred()); }

    fs::path root, file, previous;
};

TEST_F(LongPaths, ExistingFilesComeBackAbsolute)
{
    const std::string expected = native(fs::absolute(file));
    const std::string cases[] = {
        utf8(fs::absolute(file)),
        "a long folder name/save file.srm",                  // relative to the current folder
        "./a long folder name/../a long folder name/save file.srm",
    };
    for (const auto &c : cases)
        EXPECT_EQ(longPathName(c).value_or("none"), expected) << c;
    EXPECT_EQ(longPathName(utf8(fs::absolute(root / "a long folder name"))).value_or("none"),
              native(fs::absolute(root / "a long folder name")));
}

TEST_F(LongPaths, PathsPastTheOldWindowsLimitComeBack)
{
    DeepTree deep(fs::absolute(root));
    const fs::path file = deep.file("save.srm");
    std::ofstream(file) << "x";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(longPathName(utf8(file)).value_or("none"), native(file));
}

TEST_F(LongPaths, MissingComponentsGiveNothing)
{
    const std::string cases[] = {
        "",
        "missing.srm",
        "a long folder name/missing.srm",
        "missing folder/save file.srm",
        utf8(fs::absolute(root / "missing folder" / "save file.srm")),
    };
    for (const auto &c : cases)
        EXPECT_FALSE(longPathName(c).has_value()) << c;
}

TEST_F(LongPaths, ShortNamesBecomeLong)
{
#ifdef _WIN32
    const std::wstring longForm = fs::absolute(file).wstring();
    wchar_t shortForm[MAX_PATH];
    const DWORD n = GetShortPathNameW(longForm.c_str(), shortForm, MAX_PATH);
    ASSERT_GT(n, 0u);
    ASSERT_LT(n, static_cast<DWORD>(MAX_PATH));
    const fs::path shortPath(std::wstring(shortForm, n));
    ASSERT_NE(shortPath.filename(), file.filename()) << "the system made no short name";
    EXPECT_EQ(longPathName(utf8(shortPath)).value_or("none"), native(fs::absolute(file)));
    // Wildcards name no single file.
    EXPECT_FALSE(longPathName(utf8(root / "a long folder name" / "*.srm")).has_value());
#else
    GTEST_SKIP() << "no short names on this system";
#endif
}

} // namespace
} // namespace platform
