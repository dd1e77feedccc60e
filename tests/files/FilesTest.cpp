// Reading and writing whole files on this system: limits, refusals, what a replaced file keeps,
// and what is left after a failure or a kill. Whatever could hang or must run as another user
// runs in a child process.

#include "Files.h"
#include "FilesEnglish.h"
#include "Language.h"
#include "TemporaryName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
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
#else
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <sddl.h> // needs windows.h first
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t FourMiB = 4 * 1024 * 1024;
// Where a stream's other end is meant never to come, a test waits this long rather than the
// programs' ten seconds; one still waiting after five seconds did not keep to it.
constexpr TStreamWait ShortWait = std::chrono::milliseconds(200);
constexpr std::chrono::seconds Stuck(5);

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

// The same in English; Russian, which every other test expects, is put back after.
class FilesInEnglish : public Files
{
protected:
    void SetUp() override
    {
        Files::SetUp();
        AddFilesEnglish();
        SetLanguage(TLanguage::English);
    }
    void TearDown() override
    {
        SetLanguage(TLanguage::Russian);
        Files::TearDown();
    }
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

// What a read gave: the content, or the message of its refusal.
std::string ReadOutcome(const fs::path& path, std::uintmax_t maxSize, TStreamWait wait = DefaultStreamWait)
{
    try {
        return "content «" + ReadFileLimited(path, maxSize, wait) + "»";
    } catch (const TFileError& e) {
        return e.Message();
    }
}

#ifndef _WIN32
// Runs action in a child process and gives the text it returned, "hung" when it had not finished
// within the limit (it is then killed), or "killed by signal N".
std::string InChild(std::chrono::milliseconds limit, const std::function<std::string()>& action)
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
#else
// Runs action in a thread of its own and gives the text it returned, or "hung" when it had not
// finished within the limit (the thread is then left blocked until the process ends).
std::string InThread(std::chrono::milliseconds limit, std::function<std::string()> action)
{
    auto task = std::make_shared<std::packaged_task<std::string()>>(std::move(action));
    std::future<std::string> outcome = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (outcome.wait_for(limit) == std::future_status::timeout)
        return "hung";
    return outcome.get();
}

DWORD Attributes(const fs::path& path)
{
    return GetFileAttributesW(path.c_str());
}

bool IsLink(const fs::path& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool SetAccessList(const fs::path& path, const wchar_t* text)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    const bool set = SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    return set;
}

// The access list as text, to compare.
std::wstring AccessList(const fs::path& path)
{
    DWORD size = 0;
    GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> descriptor(size);
    wchar_t* text = nullptr;
    if (size == 0 ||
        !GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size) ||
        !ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return L"none";
    std::wstring list(text);
    LocalFree(text);
    return list;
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

TEST_F(Files, ReadFailuresNameTheFileAndTheReason)
{
    EXPECT_EQ(Refusal([&] { ReadFileLimited(Path("none.hex"), 100); }),
              "Не удалось прочитать файл (нет такого файла или папки): " + PathText(Path("none.hex")));
    EXPECT_EQ(Refusal([&] { ReadFileLimited(m_dir, 100); }),
              "Не удалось прочитать файл (это папка): " + PathText(m_dir));
}

// Whole messages and reasons alone in English, for what every system refuses alike.
TEST_F(FilesInEnglish, RefusalsAreWordedInEnglish)
{
    Put(Path("ten"), "0123456789");
    std::ofstream(Path("big")).close();
    fs::resize_file(Path("big"), FourMiB + 1);
    fs::create_directory(Path("folder"));
    const fs::path missing = m_dir / "no-such-folder" / "out.hex";
    const struct
    {
        const char* Row;
        std::function<void()> Action;
        std::string Message;
        std::string Reason;
    } rows[] = {
        {"a missing file", [&] { ReadFileLimited(Path("none.hex"), 100); },
         "Could not read the file (no such file or folder): " + PathText(Path("none.hex")),
         "no such file or folder"},
        {"reading a folder", [&] { ReadFileLimited(m_dir, 100); },
         "Could not read the file (it is a folder): " + PathText(m_dir), "it is a folder"},
        {"larger than bytes", [&] { ReadFileLimited(Path("ten"), 9); },
         "The file is larger than 9 bytes: " + PathText(Path("ten")), "the file is larger than 9 bytes"},
        {"larger than MiB", [&] { ReadFileLimited(Path("big"), FourMiB); },
         "The file is larger than 4 MiB: " + PathText(Path("big")), "the file is larger than 4 MiB"},
        {"writing into a missing folder", [&] { WriteFileSafely(missing, "x"); },
         "Could not write the file (no such file or folder): " + PathText(missing), "no such file or folder"},
        {"writing over a folder", [&] { WriteFileSafely(Path("folder"), "x"); },
         "Could not write the file (it is a folder): " + PathText(Path("folder")), "it is a folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        try {
            row.Action();
            ADD_FAILURE() << "done";
        } catch (const TFileError& e) {
            EXPECT_EQ(e.Message(), row.Message);
            EXPECT_EQ(e.Reason(), row.Reason);
        }
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"big", "folder", "ten"}));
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
        return InChild(Stuck, [&] { return ReadOutcome(Path("fifo2"), 100, ShortWait); });
    });
    const int silent = open(Path("fifo").c_str(), O_RDWR);
    ASSERT_EQ(write(silent, "by", 2), 2);
    EXPECT_EQ(InChild(Stuck, [&] { return ReadOutcome(Path("fifo"), 100, ShortWait); }),
              "Не удалось прочитать файл (не кончился за 0,2 с): " + fifo);
    EXPECT_EQ(none.get(),
              "Не удалось прочитать файл (ничего не пришло за 0,2 с): " + PathText(Path("fifo2")));
    close(silent);

    EXPECT_EQ(InChild(std::chrono::seconds(20), [&] { return ReadOutcome("/dev/zero", FourMiB); }),
              "Файл больше 4 МиБ: /dev/zero");
}
#else
// A device or a pipe is read and written only as far as the limits allow: a device that is empty,
// silent or endless, and a pipe no one reads, each end the read or the write.
TEST_F(Files, AStreamIsReadWithinItsLimits)
{
    // Wine shows the Linux file system on Z:, and its devices there as Windows devices.
    const fs::path silent = L"Z:\\dev\\ptmx"; // a new terminal's master end: no one writes to it
    const fs::path endless = L"Z:\\dev\\zero";
    // A pipe with room for less than what is written, whose reading end no one reads. Spare
    // instances: looking at a pipe's attributes takes one.
    const fs::path pipe = L"\\\\.\\pipe\\marvesto-files-" + std::to_wstring(GetCurrentProcessId());
    std::vector<HANDLE> instances;
    for (int i = 0; i < 3; ++i)
        instances.push_back(CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 3,
                                             0, 4096, 0, nullptr));
    ASSERT_NE(instances.front(), INVALID_HANDLE_VALUE);

    const std::string big(1 << 20, 'x');
    const auto read = [](std::uintmax_t maxSize) {
        return [maxSize](const fs::path& path) { return ReadOutcome(path, maxSize, ShortWait); };
    };
    // Each row's action is its own: a thread left hung keeps what it uses.
    const auto write = [big](const fs::path& path) {
        return Refusal([&] { WriteFileSafely(path, big, ShortWait); });
    };
    const std::string slowRead = "Не удалось прочитать файл (не кончился за 0,2 с): ";
    const std::string slowWrite = "Не удалось записать файл (не кончился за 0,2 с): ";
    const struct
    {
        const char* Row;
        fs::path Stream;
        std::function<std::string(const fs::path&)> Action;
        std::string Expected;
    } rows[] = {
        {"NUL is empty", L"NUL", read(100), "content «»"},
        {"a device that never delivers", silent, read(100), slowRead + PathText(silent)},
        {"a device that takes no more", silent, write, slowWrite + PathText(silent)},
        {"an endless device", endless, read(FourMiB), "Файл больше 4 МиБ: " + PathText(endless)},
        {"a pipe no one reads", pipe, write, slowWrite + PathText(pipe)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        if (row.Stream.root_name() == L"Z:") {
            const HANDLE device = CreateFileW(row.Stream.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr, OPEN_EXISTING, 0, nullptr);
            if (device == INVALID_HANDLE_VALUE) {
                std::cout << "[ SKIPPED  ] " << row.Row << ": no " << PathText(row.Stream)
                          << " here; Wine shows Linux's devices there\n";
                continue;
            }
            CloseHandle(device);
        }
        const fs::path stream = row.Stream;
        const auto action = row.Action;
        EXPECT_EQ(InThread(Stuck, [=] { return action(stream); }), row.Expected);
    }
    for (const HANDLE instance : instances)
        CloseHandle(instance);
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
#else
    // The temporary is hidden and the file it becomes is not; a replaced file keeps its own
    // attributes and access list.
    EXPECT_EQ(Attributes(Path("out.hex")) & FILE_ATTRIBUTE_HIDDEN, 0u);
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const struct
    {
        DWORD Attributes;
        const wchar_t* AccessList; // everyone may do anything, unlike a new file
    } olds[] = {{kept, nullptr}, {FILE_ATTRIBUTE_NORMAL, L"D:P(A;;FA;;;WD)"}};
    for (const auto& old : olds) {
        ASSERT_TRUE(SetFileAttributesW(Path("out.hex").c_str(), old.Attributes));
        if (old.AccessList) {
            ASSERT_TRUE(SetAccessList(Path("out.hex"), old.AccessList));
        }
        const DWORD attributes = Attributes(Path("out.hex")) & kept;
        const std::wstring accessList = AccessList(Path("out.hex"));
        WriteFileSafely(Path("out.hex"), "second");
        EXPECT_EQ(Get(Path("out.hex")), "second");
        EXPECT_EQ(Attributes(Path("out.hex")) & kept, attributes);
        EXPECT_EQ(AccessList(Path("out.hex")), accessList);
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
#else
TEST_F(Files, ALinkIsFollowedAndStays)
{
    // A link, relative and through a second link, dangling or not; Windows makes one for a user in
    // Developer Mode.
    const auto link = [&](const wchar_t* target, const char* name) {
        return CreateSymbolicLinkW(Path(name).c_str(), target,
                                   SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
               IsLink(Path(name));
    };
    Put(Path("real.hex"), "old");
    if (!link(L"real.hex", "link.hex"))
        GTEST_SKIP() << "this system made no symbolic link (Wine's CreateSymbolicLinkW does nothing; Windows "
                        "needs Developer Mode or the privilege)";
    WriteFileSafely(Path("link.hex"), "new");
    EXPECT_TRUE(IsLink(Path("link.hex")));
    EXPECT_EQ(Get(Path("real.hex")), "new");

    // A dangling link is not replaced by a file: the file it names is created.
    fs::create_directory(Path("sub"));
    ASSERT_TRUE(link(L"sub\\made.hex", "dangling.hex"));
    ASSERT_TRUE(link(L"dangling.hex", "twice.hex"));
    WriteFileSafely(Path("twice.hex"), "made");
    EXPECT_TRUE(IsLink(Path("dangling.hex")));
    EXPECT_TRUE(IsLink(Path("twice.hex")));
    EXPECT_EQ(Get(Path("sub/made.hex")), "made");
}
#endif

TEST_F(Files, AFailedWriteNamesTheFileAndLeavesNoTrace)
{
    const fs::path missing = m_dir / "no-such-folder" / "out.hex";
    EXPECT_EQ(Refusal([&] { WriteFileSafely(missing, "x"); }),
              "Не удалось записать файл (нет такого файла или папки): " + PathText(missing));
    // The reason alone, for a caller that words the message itself.
    try {
        WriteFileSafely(missing, "x");
    } catch (const TFileError& e) {
        EXPECT_EQ(e.Reason(), "нет такого файла или папки");
    }
    fs::create_directory(Path("folder"));
    EXPECT_EQ(Refusal([&] { WriteFileSafely(Path("folder"), "x"); }),
              "Не удалось записать файл (это папка): " + PathText(Path("folder")));
    EXPECT_TRUE(fs::is_directory(Path("folder")));
#ifdef _WIN32
    // Held open by another program that lets others write it but not remove it: refused before
    // anything is written, as replacing it would fail.
    Put(Path("held.hex"), "old");
    const HANDLE holder = CreateFileW(Path("held.hex").c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Refusal([&] { WriteFileSafely(Path("held.hex"), "new"); }),
              "Не удалось записать файл (файл занят другой программой): " + PathText(Path("held.hex")));
    CloseHandle(holder);
    EXPECT_EQ(Get(Path("held.hex")), "old");
    fs::remove(Path("held.hex"));
#endif
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});
}

// A file this process may not change is not replaced, though its folder would allow it.
TEST_F(Files, AReadOnlyFileIsRefused)
{
    Put(Path("ro.hex"), "old");
    fs::permissions(m_dir, fs::perms::all);
    const auto expectRefused = [&](const std::string& outcome) {
        EXPECT_EQ(outcome, "Не удалось записать файл (файл защищён от записи): " + PathText(Path("ro.hex")));
        EXPECT_EQ(Get(Path("ro.hex")), "old");
        EXPECT_EQ(Entries(), std::vector<std::string>{"ro.hex"});
    };
#ifdef _WIN32
    // Each way Windows forbids writing: gives why it cannot be checked here, or nothing.
    const std::pair<const char*, std::function<std::string()>> ways[] = {
        {"the read-only attribute",
         [&] {
             fs::permissions(Path("ro.hex"),
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return std::string();
         }},
        {"an access list that lets everyone read and no more",
         [&] {
             if (!SetAccessList(Path("ro.hex"), L"D:P(A;;FR;;;WD)"))
                 return std::string("the access list could not be set");
             if (Attributes(Path("ro.hex")) & FILE_ATTRIBUTE_READONLY)
                 return std::string("Wine keeps an access list only as a Unix mode and shows one without "
                                    "writing as the read-only attribute, the row before");
             return std::string();
         }},
    };
    for (const auto& [way, forbid] : ways) {
        SCOPED_TRACE(way);
        if (const std::string skip = forbid(); !skip.empty())
            std::cout << "[ SKIPPED  ] " << way << ": " << skip << '\n';
        else
            expectRefused(Refusal([&] { WriteFileSafely(Path("ro.hex"), "new"); }));
        ASSERT_TRUE(SetAccessList(Path("ro.hex"), L"D:(A;;FA;;;WD)"));
        fs::permissions(Path("ro.hex"), fs::perms::owner_write, fs::perm_options::add);
    }
#else
    fs::permissions(Path("ro.hex"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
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
    expectRefused(outcome);
#endif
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

// The temporary's name keeps within 255 bytes, cutting the target's name only between whole
// characters, and is new each time.
TEST(TemporaryName, KeepsWithinTheLimitCuttingAtAWholeCharacter)
{
    const auto times = [](int count, const std::string& letter) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += letter;
        return text;
    };
    const struct
    {
        const char* Row;
        std::string Name;
        std::size_t Kept; // bytes of the name the temporary keeps
    } rows[] = {
        {"short", "out.hex", 7},
        {"the longest kept whole", std::string(241, 'a'), 241},
        {"255 Latin letters", std::string(255, 'a'), 241},
        {"a two-byte letter across the cut", times(127, "ж"), 240},
        {"a three-byte letter across the cut", times(85, "€"), 240},
        {"a four-byte letter across the cut", times(63, "😀"), 240},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        const std::string name = TemporaryName(row.Name);
        EXPECT_EQ(name.substr(0, row.Kept + 2), "." + row.Name.substr(0, row.Kept) + ".");
        EXPECT_EQ(name.size(), row.Kept + std::string("..xxxxxxxx.tmp").size());
        EXPECT_EQ(name.substr(name.size() - 4), ".tmp");
        EXPECT_NE(TemporaryName(row.Name), name) << "the same name twice";
    }
}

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
#ifndef O_TMPFILE
    GTEST_SKIP() << "no unnamed files here: a new file is written under a temporary name until complete";
#endif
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
    auto noReader = std::async(std::launch::async, [&] {
        return InChild(Stuck,
                       [&] { return Refusal([&] { WriteFileSafely(Path("pipe"), "x", ShortWait); }); });
    });
    // More than the pipe holds, for a reader that opens it and never reads.
    ASSERT_EQ(mkfifo(Path("full").c_str(), 0600), 0);
    const int idle = open(Path("full").c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(InChild(Stuck,
                      [&] {
                          signal(SIGPIPE, SIG_IGN);
                          return Refusal(
                              [&] { WriteFileSafely(Path("full"), std::string(1 << 20, 'x'), ShortWait); });
                      }),
              "Не удалось записать файл (читающая сторона не приняла всё за 0,2 с): " +
                  PathText(Path("full")));
    close(idle);
    EXPECT_EQ(noReader.get(), "Не удалось записать файл (никто не открыл его для чтения за 0,2 с): " + pipe);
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

// What only a POSIX system refuses, in English: the program's own reasons, a standard stream by
// its name, and a FIFO no one opens, its wait with the English decimal mark.
TEST_F(FilesInEnglish, PosixRefusalsAreWordedInEnglish)
{
    Put(Path("file"), "old");
    Put(Path("ro.hex"), "old");
    fs::permissions(m_dir, fs::perms::all);
    fs::permissions(Path("ro.hex"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directory(Path("shared"));
    fs::create_symlink(Path("file"), Path("shared/link.hex"));
    const auto nobody = Nobody();
    const bool root = geteuid() == 0;
    if (root && nobody) {
        ASSERT_EQ(chown(Path("ro.hex").c_str(), nobody->first, nobody->second), 0);
        ASSERT_EQ(lchown(Path("shared/link.hex").c_str(), nobody->first, nobody->second), 0);
    }
    fs::permissions(Path("shared"), fs::perms::all | fs::perms::sticky_bit);
    const std::string pipe = PathText(Path("pipe"));
    // Root needs another account to be refused a read-only file, and to leave a link of another's.
    enum TRuns
    {
        Anyone,
        Unprivileged,
        AsRoot
    };
    const struct
    {
        const char* Row;
        TRuns Runs;
        std::function<std::string()> Action;
        std::string Expected;
    } rows[] = {
        {"a file in the path", Anyone, [&] { return ReadOutcome(Path("file") / "x", 100); },
         "Could not read the file (a part of the path is not a folder): " + PathText(Path("file") / "x")},
        {"a read-only file", Unprivileged,
         [&] {
             if (geteuid() == 0 && !BecomeNobody())
                 return std::string("cannot switch user");
             return Refusal([&] { WriteFileSafely(Path("ro.hex"), "new"); });
         },
         "Could not write the file (the file is write-protected): " + PathText(Path("ro.hex"))},
        {"another's link in a shared folder", AsRoot,
         [&] { return Refusal([&] { WriteFileSafely(Path("shared/link.hex"), "new"); }); },
         "Could not write the file (another user's symbolic link in a shared folder): " +
             PathText(Path("shared/link.hex"))},
        {"standard input closed", Anyone,
         [] {
             close(STDIN_FILENO);
             return Refusal([] { ReadStandardInput(100); });
         },
         "Could not read (the stream is not open): standard input"},
        {"standard output closed", Anyone,
         [] {
             close(STDOUT_FILENO);
             return Refusal([] { WriteStandardOutput("x"); });
         },
         "Could not write (the stream is not open): standard output"},
        {"a FIFO no one opens", Anyone,
         [&] { return Refusal([&] { WriteFileSafely(Path("pipe"), "x", ShortWait); }); },
         "Could not write the file (no one opened it for reading within 0.2 s): " + pipe},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        if ((row.Runs == AsRoot && (!root || !nobody)) || (row.Runs == Unprivileged && root && !nobody)) {
            std::cout << "[ SKIPPED  ] " << row.Row << ": no unprivileged account, or not root\n";
            continue;
        }
        EXPECT_EQ(InChild(Stuck, row.Action), row.Expected);
    }
    EXPECT_EQ(Get(Path("ro.hex")), "old");
    EXPECT_EQ(Get(Path("file")), "old");
}
#endif

} // namespace
