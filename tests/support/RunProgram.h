/*
 * Both RunProgram variants take the same path: make a scratch folder, write the input there, open
 * the three standard streams on files, start the child, wait with a limit, then read the files
 * back into a TProgramRun. A program that cannot be started returns early with the reason in Err
 * and Code still -1. Trouble while waiting is added to the end of what the child itself wrote to
 * Err. Paths travel as UTF-8 strings and become filesystem paths only where a file is touched.
 */
#pragma once

// Runs a program to its end with standard input from a text and standard output and error caught
// in files, so that nothing can block on a full pipe; one that has not ended within a minute is
// killed, so that no test waits for ever. POSIX or Windows, no Qt.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

struct TProgramRun
{
    int Code = -1; // the exit status, or -1 when the program did not exit by itself or was killed
    std::string Out;
    std::string Err;
};

// A path as UTF-8, the way the programs take it on their command line.
inline std::string PathUtf8(const std::filesystem::path& path)
{
    // In C++20 u8string holds char8_t, which does not convert to std::string, so the bytes are
    // copied one by one.
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

inline std::filesystem::path Utf8Path(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    // Binary, so that Windows line ends reach the comparison unchanged. A file that cannot be
    // opened reads as empty text.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A path given as text is UTF-8, as on the programs' command line.
inline std::string ReadWholeFile(const std::string& path)
{
    return ReadWholeFile(Utf8Path(path));
}

// A fresh folder under the system's temporary one, removed with its content at the end.
class TScratchDir
{
public:
    TScratchDir()
        : m_path(std::filesystem::temp_directory_path() /
                 ("marvesto-test-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~TScratchDir()
    {
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / Utf8Path(name); }

private:
    std::filesystem::path m_path;
};

#ifdef _WIN32
namespace RunProgramDetail {

inline std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    // The first call, given no buffer, only returns the length needed; the second fills it. As the
    // text's size is passed rather than -1, no closing null is counted. A size of zero is an error
    // to this function, hence the early return for empty text.
    std::wstring wide(std::size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size()));
    return wide;
}

inline std::string Narrow(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    std::string text(std::size_t(WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                                     nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), text.data(), int(text.size()), nullptr,
                        nullptr);
    return text;
}

// The system's own words for an error code, with the code, so that a failure in CI says why.
inline std::string SystemReason(DWORD error)
{
    // FormatMessageW allocates the buffer itself and stores its address here, so it has to be
    // given back with LocalFree once copied. If it finds no words the pointer stays null, which
    // LocalFree accepts.
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring text = length ? std::wstring(words, length) : std::wstring();
    LocalFree(words);
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    return (text.empty() ? std::string("unknown error") : Narrow(text)) + " (error " + std::to_string(error) +
           ")";
}

// One word of a command line as CommandLineToArgvW and the C runtime split it again.
inline std::wstring Quoted(const std::wstring& word)
{
    // An empty word still needs its quotes, or the argument would vanish from the line.
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return word;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote, so they are held back until the next
        // character is known. Before a quote each is doubled and one more escapes the quote: one
        // backslash and a quote become three backslashes and a quote. Before any other character
        // they go out as they were.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes at the end stand before the closing quote, so they are doubled too: a folder
    // ending in one gets two, and the quote still closes the word.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

enum TOpen
{
    opRead,
    opWrite,
    opAppend
};

inline HANDLE Open(const std::string& path, TOpen how)
{
    // TRUE makes the handle inheritable; without it the child could not use the file as a standard
    // stream.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(Utf8Path(path).c_str(),
                       how == opRead    ? GENERIC_READ
                       : how == opWrite ? GENERIC_WRITE
                                        : FILE_APPEND_DATA,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       how == opRead    ? OPEN_EXISTING
                       : how == opWrite ? CREATE_ALWAYS
                                        : OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace RunProgramDetail

// stdoutPath: where standard output goes instead of being caught, appended to, e.g. "NUL";
// stdinPath: where standard input comes from instead of the text.
inline TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& input = {}, const std::string& stdoutPath = {},
                              const std::string& stdinPath = {})
{
    using namespace RunProgramDetail;
    // Lives until the function returns, so both result files are read before the folder is
    // removed.
    TScratchDir dir;
    const std::string in = stdinPath.empty() ? PathUtf8(dir / "in") : stdinPath,
                      out = stdoutPath.empty() ? PathUtf8(dir / "out") : stdoutPath,
                      err = PathUtf8(dir / "err");
    if (stdinPath.empty())
        WriteWholeFile(Utf8Path(in), input);

    const std::wstring application = Utf8Path(program).make_preferred().wstring();
    std::wstring line = Quoted(application);
    for (const std::string& arg : args)
        line += L" " + Quoted(Wide(arg));

    TProgramRun run;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Open(in, opRead);
    startup.hStdOutput = Open(out, stdoutPath.empty() ? opWrite : opAppend);
    startup.hStdError = Open(err, opWrite);
    const std::pair<HANDLE, const std::string*> handles[] = {
        {startup.hStdInput, &in}, {startup.hStdOutput, &out}, {startup.hStdError, &err}};
    // Only the first handle that failed is reported.
    for (const auto& [handle, path] : handles)
        if (handle == INVALID_HANDLE_VALUE && run.Err.empty())
            run.Err =
                "cannot start " + program + ": cannot open " + *path + ": " + SystemReason(GetLastError());
    if (!run.Err.empty()) {
        for (const auto& handle : handles)
            if (handle.first != INVALID_HANDLE_VALUE)
                CloseHandle(handle.first);
        return run;
    }
    PROCESS_INFORMATION process{};
    // The command line is passed as writable memory because CreateProcessW may change it in place.
    // Inheriting handles has to be on for the three streams to reach the child.
    const bool started = CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    // Taken at once, since the CloseHandle calls below may replace the last error.
    const DWORD error = started ? 0 : GetLastError();
    // The child holds its own copies by now, so the parent's are closed whether it started or not.
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    if (!started) {
        run.Err = "cannot start " + program + ": CreateProcessW: " + SystemReason(error);
        return run;
    }
    DWORD code = 0;
    std::string ending;
    const DWORD waited = WaitForSingleObject(process.hProcess, 60 * 1000);
    if (waited != WAIT_OBJECT_0) {
        ending = waited == WAIT_TIMEOUT ? std::string("killed after a minute")
                                        : "WaitForSingleObject: " + SystemReason(GetLastError());
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess only asks for the end and returns; waiting here makes sure the child
        // has let go of its files before they are read and removed.
        WaitForSingleObject(process.hProcess, INFINITE);
    } else if (GetExitCodeProcess(process.hProcess, &code)) {
        // The code is unsigned 32 bits, so a crash such as 0xC0000005 shows as -1073741819.
        run.Code = int(code);
    } else {
        ending = "GetExitCodeProcess: " + SystemReason(GetLastError());
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (stdoutPath.empty())
        run.Out = ReadWholeFile(Utf8Path(out));
    run.Err = ReadWholeFile(Utf8Path(err));
    if (!ending.empty())
        run.Err += "\n" + program + ": " + ending;
    return run;
}
#else
// stdoutPath: where standard output goes instead of being caught, appended to, e.g. "/dev/full";
// stdinPath: where standard input comes from instead of the text, e.g. a folder.
inline TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& input = {}, const std::string& stdoutPath = {},
                              const std::string& stdinPath = {})
{
    TScratchDir dir;
    const std::string in = stdinPath.empty() ? PathUtf8(dir / "in") : stdinPath,
                      out = stdoutPath.empty() ? PathUtf8(dir / "out") : stdoutPath,
                      err = PathUtf8(dir / "err");
    if (stdinPath.empty())
        WriteWholeFile(Utf8Path(in), input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    // The caught file starts empty, while a path given by the caller keeps its content and is
    // added to.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(),
                                     O_WRONLY | O_CREAT | (stdoutPath.empty() ? O_TRUNC : O_APPEND), 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // argv needs writable, null-terminated strings, so the words are copied and must outlive the
    // spawn. The pointers are collected only once the vector is full, as growing it could move
    // them. By convention the first word is the program itself.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    TProgramRun run;
    pid_t pid = 0;
    // The program is taken as a path and not searched for in PATH. posix_spawn returns the error
    // number itself and does not promise to set errno, so that value is what gets explained.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.Err = "cannot start " + program + ": posix_spawn: " + std::strerror(spawned);
        return run;
    }
    int status = 0;
    // A steady clock, so that setting the system's time cannot shorten or stretch the minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    pid_t ended = 0;
    std::string ending;
    // With WNOHANG waitpid returns 0 while the child still runs, its pid once it has ended and -1
    // on an error; the last two leave the loop.
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ending = "killed after a minute";
            kill(pid, SIGKILL);
            // Collects the killed child so that no zombie stays. Its result is not put in ended,
            // which remains 0, so none of the branches below applies and Code stays -1.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Only a normal exit sets Code, to a value from 0 to 255. A child ended by a signal keeps -1
    // and has the signal's number and name added to Err.
    if (ended == -1)
        ending = std::string("waitpid: ") + std::strerror(errno);
    else if (ended == pid && WIFEXITED(status))
        run.Code = WEXITSTATUS(status);
    else if (ended == pid && WIFSIGNALED(status) && ending.empty())
        ending = std::string("ended by signal ") + std::to_string(WTERMSIG(status)) + " (" +
                 strsignal(WTERMSIG(status)) + ")";
    // Output sent to the caller's own path is not read back, so Out stays empty then.
    if (stdoutPath.empty())
        run.Out = ReadWholeFile(out);
    run.Err = ReadWholeFile(err);
    if (!ending.empty())
        run.Err += "\n" + program + ": " + ending;
    return run;
}
#endif
