// Reading and writing whole files on this system: limits, refusals, what a replaced file keeps,
// and what is left after a failure or a kill. Whatever could hang or must run as another user
// runs in a child process.

#include "Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t FourMiB = 4 * 1024 * 1024;

class Files : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("marvesto-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
#ifdef _WIN32
        // Names past MAX_PATH go only in the long form, and a read-only file is not deleted.
        const fs::path folder =
            L"\\\\?\\" + fs::absolute(m_dir).lexically_normal().make_preferred().wstring();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(folder);
#else
        fs::remove_all(m_dir);
#endif
    }

    // Names are UTF-8 text on every system.
    fs::path Path(const std::string& name) const
    {
        return m_dir / fs::path(std::u8string(name.begin(), name.end()));
    }

    static void Put(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

// The message of a refusal, or "done".
std::string Refusal(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TFileError& e) {
        return e.Message();
    }
    return "done";
}

#ifndef _WIN32
// What a read gave: the content, or the message of its refusal.
std::string ReadOutcome(const fs::path& path, std::uintmax_t maxSize)
{
    try {
        return "content «" + ReadFileLimited(path, maxSize) + "»";
    } catch (const TFileError& e) {
        return e.Message();
    }
}

// Runs action in a child process and gives the text it returned, "hung" when it had not finished
// within the limit (it is then killed), or "killed by signal N".
std::string InChild(std::chrono::seconds limit, const std::function<std::string()>& action)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string text = action();
        if (write(channel[1], text.data(), text.size()) < 0)
            _exit(2);
        _exit(0);
    }
    close(channel[1]);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(channel[0]);
            return "hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return text;
}

// The unprivileged account a root test switches to, so that permissions apply.
std::optional<std::pair<uid_t, gid_t>> Nobody()
{
    const passwd* account = getpwnam("nobody");
    if (!account)
        return std::nullopt;
    return std::pair{account->pw_uid, account->pw_gid};
}

bool BecomeNobody()
{
    const auto nobody = Nobody();
    return nobody && setgroups(0, nullptr) == 0 && setgid(nobody->second) == 0 && setuid(nobody->first) == 0;
}
#endif

TEST_F(Files, ReadsUpToTheLimitAndRefusesMore)
{
    Put(Path("ten"), "0123456789");
    EXPECT_EQ(ReadFileLimited(Path("ten"), 10), "0123456789");
    EXPECT_EQ(Refusal([&] { ReadFileLimited(Path("ten"), 9); }),
              "Файл больше 9 байт: " + PathText(Path("ten")));

    // A sparse file: its size alone refuses it, whatever it holds.
    std::ofstream(Path("big")).close();
    fs::resize_file(Path("big"), FourMiB + 1);
    EXPECT_EQ(Refusal([&] { ReadFileLimited(Path("big"), FourMiB); }),
              "Файл больше 4 МиБ: " + PathText(Path("big")));
    fs::resize_file(Path("big"), FourMiB);
    EXPECT_EQ(ReadFileLimited(Path("big"), FourMiB).size(), FourMiB);
}

// The pieces of a file larger than one read join into the whole, and the reader may stop it.
TEST_F(Files, ReadInPiecesGivesTheWholeAndStopsWhenTold)
{
    std::string content(200'000, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = char('a' + i % 26);
    Put(Path("long"), content);
    std::string joined;
    int pieces = 0;
    ReadFileInPieces(Path("long"), FourMiB, [&](std::string_view piece) {
        joined.append(piece);
        ++pieces;
    });
    EXPECT_EQ(joined, content);
    EXPECT_GT(pieces, 1);

    pieces = 0;
    EXPECT_THROW(ReadFileInPieces(Path("long"), FourMiB,
                                  [&](std::string_view) {
                                      ++pieces;
                                      throw std::invalid_argument("enough");
                                  }),
                 std::invalid_argument);
    EXPECT_EQ(pieces, 1);
    EXPECT_EQ(Refusal([&] { ReadFileInPieces(Path("long"), 100'000, [](std::string_view) {}); }),
              "Файл больше 100000 байт: " + PathText(Path("long")));
}

TEST_F(Files, ReadFailuresNameTheFileAndTheReason)
{
    EXPECT_EQ(Refusal([&] { ReadFileLimited(Path("none.hex"), 100); }),
              "Не удалось прочитать файл (нет такого файла или папки): " + PathText(Path("none.hex")));
    EXPECT_EQ(Refusal([&] { ReadFileLimited(m_dir, 100); }),
              "Не удалось прочитать файл (это папка): " + PathText(m_dir));
}

#ifndef _WIN32 // FIFOs and devices are POSIX's own
// A FIFO or a device is read only as far as the limits allow: no writer, a silent writer and an
// endless source each end the read.
TEST_F(Files, AStreamIsReadWithinItsLimits)
{
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    const std::string fifo = PathText(Path("fifo"));

    // A writer that comes a moment after the reader is waited for.
    EXPECT_EQ(InChild(std::chrono::seconds(5),
                      [&] {
                          std::thread writer([&] {
                              std::this_thread::sleep_for(std::chrono::milliseconds(300));
                              const int fd = open(Path("fifo").c_str(), O_WRONLY);
                              if (write(fd, "late", 4) != 4)
                                  std::abort();
                              close(fd);
                          });
                          std::string outcome = ReadOutcome(Path("fifo"), 100);
                          writer.join();
                          return outcome;
                      }),
              "content «late»");

    // A writer that is there first and then finishes is read to its end.
    EXPECT_EQ(InChild(std::chrono::seconds(5),
                      [&] {
                          const int keep = open(Path("fifo").c_str(), O_RDWR);
                          const int writer = open(Path("fifo").c_str(), O_WRONLY | O_NONBLOCK);
                          if (write(writer, "bytes", 5) != 5)
                              return std::string("cannot write");
                          close(keep);
                          std::thread finish([&] {
                              std::this_thread::sleep_for(std::chrono::milliseconds(200));
                              close(writer);
                          });
                          std::string outcome = ReadOutcome(Path("fifo"), 100);
                          finish.join();
                          return outcome;
                      }),
              "content «bytes»");

    // No writer at all, and a writer that stops before the end: each only as long as the wait.
    // Both wait at once, in children of their own.
    ASSERT_EQ(mkfifo(Path("fifo2").c_str(), 0600), 0);
    auto none = std::async(std::launch::async, [&] {
        return InChild(MaxStreamWait + std::chrono::seconds(10),
                       [&] { return ReadOutcome(Path("fifo2"), 100); });
    });
    const int silent = open(Path("fifo").c_str(), O_RDWR);
    ASSERT_EQ(write(silent, "by", 2), 2);
    EXPECT_EQ(
        InChild(MaxStreamWait + std::chrono::seconds(10), [&] { return ReadOutcome(Path("fifo"), 100); }),
        "Не удалось прочитать файл (не кончился за 10 с): " + fifo);
    EXPECT_EQ(none.get(), "Не удалось прочитать файл (ничего не пришло за 10 с): " + PathText(Path("fifo2")));
    close(silent);

    EXPECT_EQ(InChild(std::chrono::seconds(20), [&] { return ReadOutcome("/dev/zero", FourMiB); }),
              "Файл больше 4 МиБ: /dev/zero");
}
#endif

TEST_F(Files, WritesAndReplacesLeavingNothingElse)
{
    WriteFileSafely(Path("out.hex"), "first");
    EXPECT_EQ(Get(Path("out.hex")), "first");
    WriteFileSafely(Path("out.hex"), "again");
    EXPECT_EQ(Get(Path("out.hex")), "again");
#ifndef _WIN32 // modes are POSIX's own
    // Modes the umask would narrow or that are narrower than a new file's: kept exactly.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write |
                                     fs::perms::others_write}) {
        fs::permissions(Path("out.hex"), mode);
        WriteFileSafely(Path("out.hex"), "second");
        EXPECT_EQ(Get(Path("out.hex")), "second");
        EXPECT_EQ(fs::status(Path("out.hex")).permissions(), mode);
    }
#endif
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.hex"});
}

#ifndef _WIN32 // links need a privilege on Windows
TEST_F(Files, ALinkIsFollowedAndStays)
{
    Put(Path("real.hex"), "old");
    fs::create_symlink(Path("real.hex"), Path("link.hex"));
    WriteFileSafely(Path("link.hex"), "new");
    EXPECT_TRUE(fs::is_symlink(Path("link.hex")));
    EXPECT_EQ(Get(Path("real.hex")), "new");

    // A dangling link, relative and through a second link: the file it names is created.
    fs::create_directory(Path("sub"));
    fs::create_symlink("sub/made.hex", Path("dangling.hex"));
    fs::create_symlink("dangling.hex", Path("twice.hex"));
    WriteFileSafely(Path("twice.hex"), "made");
    EXPECT_TRUE(fs::is_symlink(Path("dangling.hex")));
    EXPECT_TRUE(fs::is_symlink(Path("twice.hex")));
    EXPECT_EQ(Get(Path("sub/made.hex")), "made");
}
#endif

TEST_F(Files, AFailedWriteNamesTheFileAndLeavesNoTrace)
{
    const fs::path missing = m_dir / "no-such-folder" / "out.hex";
    EXPECT_EQ(Refusal([&] { WriteFileSafely(missing, "x"); }),
              "Не удалось записать файл (нет такого файла или папки): " + PathText(missing));
    fs::create_directory(Path("folder"));
    EXPECT_EQ(Refusal([&] { WriteFileSafely(Path("folder"), "x"); }),
              "Не удалось записать файл (это папка): " + PathText(Path("folder")));
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});
}

// A file this process may not change is not replaced, though its folder would allow it.
TEST_F(Files, AReadOnlyFileIsRefused)
{
    Put(Path("ro.hex"), "old");
    fs::permissions(m_dir, fs::perms::all);
    fs::permissions(Path("ro.hex"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#ifdef _WIN32 // the read-only attribute
    const std::string outcome = Refusal([&] { WriteFileSafely(Path("ro.hex"), "new"); });
#else
    if (geteuid() == 0) {
        const auto nobody = Nobody();
        if (!nobody)
            GTEST_SKIP() << "no unprivileged account to run as";
        ASSERT_EQ(chown(Path("ro.hex").c_str(), nobody->first, nobody->second), 0);
    }
    const std::string outcome = InChild(std::chrono::seconds(5), [&] {
        if (geteuid() == 0 && !BecomeNobody())
            return std::string("cannot switch user");
        return Refusal([&] { WriteFileSafely(Path("ro.hex"), "new"); });
    });
#endif
    EXPECT_EQ(outcome, "Не удалось записать файл (файл защищён от записи): " + PathText(Path("ro.hex")));
    EXPECT_EQ(Get(Path("ro.hex")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"ro.hex"});
}

#ifndef _WIN32 // owners and set-user-ID are POSIX's own
// The replaced file keeps its owner and group where the writer may keep them; where it may not,
// a set-user-ID bit is not carried onto a file that now has another owner.
TEST_F(Files, OwnerKeptAndSetUserIdNeverCarriedToAnother)
{
    const auto nobody = Nobody();
    if (geteuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root to give files to another owner";
    const fs::perms setuidMode = fs::perms::set_uid | fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    const auto ownerOf = [](const fs::path& path) {
        struct stat status
        {
        };
        stat(path.c_str(), &status);
        return std::pair{status.st_uid, status.st_gid};
    };

    // Root keeps another user's file that user's, set-user-ID bit included.
    Put(Path("theirs"), "old");
    ASSERT_EQ(chown(Path("theirs").c_str(), nobody->first, nobody->second), 0);
    fs::permissions(Path("theirs"), setuidMode);
    WriteFileSafely(Path("theirs"), "new");
    EXPECT_EQ(Get(Path("theirs")), "new");
    EXPECT_EQ(ownerOf(Path("theirs")), *nobody);
    EXPECT_EQ(fs::status(Path("theirs")).permissions(), setuidMode);

    // A user replacing root's set-user-ID file in a folder open to all gets a file of their own,
    // without the bit.
    Put(Path("roots"), "old");
    fs::permissions(Path("roots"), setuidMode | fs::perms::others_write);
    fs::permissions(m_dir, fs::perms::all);
    EXPECT_EQ(InChild(std::chrono::seconds(5),
                      [&] {
                          if (!BecomeNobody())
                              return std::string("cannot switch user");
                          return Refusal([&] { WriteFileSafely(Path("roots"), "new"); });
                      }),
              "done");
    EXPECT_EQ(Get(Path("roots")), "new");
    EXPECT_EQ(ownerOf(Path("roots")), *nobody);
    EXPECT_EQ(fs::status(Path("roots")).permissions(),
              (setuidMode | fs::perms::others_write) & ~fs::perms::set_uid);
}
#endif

// The temporary's name must not pass the system's limit when the target's is near it.
TEST_F(Files, ANameOfTheLongestLengthIsWritten)
{
    const std::string latin(255, 'a');
    const std::string cyrillic = std::string(1, 'b') + [] {
        std::string s;
        for (int i = 0; i < 127; ++i)
            s += "ж"; // two bytes each: 255 in all
        return s;
    }();
    for (const std::string& name : {latin, cyrillic}) {
        WriteFileSafely(Path(name), "first");
        WriteFileSafely(Path(name), "second");
        EXPECT_EQ(ReadFileLimited(Path(name), 100), "second"); // past MAX_PATH on Windows
    }
    EXPECT_EQ(Entries().size(), 2u);
}

#ifndef _WIN32 // signals, descriptors and FIFOs are POSIX's own
// A process killed while writing (here by the file size limit, SIGXFSZ) leaves the old file
// whole and nothing beside it.
TEST_F(Files, AKillWhileWritingLeavesNothingBehind)
{
    Put(Path("old.hex"), "old");
    const std::string big(100000, 'x');
    for (const char* name : {"old.hex", "new.hex"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(InChild(std::chrono::seconds(10),
                          [&] {
                              const rlimit limit{1000, 1000};
                              setrlimit(RLIMIT_FSIZE, &limit);
                              return Refusal([&] { WriteFileSafely(Path(name), big); });
                          }),
                  "killed by signal " + std::to_string(SIGXFSZ));
        EXPECT_EQ(Entries(), std::vector<std::string>{"old.hex"});
        EXPECT_EQ(Get(Path("old.hex")), "old");
    }
}

// Standard streams and devices are written where they stand: through its descriptor, a file
// the shell opened for appending is appended to and stays the same file.
TEST_F(Files, ADescriptorIsWrittenAsOpened)
{
    for (const std::string prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        SCOPED_TRACE(prefix);
        Put(Path("log"), "line\n");
        struct stat before
        {
        };
        ASSERT_EQ(stat(Path("log").c_str(), &before), 0);
        const int fd = open(Path("log").c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        WriteFileSafely(prefix + std::to_string(fd), "block\n");
        close(fd);
        EXPECT_EQ(Get(Path("log")), "line\nblock\n");
        struct stat after
        {
        };
        ASSERT_EQ(stat(Path("log").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"log"});
}

// A FIFO is written into, not replaced, once a reader comes: one that comes a moment later is
// waited for, one that never comes or never reads only as long as the wait.
TEST_F(Files, APipeIsWrittenIntoNotReplaced)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = Get(Path("pipe")); });
    WriteFileSafely(Path("pipe"), "bytes");
    reader.join();
    EXPECT_EQ(received, "bytes");

    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        received = Get(Path("pipe"));
    });
    WriteFileSafely(Path("pipe"), "late");
    late.join();
    EXPECT_EQ(received, "late");
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));

    const std::string pipe = PathText(Path("pipe"));
    const auto limit = MaxStreamWait + std::chrono::seconds(10);
    auto noReader = std::async(std::launch::async, [&] {
        return InChild(limit, [&] { return Refusal([&] { WriteFileSafely(Path("pipe"), "x"); }); });
    });
    // More than the pipe holds, for a reader that opens it and never reads.
    ASSERT_EQ(mkfifo(Path("full").c_str(), 0600), 0);
    const int idle = open(Path("full").c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(InChild(limit,
                      [&] {
                          signal(SIGPIPE, SIG_IGN);
                          return Refusal([&] { WriteFileSafely(Path("full"), std::string(1 << 20, 'x')); });
                      }),
              "Не удалось записать файл (читающая сторона не приняла всё за 10 с): " +
                  PathText(Path("full")));
    close(idle);
    EXPECT_EQ(noReader.get(), "Не удалось записать файл (никто не открыл его для чтения за 10 с): " + pipe);
}

// A link another user left in a sticky folder that anyone may write to (such as /tmp) is not
// followed, whether the file it names exists or not, as the system itself would not follow it;
// the user's own link there, the folder owner's, and any link in a folder without the sticky
// bit are followed.
TEST_F(Files, ALinkPlantedInASharedFolderIsNotFollowed)
{
    const auto nobody = Nobody();
    if (geteuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root to leave a link that belongs to another user";
    const fs::perms open = fs::perms::all;
    const struct
    {
        const char* name;
        fs::perms folderMode;
        bool folderTheirs;
        bool linkTheirs;
        bool targetExists;
        bool followed;
    } cases[] = {
        {"another's link to a file", open | fs::perms::sticky_bit, false, true, true, false},
        {"another's dangling link", open | fs::perms::sticky_bit, false, true, false, false},
        {"my own link", open | fs::perms::sticky_bit, false, false, true, true},
        {"my own dangling link", open | fs::perms::sticky_bit, false, false, false, true},
        {"the folder owner's link", open | fs::perms::sticky_bit, true, true, true, true},
        {"another's link, no sticky bit", open, false, true, true, true},
        {"another's link, sticky but not open to all", fs::perms::owner_all | fs::perms::sticky_bit, false,
         true, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = Path("shared" + std::to_string(++n));
        const fs::path target = Path("target" + std::to_string(n));
        const fs::path link = folder / "block.hex";
        fs::create_directory(folder);
        if (c.targetExists)
            Put(target, "old");
        fs::create_symlink(target, link);
        if (c.linkTheirs) {
            ASSERT_EQ(lchown(link.c_str(), nobody->first, nobody->second), 0);
        }
        if (c.folderTheirs) {
            ASSERT_EQ(chown(folder.c_str(), nobody->first, nobody->second), 0);
        }
        fs::permissions(folder, c.folderMode);

        const std::string outcome = Refusal([&] { WriteFileSafely(link, "new"); });
        if (c.followed) {
            EXPECT_EQ(outcome, "done");
            EXPECT_EQ(Get(target), "new");
        } else {
            EXPECT_EQ(outcome,
                      "Не удалось записать файл (чужая символьная ссылка в общей папке): " + PathText(link));
            EXPECT_EQ(fs::exists(target), c.targetExists);
            if (c.targetExists) {
                EXPECT_EQ(Get(target), "old");
            }
        }
        EXPECT_TRUE(fs::is_symlink(link));
    }
}
#endif

} // namespace
