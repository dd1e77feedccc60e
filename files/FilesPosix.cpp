// Linux and other POSIX systems: a FIFO is opened without waiting and a stream read or written
// with a deadline; where the system has unnamed files (O_TMPFILE), a new file has no name until
// it is complete.

#include "FileErrors.h"
#include "Files.h"
#include "Language.h"
#include "TemporaryName.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using TDeadline = std::optional<Clock::time_point>; // none: as long as it takes

namespace {

// The common reasons in the program's language, the rest by number: the system's own words are
// English.
std::string Reason(int error)
{
    switch (error) {
    case ENOENT:
        return Tr("нет такого файла или папки");
    case EACCES:
    case EPERM:
        return Tr("нет доступа");
    case EISDIR:
        return Tr(IsFolderReason);
    case ENOTDIR:
        return Tr("часть пути - не папка");
    case ENOSPC:
        return Tr("нет места на диске");
    case EDQUOT:
        return Tr("превышена квота на диске");
    case EFBIG:
        return Tr("файл слишком велик");
    case EROFS:
        return Tr("файловая система только для чтения");
    case ENAMETOOLONG:
        return Tr("слишком длинное имя");
    case ELOOP:
        return Tr("слишком много символьных ссылок");
    case EBUSY:
    case ETXTBSY:
        return Tr("файл занят");
    case ENXIO:
    case ENODEV:
        return Tr("нет такого устройства");
    case EINVAL:
        return Tr("недопустимая операция для этого файла");
    case EBADF:
        return Tr("поток не открыт");
    case EPIPE:
        return Tr("читающая сторона закрыла канал");
    case EIO:
        return Tr("ошибка ввода-вывода");
    default:
        return Fill(Tr("системная ошибка %1"), {std::to_string(error)});
    }
}

class TDescriptor
{
public:
    explicit TDescriptor(int fd) : m_fd(fd) {}
    ~TDescriptor() { Close(); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return m_fd; }
    // 0, or the errno of a write the system could only report now.
    int Close() { return m_fd < 0 || close(std::exchange(m_fd, -1)) == 0 ? 0 : errno; }

private:
    int m_fd;
};

// A person at a terminal takes as long as they need; any other stream has a deadline.
TDeadline DeadlineFor(int fd, TStreamWait wait)
{
    return isatty(fd) ? std::nullopt : TDeadline(Clock::now() + wait);
}

// Waits until fd is ready for events; false when the deadline passes first.
bool WaitFor(int fd, short events, TDeadline deadline)
{
    while (true) {
        const auto left =
            deadline ? std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count() : -1;
        if (deadline && left <= 0)
            return false;
        pollfd wanted{fd, events, 0};
        const int ready = poll(&wanted, 1, static_cast<int>(left));
        if (ready >= 0 || errno != EINTR)
            return ready != 0; // ready, the end or an error: the read or write says which
    }
}

std::string ReadBounded(int fd, const TFileName& name, std::uintmax_t maxSize, TStreamWait wait)
{
    struct stat status
    {
    };
    if (fstat(fd, &status) != 0)
        FailRead(name, Reason(errno));
    if (S_ISDIR(status.st_mode))
        FailRead(name, Tr(IsFolderReason));
    const bool stream = !S_ISREG(status.st_mode);
    if (!stream && static_cast<std::uintmax_t>(status.st_size) > maxSize)
        FailTooLarge(name, maxSize);

    // A blocking read of a silent stream would never return, and a FIFO opened without waiting
    // reads as ended until its writer comes: poll waits for either within the deadline.
    const TDeadline deadline = DeadlineFor(fd, wait);
    std::string content;
    char buffer[65536];
    while (true) {
        if (stream && !WaitFor(fd, POLLIN, deadline))
            FailRead(name, content.empty() ? NothingCameReason(wait) : TooSlowReason(wait));
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0)
            return content;
        if (got > 0) {
            content.append(buffer, static_cast<std::size_t>(got));
            if (content.size() > maxSize) // a stream or a growing file has no size to check first
                FailTooLarge(name, maxSize);
        } else if (errno != EINTR && errno != EAGAIN) {
            FailRead(name, Reason(errno));
        }
    }
}

// 0 or the errno of the failure; ETIMEDOUT when a descriptor that does not wait was not ready for
// the rest before the deadline.
int WriteAll(int fd, std::string_view bytes, TDeadline deadline = std::nullopt)
{
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno == EAGAIN) {
            if (!WaitFor(fd, POLLOUT, deadline))
                return ETIMEDOUT;
            continue;
        }
        if (put <= 0)
            return put < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The descriptor that /dev/stdout, /dev/fd/2 or /proc/self/fd/1 stands for. It is written where
// it points now, as the shell opened it (appending, at its position): opened again by its name
// it would start from the beginning, and renamed over it would replace the file.
std::optional<int> OwnDescriptor(const fs::path& link)
{
    std::error_code ec;
    if (fs::canonical(FolderOf(link), ec) != fs::path("/proc") / std::to_string(getpid()) / "fd" || ec)
        return std::nullopt;
    const std::string number = link.filename().string();
    int fd = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return fd;
}

// As the kernel's fs.protected_symlinks has it: a link in a sticky folder that anyone may write
// (such as /tmp) is followed only when it is this user's or the folder owner's, so that a link
// another user planted there cannot send the write to a file of this user's. The links are
// followed here, not by the kernel, so that a dangling one leads to the file it names.
bool MayFollow(const fs::path& link)
{
    struct stat linkStatus
    {
    };
    struct stat folderStatus
    {
    };
    if (lstat(link.c_str(), &linkStatus) != 0 || stat(FolderOf(link).c_str(), &folderStatus) != 0)
        return true; // what follows reports the failure
    if ((folderStatus.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        return true;
    return linkStatus.st_uid == geteuid() || linkStatus.st_uid == folderStatus.st_uid;
}

struct TTarget
{
    fs::path Path;
    std::optional<int> Descriptor;
};

TTarget FindTarget(const fs::path& path, const TFileName& name)
{
    fs::path at = path;
    for (int hop = 0; hop < 40; ++hop) { // the kernel's own limit
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec)))
            return {at, std::nullopt};
        if (const std::optional<int> fd = OwnDescriptor(at))
            return {at, fd};
        if (!MayFollow(at))
            FailWrite(name, Tr(ForeignLinkReason));
        const fs::path next = fs::read_symlink(at, ec);
        if (ec)
            FailWrite(name, Reason(ec.value()));
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    FailWrite(name, Reason(ELOOP));
}

// The file that replaces the target once complete, gone on every failure: without a name while it
// is written where the system allows, so that a process killed meanwhile leaves nothing behind,
// otherwise a hidden temporary beside the target.
class TNewFile
{
public:
    TNewFile(const fs::path& target, mode_t mode, const TFileName& name) : m_target(target), m_name(name)
    {
#ifdef O_TMPFILE
        // Naming an unnamed file goes through /proc. A file system or a kernel without unnamed
        // files says so with one of three errors.
        if (access("/proc/self/fd", X_OK) == 0) {
            m_fd = open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (m_fd >= 0)
                return;
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                Fail(errno);
        }
#endif
        const fs::path temporary = Temporary();
        m_fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0)
            Fail(errno);
        m_temporary = temporary;
    }
    ~TNewFile()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_temporary.empty())
            unlink(m_temporary.c_str());
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    int Descriptor() const
    {
        return m_fd;
    }

    // Only a rename replaces the target in one step, so an unnamed file is named first: the name
    // exists only for the instant between the two.
    void Publish()
    {
        if (m_temporary.empty()) {
            const fs::path temporary = Temporary();
            const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0)
                Fail(errno);
            m_temporary = temporary;
        }
        if (rename(m_temporary.c_str(), m_target.c_str()) != 0)
            Fail(errno);
        m_temporary.clear();
    }

    [[noreturn]] void Fail(int error) const
    {
        FailWrite(m_name, Reason(error));
    }

private:
    fs::path Temporary() const
    {
        return FolderOf(m_target) / TemporaryName(m_target.filename().native());
    }

    fs::path m_target;
    fs::path m_temporary; // empty while the file has no name of its own
    TFileName m_name;
    int m_fd = -1;
};

// Owner and group stay where this process may keep them, and a set-user- or set-group-ID bit only
// where they did: it is never carried onto a file of another owner. Done before the first byte.
void KeepOwnerAndMode(int fd, const struct stat& old)
{
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // the file stays this process's own
    }
    struct stat now
    {
    };
    mode_t mode = old.st_mode & 07777;
    if (fstat(fd, &now) != 0 || now.st_uid != old.st_uid)
        mode &= ~S_ISUID;
    if (now.st_gid != old.st_gid)
        mode &= ~S_ISGID;
    if (fchmod(fd, mode) != 0) {
        // a file system without modes keeps its own; the content matters more
    }
}

void ReplaceFile(const fs::path& target, const struct stat* old, std::string_view bytes,
                 const TFileName& name)
{
    // Created with the old file's mode (a new one with the usual 0666 less the umask).
    TNewFile file(target, old ? old->st_mode & 0777 : 0666, name);
    if (old)
        KeepOwnerAndMode(file.Descriptor(), *old);
    if (const int error = WriteAll(file.Descriptor(), bytes))
        file.Fail(error);
    if (fsync(file.Descriptor()) != 0)
        file.Fail(errno);
    file.Publish();
}

// A device or a FIFO is written into: renamed over, the node itself would be replaced. Neither
// may hold the write for ever: a FIFO no one reads refuses to open without waiting, and is tried
// again until the deadline; a full one is waited on as long.
void WriteInPlace(const fs::path& target, bool fifo, std::string_view bytes, const TFileName& name,
                  TStreamWait wait)
{
    const auto deadline = Clock::now() + wait;
    const auto openIt = [&] { return open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); };
    int fd = openIt();
    while (fd < 0 && fifo && errno == ENXIO) {
        if (Clock::now() >= deadline)
            FailWrite(name, NoReaderReason(wait));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        fd = openIt();
    }
    TDescriptor stream(fd);
    if (fd < 0)
        FailWrite(name, Reason(errno));
    int error = WriteAll(fd, bytes, isatty(fd) ? std::nullopt : TDeadline(deadline));
    if (const int closing = stream.Close(); error == 0)
        error = closing;
    if (error)
        FailWrite(name, error == ETIMEDOUT ? NotTakenReason(wait) : Reason(error));
}

} // namespace

std::string ReadFileLimited(const fs::path& path, std::uintmax_t maxSize, TStreamWait wait)
{
    // Without O_NONBLOCK, opening a FIFO that no one writes would wait for a writer forever.
    const TDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        FailRead(FileNameOf(path), Reason(errno));
    return ReadBounded(file.Get(), FileNameOf(path), maxSize, wait);
}

std::string ReadStandardInput(std::uintmax_t maxSize, TStreamWait wait)
{
    return ReadBounded(STDIN_FILENO, StreamNameOf(StandardInputName), maxSize, wait);
}

void WriteFileSafely(const fs::path& path, std::string_view bytes, TStreamWait wait)
{
    const TFileName name = FileNameOf(path);
    const TTarget target = FindTarget(path, name);
    if (target.Descriptor) {
        if (const int error = WriteAll(*target.Descriptor, bytes))
            FailWrite(name, Reason(error));
        return;
    }
    struct stat old
    {
    };
    if (stat(target.Path.c_str(), &old) != 0) {
        if (errno != ENOENT)
            FailWrite(name, Reason(errno));
        return ReplaceFile(target.Path, nullptr, bytes, name);
    }
    if (S_ISDIR(old.st_mode))
        FailWrite(name, Tr(IsFolderReason));
    if (!S_ISREG(old.st_mode))
        return WriteInPlace(target.Path, S_ISFIFO(old.st_mode), bytes, name, wait);
    // As QSaveFile does: a file that "echo >>" could not change is not replaced either.
    if (faccessat(AT_FDCWD, target.Path.c_str(), W_OK, AT_EACCESS) != 0)
        FailWrite(name, errno == EACCES ? Tr(WriteProtectedReason) : Reason(errno));
    ReplaceFile(target.Path, &old, bytes, name);
}

void WriteStandardOutput(std::string_view bytes)
{
    std::fflush(stdout); // anything the C library holds goes first
    if (const int error = WriteAll(STDOUT_FILENO, bytes))
        FailWrite(StreamNameOf(StandardOutputName), Reason(error));
}

void WriteStandardError(std::string_view bytes)
{
    WriteAll(STDERR_FILENO, bytes);
}
