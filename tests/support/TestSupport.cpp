/*
 * Gives tests folders of their own, a way to let the toolkit work while they wait, and screen
 * pictures. Both the per-test folders and the process-wide environment folder get their names from
 * one helper. IsolateEnvironment must run before anything reads the variables it sets.
 */
#include "TestSupport.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

namespace {
std::filesystem::path MakeUniqueDir(const std::string& prefix) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / (prefix + std::to_string(gen()));
        std::error_code ec;
        // With an error code given, create_directory returns false both on failure and for a
        // folder that already exists, so a name in use is never shared and the loop tries another.
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
    }
    throw std::runtime_error("cannot create a temporary folder");
}
}  // namespace

TempDir::TempDir() : m_path(MakeUniqueDir("hortivo-test-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::filesystem::path TempDir::Write(std::string_view relative, std::string_view contents) const {
    auto path = m_path / std::string(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // The stream closes on return, so the caller finds the contents on disk.
    return path;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxYield();
        if (wxTheApp) wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool PumpUntil(const std::function<bool()>& done, int ms) {
    // `done` is asked before the first pump and once more for the result, so it must bear repeated
    // calls. Time is counted in nominal steps: 25 ms allows three pumps of 10.
    for (int waited = 0; waited < ms && !done(); waited += 10) Pump(10);
    return done();
}

bool SaveScreenPicture(const std::filesystem::path& file, int x, int y, int width, int height) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A 200 by 100 area at (10, 20) becomes 200x100+10+20.
    const std::string command = "import -window root -crop " + std::to_string(width) + "x" + std::to_string(height) +
                                "+" + std::to_string(x) + "+" + std::to_string(y) + " " + file.string();
    return wxExecute(wxString::FromUTF8(command), wxEXEC_SYNC) == 0 && std::filesystem::exists(file);
}

void IsolateEnvironment() {
    // Being static, the folder is made once per process, and the exit handler can use it without a
    // capture.
    static const std::filesystem::path root = MakeUniqueDir("hortivo-env-");
    const auto config = root / "config";
    const auto runtime = root / "runtime";
    const auto docs = root / "documents";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(docs);
    // The runtime folder must be open to its owner alone, as XDG_RUNTIME_DIR requires.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("HORTIVO_CONFIG_DIR", config.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    ::setenv("HORTIVO_DOCUMENTS_DIR", docs.c_str(), 1);
    // Registered after `root` is built, so it runs before `root` is destroyed.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    });
}

}  // namespace testing_support
