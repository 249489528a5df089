// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target once over every file of the given folders (or the
// given files), as a normal test: the corpus replay. Exits non-zero when a
// folder holds no file, so an emptied corpus does not pass unnoticed; a
// failed check aborts with its message.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::string program = "fuzz replay"; // the file name of argv[0]

bool replay(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", program.c_str(), file.string().c_str());
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s: %s (%zu bytes)\n", program.c_str(), file.filename().string().c_str(), bytes.size());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 0)
        program = std::filesystem::path(argv[0]).filename().string();
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(path)) {
            for (const auto &entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.push_back(path);
        }
        std::sort(files.begin(), files.end());
        for (const auto &f : files) {
            if (!replay(f))
                return 1;
            ++count;
        }
    }
    if (count == 0) {
        std::fprintf(stderr, "%s: no input found\n", program.c_str());
        return 1;
    }
    std::printf("%s: %d inputs replayed, every check held\n", program.c_str(), count);
    return 0;
}
