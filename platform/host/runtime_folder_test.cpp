// The private runtime folder given to the windowed front end's libraries
// when the session named none.
#include "platform/host/runtime_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

class RuntimeFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "runtime-folder-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so pattern holds the real folder
    // from here on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
  }
  void TearDown() override { fs::remove_all(base_); }

  // Repeats the name PrivateRuntimeFolder builds; the two must change together.
  fs::path Expected() const { return base_ / ("flagstone-runtime-" + std::to_string(getuid())); }
  static mode_t Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
  }

  fs::path base_;
};

TEST_F(RuntimeFolderTest, AnUnsetOrRelativeFolderIsReplacedByAPrivateOneAndAnAbsoluteOneIsKept) {
  EXPECT_EQ(PrivateRuntimeFolder("/run/user/1000", base_), fs::path());
  EXPECT_FALSE(fs::exists(Expected())) << "nothing is made when the session named a folder";

  EXPECT_EQ(PrivateRuntimeFolder(nullptr, base_), Expected());
  EXPECT_EQ(Mode(Expected()), 0700u);
  // The next start finds it and takes it again.
  EXPECT_EQ(PrivateRuntimeFolder("run", base_), Expected());
  EXPECT_EQ(PrivateRuntimeFolder("", base_), Expected());
}

TEST_F(RuntimeFolderTest, ANameTakenByAnythingButAPrivateFolderIsNeverUsed) {
  fs::path elsewhere = base_ / "elsewhere";
  fs::create_directory(elsewhere);
  // Private on purpose: the link below is then refused for being a link, not for the mode of its
  // target.
  chmod(elsewhere.c_str(), 0700);
  // Each make puts one obstacle at the expected name, and the loop removes it again to free the
  // name for the next.
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a folder others can enter",
       [&] {
         fs::create_directory(Expected());
         // Set apart from the creation, whose mode depends on the umask. 0755 has 055 in common
         // with the mask 077, so the folder is refused.
         chmod(Expected().c_str(), 0755);
       }},
      {"a link to a private folder", [&] { fs::create_directory_symlink(elsewhere, Expected()); }},
      {"a file", [&] { std::ofstream(Expected()) << "x"; }},
  };
  for (const Case& c : cases) {
    c.make();
    EXPECT_EQ(PrivateRuntimeFolder(nullptr, base_), fs::path()) << c.what;
    // Removes the link and not its target, so the folder it pointed to is still there for the mode
    // check after the loop.
    fs::remove(Expected());
  }
  EXPECT_EQ(Mode(elsewhere), 0700u);
  // mkdir makes one level only, so a missing parent is an error other than EEXIST and gives an
  // empty path.
  EXPECT_EQ(PrivateRuntimeFolder(nullptr, base_ / "missing" / "deeper"), fs::path()) << "no base folder";
}

}  // namespace
