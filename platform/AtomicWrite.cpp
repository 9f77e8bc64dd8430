/*
 * Replaces a file by writing the new text beside it, syncing that and renaming it over the old
 * one, under an exclusive lock on the folder. OpenFile owns the descriptors, so an exception at
 * any step closes them and with them gives up the lock. Until the rename, the target is untouched.
 */
#include "platform/AtomicWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace carousel {
namespace {

/// Makes a system call, again if a signal interrupts it.
template <class Call>
auto Checked(const char* what, Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), what);
    }
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor(Checked("open", [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            // A write may take fewer bytes than it is offered: if 4 of 10 are taken, the other 6
            // go round again.
            bytes.remove_prefix(
                Checked("write", [&] { return write(descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() {
        Checked("sync", [this] { return fsync(descriptor); });
    }

    void Lock() {
        Checked("lock", [this] { return flock(descriptor, LOCK_EX); });
    }

    void Close() {
        // The descriptor is given up before the result is known, so the destructor cannot close
        // the same number twice. There is no retry, because on Linux it is gone even after EINTR.
        if (close(std::exchange(descriptor, -1)) != 0)
            throw std::system_error(errno, std::generic_category(), "close");
    }

private:
    int descriptor;
};

} // namespace

std::filesystem::path FollowLinks(std::filesystem::path path) {
    using enum std::filesystem::file_type;
    std::error_code ignored;
    // This looks at the far end of the whole chain. Links that form a loop give neither of the two
    // types below, so the walk does not start.
    const auto target = status(path, ignored).type();
    // A relative target counts from the link's own folder, and an absolute one replaces the path
    // altogether.
    while ((target == regular || target == not_found) && is_symlink(path))
        path = path.parent_path() / read_symlink(path);
    return path;
}

void AtomicWrite(const std::filesystem::path& path, const std::function<std::string()>& compose) {
    std::filesystem::create_directories(path.parent_path());
    // The lock is on the folder because the rename puts another file under the name, and a lock on
    // the old file would no longer guard it.
    OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.Lock();

    const std::filesystem::path temporary = path.string() + ".tmp";
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(compose());
    // Without this, a power cut soon after the rename could leave the new name with incomplete
    // contents.
    file.Sync();
    file.Close();
    std::filesystem::rename(temporary, path);
    // The rename is a change to the folder, and needs a sync of its own to be durable.
    folder.Sync();
}

} // namespace carousel
