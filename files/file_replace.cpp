// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace teeroll {
namespace {

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

constexpr int kTempAttempts = 100;

std::string BaseOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TempName(const std::string& path, pid_t pid, int attempt) {
    return path + ".tmp" + std::to_string(pid) + "-" + std::to_string(attempt);
}

// A whole decimal number as TempName writes it: digits, no sign, no leading zero.
bool ReadNumber(std::string_view text, long& number) {
    if (text.empty() || (text[0] == '0' && text.size() > 1)) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && text[0] != '-';
}

// The pid in `name` when it is exactly a temporary name TempName makes for `base`.
bool TempOwner(std::string_view name, const std::string& base, pid_t& owner) {
    const std::string prefix = base + ".tmp";
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    long pid = 0, attempt = 0;
    if (dash == std::string_view::npos || !ReadNumber(name.substr(0, dash), pid) ||
        !ReadNumber(name.substr(dash + 1), attempt))
        return false;
    if (pid <= 0 || pid != static_cast<pid_t>(pid) || attempt >= kTempAttempts) return false;
    owner = static_cast<pid_t>(pid);
    return true;
}

// A process that still runs may be another copy of the program saving this very file.
bool Running(pid_t pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM); }

// Removes what saves of `path` left when their process died between creating the
// temporary file and renaming it. This process saves one file at a time, so its own pid
// marks leftovers of an earlier process that had the same pid.
void RemoveStaleTemps(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string base = BaseOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        pid_t owner = 0;
        if (!TempOwner(entry->d_name, base, owner) || Running(owner)) continue;
        const std::string stale = folder + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(stale.c_str());
    }
    ::closedir(dir);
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
    RemoveStaleTemps(path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = TempName(path, ::getpid(), attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A name still taken (a leftover that could not be removed): try the next one.
        if (fd < 0 && (errno != EEXIST || attempt == kTempAttempts - 1)) return errno;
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
