// Helpers every test may use.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / std::string(name); }

    // Writes `contents` to `relative` below the folder, creating folders; returns the path.
    std::filesystem::path Write(std::string_view relative, std::string_view contents) const;

private:
    std::filesystem::path m_path;
};

std::string ReadAll(const std::filesystem::path& path);

// Lets pending events, size changes, idle work and timers run for `ms` milliseconds.
void Pump(int ms);
// Pumps until `done` holds or `ms` milliseconds have gone; what `done` says then.
bool PumpUntil(const std::function<bool()>& done, int ms = 8000);

// Takes a picture of a part of the screen (screen pixels) into a PNG file, making its folder;
// false when it could not be written.
bool SaveScreenPicture(const std::filesystem::path& file, int x, int y, int width, int height);

// Gives the process a temporary settings folder (HORTIVO_CONFIG_DIR) and scratch folder, so no
// test touches the user's files. Called by both test mains.
void IsolateEnvironment();

}  // namespace testing_support
