// SPDX-License-Identifier: GPL-3.0-or-later
// A folder deeper than plain Windows file calls reach (260 characters a
// path), for the tests of the platform calls.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// Made below `top` at construction; at the end its files and folders go
// again. Removed through the extended path form on Windows, since the C
// runtime's own calls stop at 260 characters there.
class DeepTree {
public:
    explicit DeepTree(const std::filesystem::path &top) : m_top(top.lexically_normal())
    {
        m_folder = m_top;
        while (m_folder.native().size() < 300)
            m_folder /= "folder-of-a-deep-tree";
        std::filesystem::create_directories(m_folder);
    }
    ~DeepTree()
    {
        for (const auto &name : m_files)
            removeEntry(m_folder / name, false);
        for (auto f = m_folder; f != m_top && f.has_relative_path(); f = f.parent_path())
            removeEntry(f, true);
    }
    DeepTree(const DeepTree &) = delete;
    DeepTree &operator=(const DeepTree &) = delete;

    // A file in the deepest folder, removed at the end.
    std::filesystem::path file(const std::string &name)
    {
        m_files.push_back(name);
        return m_folder / name;
    }
    const std::filesystem::path &folder() const { return m_folder; }

private:
    static void removeEntry(const std::filesystem::path &p, bool folder)
    {
#ifdef _WIN32
        const std::wstring extended = L"\\\\?\\" + p.lexically_normal().make_preferred().wstring();
        if (folder)
            RemoveDirectoryW(extended.c_str());
        else
            DeleteFileW(extended.c_str());
#else
        (void)folder;
        std::error_code ignored;
        std::filesystem::remove(p, ignored);
#endif
    }

    std::filesystem::path m_top, m_folder;
    std::vector<std::string> m_files;
};
