#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace teeroll {
namespace {

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

int ReplaceFileContents(const std::string& path, std::string_view contents,
                        const ReplaceStepHook& hook) {
    auto refused = [&](ReplaceStep step) { return hook ? hook(step) : 0; };

    if (int error = refused(ReplaceStep::CreateTemp)) return error;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A name taken by an earlier run that was stopped: try the next one.
        if (fd < 0 && (errno != EEXIST || attempt == 99)) return errno;
    }
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    auto abandon = [&](int error, bool open) {
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return error;
    };
    int error = refused(ReplaceStep::WriteTemp);
    if (error == 0) error = WriteAll(fd, contents);
    if (error != 0) return abandon(error, true);

    error = refused(ReplaceStep::SyncTemp);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error != 0) return abandon(error, true);

    error = refused(ReplaceStep::CloseTemp);
    if (error != 0) return abandon(error, true);
    if (::close(fd) != 0) return abandon(errno, false);

    error = refused(ReplaceStep::Rename);
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) return abandon(error, false);

    // The new contents are in place; syncing the folder only makes the rename itself
    // durable, and some file systems cannot sync a folder, so its failure is no failure.
    if (refused(ReplaceStep::SyncFolder) == 0) {
        int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return 0;
}

}  // namespace teeroll
