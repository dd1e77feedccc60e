#pragma once

// Runs a program to its end with standard input from a text and standard output and error caught
// in files, so that nothing can block on a full pipe; one that has not ended within a minute is
// killed, so that no test waits for ever. Plain POSIX, no Qt.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

struct TProgramRun
{
    int Code = -1; // the exit status, or -1 when the program did not exit by itself or was killed
    std::string Out;
    std::string Err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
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
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// stdoutPath: where standard output goes instead of being caught, appended to, e.g. "/dev/full";
// stdinPath: where standard input comes from instead of the text, e.g. a folder.
inline TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& input = {}, const std::string& stdoutPath = {},
                              const std::string& stdinPath = {})
{
    TScratchDir dir;
    const std::string in = stdinPath.empty() ? (dir / "in").string() : stdinPath,
                      out = stdoutPath.empty() ? (dir / "out").string() : stdoutPath, err = dir / "err";
    if (stdinPath.empty())
        WriteWholeFile(in, input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(),
                                     O_WRONLY | O_CREAT | (stdoutPath.empty() ? O_TRUNC : O_APPEND), 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    TProgramRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.Err = "cannot start " + program;
        return run;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (ended == pid && WIFEXITED(status))
        run.Code = WEXITSTATUS(status);
    if (stdoutPath.empty())
        run.Out = ReadWholeFile(out);
    run.Err = ReadWholeFile(err);
    return run;
}
