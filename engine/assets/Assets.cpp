/*
 * Searches the folders in order for a file, reads it whole, and reports failures together with the
 * path.
 */
#include "engine/assets/Assets.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace carousel {

std::filesystem::path Assets::Locate(const std::string& name) const {
    for (const std::filesystem::path& folder : folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / name, ignored))
            return folder / name;
    }
    throw DataError(folders.back() / name, "the file is missing");
}

std::string Assets::Read(const std::string& name) const {
    const std::filesystem::path path = Locate(name);
    const std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    // Inserting a buffer that yields no characters sets the stream's fail state, so an empty file
    // is refused here too.
    if (!(contents << file.rdbuf()))
        throw DataError(path, "the file is empty or unreadable");
    return std::move(contents).str();
}

void Assets::ReadJson(const std::string& name, const std::function<void(const Json&)>& read) const {
    try {
        read(ParseJson(Read(name)));
    } catch (const DataError&) {
        // This already names its file, so it must be caught ahead of the general handler, which
        // would wrap it again.
        throw;
    } catch (const std::exception& error) {
        throw DataError(Locate(name), error.what());
    }
}

} // namespace carousel
