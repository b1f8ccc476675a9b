// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_bytes.h"

#include "engine/local_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace teeroll {

int ReadFileBytes(const std::string& path, std::string& out, std::size_t limit) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // A regular file's size is known before any read; a pipe's only as it is read.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return EFBIG;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > limit) {
            out.clear();
            ::close(fd);
            return EFBIG;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

std::string FileErrorText(std::string_view failure, const std::string& path, int error) {
    //: %1 says what could not be done with which file, %2 is the system's reason
    return FillIn(Translate("Files", "%1: %2"), {FillIn(failure, {path}), std::strerror(error)});
}

std::string WriteErrorText(std::string_view failure, const std::string& path, int error) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // The replacement is made in the folder, so the folder's own state explains most failures.
    int folderError = 0;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        folderError = errno;
    } else if (!S_ISDIR(info.st_mode)) {
        folderError = ENOTDIR;
    } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        folderError = errno;
    } else if (error == EROFS) {
        folderError = EROFS;
    }
    if (folderError == 0) return FileErrorText(failure, path, error);
    //: %1 says what could not be done with which file, %2 is a folder, %3 the system's reason
    return FillIn(Translate("Files", "%1: the folder \"%2\" cannot be written: %3"),
                  {FillIn(failure, {path}), folder, std::strerror(folderError)});
}

}  // namespace teeroll
