// The installer program end to end: `setup` started in the data set's CD
// tree on the null front end, answered by an input script, installs the
// game into drive C:, and the game starts there; bad runs end with their
// messages and leave nothing that is not part of the game tree.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <utility>

#include "test_support/mkdata_run_test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string kGreeting = "Flagstone setup\nReading the install script...\n";

class SetupInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CopyDataSet(data_).exit_code, 0);
    cd_ = data_.path() / "cd";
    c_ = data_.path() / "c";
    fs::create_directories(c_);
  }

  /// Runs setup in the CD tree with C: and D: mapped, the keys pressed one
  /// after another (each waits in the keyboard buffer for its dialog), the
  /// window closed at `close_tick` when one is given, and a hand-back file
  /// on C:.
  COMMAND_RESULT RunSetup(const std::vector<std::string>& keys, const std::string& environment = "",
                       int close_tick = 0) {
    fs::path script = data_.path() / "keys.script";
    std::ofstream out(script);
    int tick = 10;
    for (const std::string& key : keys) {
      if (close_tick > 0 && close_tick < tick) out << "at " << std::exchange(close_tick, 0) << " quit\n";
      out << "at " << tick << " key down " << key << "\nat " << tick + 1 << " key up " << key << "\n";
      tick += 10;
    }
    // A run that waits for a key it never gets ends through these instead
    // of hanging.
    out << "at 2000000 quit\nat 2000040 quit\n";
    out.close();
    return RunCommand("cd '" + cd_.string() + "' && env -u PLATFORM_COM1 -u PLATFORM_COM2 PLATFORM_FRONTEND=null " +
                      "PLATFORM_SCRIPT='" + script.string() + "' PLATFORM_DRIVE_C='" + c_.string() +
                      "' PLATFORM_DRIVE_D=. PLATFORM_START_DRIVE=D " + environment + " '" FLAGSTONE_BINARY_DIR +
                      "/setup/setup' 'C:\\BACK.TXT' 2>&1");
  }

  // The game from its title page to the main page, out with Esc and
  // through the closing texts.
  COMMAND_RESULT Game(const fs::path& folder, const std::string& environment) {
    const fs::path script = data_.path() / "leave_game.txt";
    std::ofstream(script) << "at 20 key down SPACE\nat 22 key up SPACE\nat 40 key down ESC\nat 42 key up ESC\n"
                             "at 60 mouse 300 300\nat 62 button left down\nat 64 button left up\n"
                             "at 70 button left down\nat 72 button left up\nat 80 button left down\n"
                             "at 82 button left up\nat 2000 quit\nat 2040 quit\n";
    return RunCommand("cd '" + folder.string() + "' && env PLATFORM_FRONTEND=null PLATFORM_MEMORY=64M " +
                      "PLATFORM_SCRIPT='" + script.string() + "' " + environment + " '" FLAGSTONE_BINARY_DIR
                      "/game/game' heap_max_size=4000000 HEAP_MIN_SIZE=0 2>&1");
  }

  std::string HandBack() const { return ReadHostFile(c_ / "BACK.TXT"); }

  TEMP_FOLDER data_;
  fs::path cd_;
  fs::path c_;
};

// Language menu: English is the second option; main menu: the full
// installation first; the drive chooser: C: first; the path entry keeps
// "C:\GAME"; the CD-ROM chooser: D: first; the note at the end.
const std::vector<std::string> kFullInstall = {"DOWN", "ENTER", "ENTER", "ENTER", "ENTER", "ENTER", "ENTER"};

TEST_F(SetupInstall, AFullInstallCopiesTheGameTreeWritesTheSettingsAndTheGameStartsThere) {
  auto start = std::chrono::steady_clock::now();
  COMMAND_RESULT run = RunSetup(kFullInstall);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("install_seconds", std::to_string(seconds));
  std::printf("full install: %.2f s\n", seconds);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, kGreeting);

  std::map<std::string, std::string> game = ReadHostTree(data_.path() / "game");
  std::map<std::string, std::string> installed = ReadHostTree(c_ / "GAME");
  const std::string shipped_ini = game["SETUP.INI"];
  std::string ini = installed["SETUP.INI"];
  game.erase("SETUP.INI");
  installed.erase("SETUP.INI");
  EXPECT_GT(game.size(), 20u);
  EXPECT_TRUE(installed == game);
  EXPECT_EQ(ini.rfind(shipped_ini + "VESA=Y\r\nFPU=Y\r\nCD_ROM_DRIVE=D\r\nSOURCE_PATH=D:\\\r\n[VESA]\r\n", 0), 0u) << ini;
  EXPECT_NE(ini.find("\r\nMODE_640x480x256=Y\r\n"), std::string::npos) << ini;
  EXPECT_EQ(HandBack(), std::string("[PATH]\r\nPATH=C:\\GAME\0", 21));
  EXPECT_EQ(ReadHostTree(c_).size(), ReadHostTree(c_ / "GAME").size() + 2) << "C:\\ holds GAME and the hand-back file";

  // The game starts in the installed folder as in the game tree, and finds
  // the CD's folder through the settings file.
  COMMAND_RESULT shipped_run = Game(data_.path() / "game", "");
  COMMAND_RESULT installed_run = Game(c_ / "GAME", "PLATFORM_DRIVE_D='" + cd_.string() + "'");
  EXPECT_EQ(installed_run.exit_code, shipped_run.exit_code);
  std::string additional = "Additional path: D:\\.\n";
  size_t at = installed_run.output.find(additional);
  ASSERT_NE(at, std::string::npos) << installed_run.output;
  EXPECT_EQ(installed_run.output.erase(at, additional.size()), shipped_run.output);

  // A second run asks first: "Yes" installs the same bytes again, "No"
  // changes nothing and hands back "$$$".
  std::map<std::string, std::string> first = ReadHostTree(c_);
  std::vector<std::string> again = {"DOWN", "ENTER", "ENTER", "ENTER", "ENTER", "Y", "ENTER", "ENTER"};
  run = RunSetup(again);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(ReadHostTree(c_) == first);
  run = RunSetup({"DOWN", "ENTER", "ENTER", "ENTER", "ENTER", "N"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(HandBack(), std::string("[PATH]\r\nPATH=$$$\0", 17));
  std::map<std::string, std::string> after_no = ReadHostTree(c_);
  after_no["BACK.TXT"] = first["BACK.TXT"];
  EXPECT_TRUE(after_no == first);
}

// A failed run leaves no settings file and only files of the game tree.
class SetupBadRun : public SetupInstall {
 protected:
  void ExpectOnlyGameFiles() {
    std::map<std::string, std::string> game = ReadHostTree(data_.path() / "game");
    std::map<std::string, std::string> installed = ReadHostTree(c_ / "GAME");
    EXPECT_EQ(installed.count("SETUP.INI"), 0u);
    for (const auto& [name, bytes] : installed) {
      auto shipped = game.find(name);
      ASSERT_NE(shipped, game.end()) << name;
      EXPECT_TRUE(shipped->second == bytes) << name;
    }
  }
};

TEST_F(SetupBadRun, ACdWithoutTheSettingsFileEndsWhenItsCopyIsDue) {
  fs::remove(cd_ / "SETUP.INI");
  COMMAND_RESULT run = RunSetup(kFullInstall);
  EXPECT_EQ(run.exit_code, 255);
  EXPECT_EQ(run.output, kGreeting + "\n\nInterner Fehler 1015 !\nCannot open copy-file: D:\\SETUP.INI.\n");
  EXPECT_FALSE(ReadHostTree(c_ / "GAME").empty());
  ExpectOnlyGameFiles();
}

TEST_F(SetupBadRun, AWriteProtectedTargetNamesTheDriveThenTheFolder) {
  // The drive box waits for its button too.
  COMMAND_RESULT run = RunSetup({"DOWN", "ENTER", "ENTER", "ENTER", "ENTER", "ENTER"}, "PLATFORM_WRITE_PROTECT=C");
  EXPECT_EQ(run.exit_code, 255);
  EXPECT_EQ(run.output, kGreeting + "Drive C is write-protected. Installation aborted.\n"
                                    "\n\nInterner Fehler 1025 !\nCould not create directory C:\\GAME.\n");
  EXPECT_TRUE(ReadHostTree(c_).empty());
}

TEST_F(SetupBadRun, ATargetTooSmallSaysSoAndGoesBackToTheMenu) {
  // C: holds 1 MB, the CD nothing more; after the error box the main menu
  // comes back, and its last option (left of the first) quits.
  COMMAND_RESULT run = RunSetup({"DOWN", "ENTER", "ENTER", "ENTER", "LEFT", "ENTER"},
                             "PLATFORM_DRIVE_SIZE_C=1M PLATFORM_DRIVE_SIZE_D=1K");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, kGreeting);
  EXPECT_EQ(HandBack(), std::string("[PATH]\r\nPATH=$$$\0", 17));
  EXPECT_EQ(ReadHostTree(c_).size(), 1u);
}

TEST_F(SetupBadRun, ClosingTheWindowAtTheMainMenuQuitsAtOnceAndInstallsNothing) {
  // English is chosen; the window closes while the main menu waits, before
  // the keys of a full installation come.
  COMMAND_RESULT run = RunSetup(kFullInstall, "", 25);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, kGreeting);
  EXPECT_EQ(HandBack(), std::string("[PATH]\r\nPATH=$$$\0", 17));
  EXPECT_EQ(ReadHostTree(c_).size(), 1u) << "C:\\ holds only the hand-back file";
}

TEST_F(SetupBadRun, AnUnknownTokenEndsTheRunWithItsLine) {
  std::string script = ReadHostFile(cd_ / "INSTALL.SCR");
  std::ofstream(cd_ / "INSTALL.SCR", std::ios::binary) << "LOAD_PICTURE INSTALL\\TITLE.LBM\r\n" << script;
  COMMAND_RESULT run = RunSetup(kFullInstall);
  EXPECT_EQ(run.exit_code, 255);
  EXPECT_EQ(run.output, kGreeting + "\n\nInterner Fehler 1006 !\nUnknown token in line 1:LOAD_PICTURE INSTALL\\TITLE.LBM.\n");
  EXPECT_TRUE(ReadHostTree(c_).empty());
}

}  // namespace
