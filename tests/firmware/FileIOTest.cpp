/*
 * Checks file reading and atomic writing against a real directory under the system's temporary
 * folder. The fixture makes a new directory before each test and removes it with its contents
 * afterwards, so tests share no files. Put and Get use plain streams, which keeps the code under
 * test out of its own setup and checks. Failures are compared as whole message texts, because the
 * file's path is part of the message.
 */
#include "FileIO.h"
#include "BlockReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <thread>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class FileIO : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("marvesto-fileio-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Path(const char* name) const { return m_dir / name; }

    static void Put(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Counts direct entries without descending, so a temporary file left beside the target raises
    // the number.
    std::size_t Entries() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

// Only THexError is turned into text; another exception leaves the function and fails the test.
template <typename F> std::string Refusal(F&& action)
{
    try {
        action();
    } catch (const THexError& e) {
        return e.Message();
    }
    return "accepted";
}

TEST_F(FileIO, ReadsUpToTheLimitAndRefusesMore)
{
    Put(Path("ten"), "0123456789");
    // The limit is inclusive: ten bytes pass a limit of 10 and are refused at 9.
    EXPECT_EQ(ReadFileLimited(Path("ten"), 10), "0123456789");
    EXPECT_EQ(Refusal([&] { ReadFileLimited(Path("ten"), 9); }),
              "Файл больше 9 байт: " + PathText(Path("ten")));

    // A sparse file: its size alone refuses it, whatever it holds.
    std::ofstream(Path("big")).close();
    fs::resize_file(Path("big"), MaxHexFileSize + 1);
    EXPECT_EQ(Refusal([&] { ReadBlockFile(Path("big")); }), "Файл больше 4 МиБ: " + PathText(Path("big")));
    fs::resize_file(Path("big"), MaxHexFileSize);
    EXPECT_EQ(ReadFileLimited(Path("big"), MaxHexFileSize).size(), MaxHexFileSize);
}

TEST_F(FileIO, ReadFailuresNameTheFileAndTheReason)
{
    EXPECT_EQ(Refusal([&] { ReadFileLimited(Path("none.hex"), 100); }),
              "Не удалось прочитать файл (нет такого файла или папки): " + PathText(Path("none.hex")));
    EXPECT_EQ(Refusal([&] { ReadFileLimited(m_dir, 100); }),
              "Не удалось прочитать файл (это папка): " + PathText(m_dir));
}

TEST_F(FileIO, AContentRefusalNamesTheFileAndKeepsItsLine)
{
    Put(Path("bad.hex"), ":00000001FF\n:0100000042BD\n");
    try {
        ReadBlockFile(Path("bad.hex"));
        ADD_FAILURE() << "accepted";
    } catch (const THexError& e) {
        EXPECT_EQ(e.Message(), "Строка 2: запись после записи конца файла: " + PathText(Path("bad.hex")));
        EXPECT_EQ(e.Line(), 2);
    }
}

TEST_F(FileIO, WritesAndReplacesLeavingNothingElse)
{
    WriteFileAtomically(Path("out.hex"), "first");
    EXPECT_EQ(Get(Path("out.hex")), "first");
    // Mode 0640 differs from both the usual 0644 of a new file and the 0600 of a private temporary
    // one, so the check below shows that the old file's mode is carried over.
    fs::permissions(Path("out.hex"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileAtomically(Path("out.hex"), "second");
    EXPECT_EQ(Get(Path("out.hex")), "second");
    EXPECT_EQ(fs::status(Path("out.hex")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileIO, WritingThroughALinkReplacesTheFileItNames)
{
    Put(Path("real.hex"), "old");
    fs::create_symlink(Path("real.hex"), Path("link.hex"));
    WriteFileAtomically(Path("link.hex"), "new");
    // The link must still be a link: renaming a new file onto link.hex would replace the link and
    // leave "old" in real.hex.
    EXPECT_TRUE(fs::is_symlink(Path("link.hex")));
    EXPECT_EQ(Get(Path("real.hex")), "new");
}

TEST_F(FileIO, AFailedWriteNamesTheFileAndLeavesNoTrace)
{
    const fs::path missing = m_dir / "no-such-folder" / "out.hex";
    EXPECT_EQ(Refusal([&] { WriteFileAtomically(missing, "x"); }),
              "Не удалось записать файл (нет такого файла или папки): " + PathText(missing));
    fs::create_directory(Path("folder"));
    EXPECT_EQ(Refusal([&] { WriteFileAtomically(Path("folder"), "x"); }),
              "Не удалось записать файл (это папка): " + PathText(Path("folder")));
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    // The one entry is "folder" itself; neither refused write may leave a temporary file or create
    // no-such-folder.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileIO, APipeIsWrittenIntoNotReplaced)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for reading blocks until a writer opens it, so the reader needs its own
    // thread. Get returns when the writer closes its end, and join must come before received is
    // read.
    std::thread reader([&] { received = Get(Path("pipe")); });
    WriteFileAtomically(Path("pipe"), "bytes");
    reader.join();
    EXPECT_EQ(received, "bytes");
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
}

} // namespace
