/*
 * Gives a test a real folder under the system's temporary directory, writes and reads whole files
 * in it by name, and deletes it when the object dies.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

namespace carousel {

/// An empty folder that is removed with all that is in it.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "carousel-XXXXXX";
        // Replaces the six X's in place, so it needs a writable buffer, and `name` is the real
        // path only afterwards.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        path = name;
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    void Write(const std::string& name, std::string_view contents) const {
        std::ofstream(path / name, std::ios::binary) << contents;
    }

    // A missing file reads as an empty string, just like an empty one.
    std::string Read(const std::string& name) const {
        std::ostringstream contents;
        contents << std::ifstream(path / name, std::ios::binary).rdbuf();
        return contents.str();
    }

    std::filesystem::path path;
};

} // namespace carousel
