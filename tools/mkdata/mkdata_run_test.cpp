// The data tool as a program: two runs write the same bytes, whether the
// groups are made one by one in one process or side by side, the CD tree
// mirrors the game tree beside the installer's files, the manifests
// describe the trees, and a second run into the same folder leaves nothing
// of the first behind.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "test_support/mkdata_run_test_support.h"
#include "tools/mkdata/sha256.h"

namespace {

namespace fs = std::filesystem;

std::string DigestOf(const std::string& bytes)
{
    SHA256 hash;
    hash.Update(bytes.data(), bytes.size());
    return SHA256::Hex(hash.Finish());
}

class MkdataRun : public ::testing::Test {
protected:
    void MakeInto(const TEMP_FOLDER& out, const std::string& options = "")
    {
        ASSERT_FALSE(out.path().empty());
        const COMMAND_RESULT run = RunMkdata(options + out.Quoted());
        ASSERT_EQ(run.exit_code, 0) << run.output;
        EXPECT_EQ(run.output, "");
    }
};

// The whole runs prove the data set in the release tree; under the
// sanitizers one run of the tool is watched (MkdataRun), which is enough to
// see every maker and the child processes at work.
class MkdataWholeRuns : public MkdataRun {
protected:
    void SetUp() override
    {
#ifdef FLAGSTONE_SANITIZED_TREE
        GTEST_SKIP() << "run in the release tree";
#endif
    }
};

TEST_F(MkdataWholeRuns, TwoRunsWriteTheSameBytesOneByOneAsSideBySide)
{
    TEMP_FOLDER first;
    TEMP_FOLDER second;
    MakeInto(first, "--one-by-one ");
    MakeInto(second);
    for (const char* manifest : {"GAME.MAN", "CD.MAN", "CDAUDIO.MAN"})
        EXPECT_EQ(ReadHostFile(first.path() / manifest), ReadHostFile(second.path() / manifest)) << manifest;
    for (const char* tree : {"game", "cd", "cdaudio"})
        EXPECT_TRUE(ReadHostTree(first.path() / tree) == ReadHostTree(second.path() / tree)) << tree;
}

TEST_F(MkdataWholeRuns, TheCdTreeMirrorsTheGameTreeAndTheAudioFolderHoldsFourTracks)
{
    TEMP_FOLDER out;
    MakeInto(out);
    const auto game = ReadHostTree(out.path() / "game");
    EXPECT_GT(game.size(), 20u);
    // The CD holds the game tree and the installer's own files, nothing else.
    auto cd = ReadHostTree(out.path() / "cd");
    const std::vector<std::string> installer_files = {
        "INSTALL.SCR",         "INSTALL",           "INSTALL/TITLE.LBM",    "INSTALL/BACK.LBM",
        "INSTALL/DONE.LBM",    "INSTALL/README.TXT", "INSTALL/LIESMICH.TXT", "INSTALL/LISEZMOI.TXT",
        "INSTALL/LEAME.TXT"};
    for (const std::string& name : installer_files)
        EXPECT_EQ(cd.erase(name), 1u) << name;
    EXPECT_TRUE(game == cd);
    EXPECT_TRUE(fs::is_directory(out.path() / "cdaudio"));
    std::vector<std::string> tracks;
    for (const auto& entry : fs::directory_iterator(out.path() / "cdaudio"))
        tracks.push_back(entry.path().filename().string());
    std::sort(tracks.begin(), tracks.end());
    EXPECT_EQ(tracks, (std::vector<std::string>{"TRACK02.WAV", "TRACK03.WAV", "TRACK04.WAV", "TRACK05.WAV"}));
    const std::string manifest = ReadHostFile(out.path() / "CDAUDIO.MAN");
    for (const std::string& track : tracks)
        EXPECT_NE(manifest.find(track), std::string::npos) << track;
}

TEST_F(MkdataRun, TheManifestListsEveryFolderAndFileWithItsSize)
{
    TEMP_FOLDER out;
    MakeInto(out);
    std::map<std::string, std::string> listed;
    std::map<std::string, std::string> digests;
    std::istringstream manifest(ReadHostFile(out.path() / "GAME.MAN"));
    std::string name, size, digest;
    while (manifest >> name >> size) {
        if (size == "<DIR>") {
            ASSERT_EQ(name.back(), '\\');
            name.pop_back();
            listed[name] = "<DIR>";
            continue;
        }
        ASSERT_TRUE(manifest >> digest);
        digests[name] = digest;
        listed[name] = size;
    }
    std::map<std::string, std::string> expected;
    for (const auto& [path, bytes] : ReadHostTree(out.path() / "game")) {
        std::string dos_name = path;
        for (char& c : dos_name)
            c = c == '/' ? '\\' : c;
        expected[dos_name] = bytes == "<DIR>" ? bytes : std::to_string(bytes.size());
        if (bytes != "<DIR>") {
            EXPECT_EQ(digests[dos_name], DigestOf(bytes)) << dos_name;
        }
    }
    EXPECT_TRUE(listed == expected);
    for (const char* required : {"SAVE", "WORLDS", "DRIVERS", "DATA\\RESOURCE.IDX", "DATA\\IO\\FONT14.FNT"})
        EXPECT_TRUE(listed.count(required)) << required;
}

TEST_F(MkdataWholeRuns, ARunReplacesWhatTheTreesHeldBefore)
{
    TEMP_FOLDER out;
    MakeInto(out);
    std::ofstream(out.path() / "game" / "SAVE" / "WORLD000.DAT") << "old save";
    fs::create_directories(out.path() / "cd" / "OLD" / "DEEP");
    std::ofstream(out.path() / "cd" / "OLD" / "DEEP" / "X.TXT") << "x";
    const std::string manifest = ReadHostFile(out.path() / "GAME.MAN");
    MakeInto(out);
    EXPECT_FALSE(fs::exists(out.path() / "game" / "SAVE" / "WORLD000.DAT"));
    EXPECT_FALSE(fs::exists(out.path() / "cd" / "OLD"));
    EXPECT_EQ(ReadHostFile(out.path() / "GAME.MAN"), manifest);
}

TEST(MkdataUsage, WithoutExactlyOneFolderItExplainsItselfAndFails)
{
    for (const char* arguments : {"", "a b", "--fast out"}) {
        const COMMAND_RESULT run = RunMkdata(arguments);
        EXPECT_EQ(run.exit_code, 2) << arguments;
        EXPECT_EQ(run.output.rfind("usage: mkdata OUT\n", 0), 0u) << run.output;
    }
}

}  // namespace
