// Start-up settings from the environment, the command tail and the
// program's own path.
#include "platform/platform_settings.h"

#include <stdlib.h>

#include <regex>
#include <set>

#include "platform/host/null/null_host.h"
#include "platform/test_machine.h"

namespace {

// The settings only test the factory for null and store it without calling it, so any function of
// the right type will do here.
std::unique_ptr<Host> MakeWindowStandIn() { return std::make_unique<NullHost>(); }

// Each case starts from an environment without the machine's variables and
// gives back the ones the test runner set.
class EnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      // The value is copied into a string before unsetenv, which may invalidate the pointer getenv
      // returned.
      if (const char* value = getenv(name)) saved_.emplace_back(name, value);
      unsetenv(name);
    }
  }
  void TearDown() override {
    // Clearing every name first removes what the case set itself; restoring alone would leave
    // behind variables the runner never had.
    for (const char* name : kNames) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }

  // SetUp and TearDown handle just these names, so a variable that a case sets with setenv has to
  // be listed here or it leaks into later cases.
  static constexpr const char* kNames[] = {"PLATFORM_FRONTEND", "PLATFORM_DRIVE_D", "PLATFORM_DRIVE_C",
                                           "PLATFORM_START_DRIVE", "PLATFORM_MEMORY", "PLATFORM_SCRIPT",
                                           "PLATFORM_COM1", "PLATFORM_COM2", "PLATFORM_DRIVE_SIZE_C",
                                           "PLATFORM_WRITE_PROTECT", "PLATFORM_FAILING_READS"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(EnvironmentTest, EnvironmentFillsTheSettings) {
  setenv("PLATFORM_DRIVE_D", "/cdrom", 1);
  setenv("PLATFORM_DRIVE_C", "/game", 1);
  // Lower case on purpose: the start drive is expected back as 'D'.
  setenv("PLATFORM_START_DRIVE", "d", 1);
  setenv("PLATFORM_MEMORY", "3M", 1);
  setenv("PLATFORM_COM2", "/dev/input/event7", 1);
  setenv("PLATFORM_DRIVE_SIZE_C", "2M", 1);
  setenv("PLATFORM_WRITE_PROTECT", "CE", 1);
  setenv("PLATFORM_FAILING_READS", "D", 1);
  // The elements of argv are non-const char pointers, so the arguments live in writable arrays
  // rather than string literals.
  char name[] = "setup";
  char first[] = "HEAP_MAX_SIZE=9000000";
  char second[] = "dt";
  char* argv[] = {name, first, second};
  PlatformSettings settings = PlatformSettingsFromEnvironment(3, argv, MakeWindowStandIn);
  EXPECT_EQ(settings.arguments, (std::vector<std::string>{"HEAP_MAX_SIZE=9000000", "dt"}));
  // Two drives are configured but one entry is expected, since C: becomes the start directory.
  ASSERT_EQ(settings.extra_drives.size(), 1u);
  EXPECT_EQ(settings.extra_drives[0].first, 'D');
  EXPECT_EQ(settings.extra_drives[0].second, "/cdrom");
  EXPECT_EQ(settings.start_directory, "/game");
  EXPECT_EQ(settings.start_drive, 'D');
  EXPECT_EQ(settings.memory_bytes, 3u * 1024 * 1024);
  // COM1 was not set, so its entry stays empty; PLATFORM_COM2 lands at index 1.
  EXPECT_EQ(settings.serial_devices[0], "");
  EXPECT_EQ(settings.serial_devices[1], "/dev/input/event7");
  EXPECT_TRUE(settings.use_window_host);
  EXPECT_EQ(settings.clock, ClockKind::Monotonic);
  EXPECT_FALSE(settings.program_path.empty());
  EXPECT_EQ(settings.drive_sizes, (std::vector<std::pair<char, uint64_t>>{{'C', 2u << 20}}));
  EXPECT_EQ(settings.write_protected_drives, "CE");
  EXPECT_EQ(settings.failing_read_drives, "D");
}

TEST_F(EnvironmentTest, NullFrontEndAndScriptAndDefaults) {
  setenv("PLATFORM_FRONTEND", "null", 1);
  setenv("PLATFORM_SCRIPT", "/tmp/run.script", 1);
  // A memory text without digits parses to 0, so the 64 MB default checked below must survive it.
  setenv("PLATFORM_MEMORY", "lots", 1);
  char name[] = "game";
  char* argv[] = {name};
  PlatformSettings settings = PlatformSettingsFromEnvironment(1, argv, MakeWindowStandIn);
  EXPECT_FALSE(settings.use_window_host);
  EXPECT_EQ(settings.clock, ClockKind::PollPaced);
  EXPECT_EQ(settings.memory_bytes, 64u * 1024 * 1024);
  EXPECT_TRUE(settings.arguments.empty());
  EXPECT_EQ(settings.start_drive, 'C');
  // The script stays set while the front end choice goes, so the script alone has to keep the
  // window off.
  unsetenv("PLATFORM_FRONTEND");
  EXPECT_FALSE(PlatformSettingsFromEnvironment(1, argv, MakeWindowStandIn).use_window_host)
      << "a script runs on the null front end";
  setenv("PLATFORM_FRONTEND", "sdl", 1);
  settings = PlatformSettingsFromEnvironment(1, argv, MakeWindowStandIn);
  EXPECT_TRUE(settings.use_window_host) << "a script plays the window asked for by name";
  EXPECT_EQ(settings.clock, ClockKind::PollPaced);
  // Asking for "sdl" cannot produce a window when the program passes no factory.
  EXPECT_FALSE(PlatformSettingsFromEnvironment(1, argv, nullptr).use_window_host);
  unsetenv("PLATFORM_FRONTEND");
  unsetenv("PLATFORM_SCRIPT");
  // With both variables gone, the factory alone decides: given, the window is used; null, it is
  // not.
  EXPECT_TRUE(PlatformSettingsFromEnvironment(1, argv, MakeWindowStandIn).use_window_host);
  EXPECT_FALSE(PlatformSettingsFromEnvironment(1, argv, nullptr).use_window_host);
}

// A drive's letter in a variable's name stands for any letter.
std::string WithDriveLetterAsX(const std::string& name) {
  // The anchors and the single final letter confine the match to drive variables: PLATFORM_DRIVE_D
  // becomes PLATFORM_DRIVE_x and PLATFORM_DRIVE_SIZE_C becomes PLATFORM_DRIVE_SIZE_x. A name
  // already written with x maps to itself, and PLATFORM_COM1 passes unchanged.
  static const std::regex kDriveVariable("^(PLATFORM_DRIVE_(SIZE_)?)[A-Za-z]$");
  return std::regex_replace(name, kDriveVariable, "$1x");
}

std::set<std::string> VariableNames(const std::string& text) {
  static const std::regex kVariable("PLATFORM_[A-Za-z0-9_]+");
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), kVariable), end; it != end; ++it) {
    // A match ends at the first character outside the class, so PLATFORM_DRIVE_D=DIR yields only
    // the name before the equals sign. The set folds repeated names and different drive letters
    // into one entry.
    names.insert(WithDriveLetterAsX(it->str()));
  }
  return names;
}

// The README's table of settings is a person's only list of them: it names
// every variable the platform reads, and the README names no other.
TEST(SettingsReadmeTest, TheReadmeTableNamesExactlyTheVariablesThePlatformReads) {
  std::set<std::string> read;
  char name[] = "game";
  char* argv[] = {name};
  // The lookup records each name and reports it as unset. This finds all the variables only while
  // each lookup is made unconditionally; one made only when another variable has a value would be
  // missed here.
  PlatformSettingsFrom(1, argv, MakeWindowStandIn, [&read](const std::string& variable) -> const char* {
    read.insert(WithDriveLetterAsX(variable));
    return nullptr;
  });
  // Guards the comparisons below against a recorder that caught too little: the names checked come
  // from an early and a late part of the function.
  ASSERT_TRUE(read.count("PLATFORM_DRIVE_x") && read.count("PLATFORM_CDAUDIO")) << "the lookup sees the reads";

  std::ifstream readme(FLAGSTONE_SOURCE_DIR "/README.md");
  ASSERT_TRUE(readme.good());
  std::string table;
  std::string everything;
  for (std::string line; std::getline(readme, line);) {
    // Searching backwards from position 0 can match only at the start of the line, so this picks
    // out table rows.
    if (line.rfind("|", 0) == 0) table += line + "\n";
    everything += line + "\n";
  }
  // Set equality checks both directions, a variable absent from the table and a row for one that
  // is not read; the loop below extends the second check to the text outside the table.
  EXPECT_EQ(VariableNames(table), read);
  for (const std::string& named : VariableNames(everything)) {
    EXPECT_TRUE(read.count(named)) << named << " is named in the README but never read";
  }
}

class StartedMachineTest : public TestMachine {
 protected:
  PlatformSettings Settings() override {
    PlatformSettings settings;
    settings.arguments = {"HEAPMINSIZE=0", "sys_log_on"};
    settings.program_path = root_ / "Install" / "setup";
    return settings;
  }
};

TEST_F(StartedMachineTest, CommandTailAndProgramPath) {
  // The tail begins with a space, and one space separates the arguments.
  EXPECT_STREQ(PlatformCommandTail(), " HEAPMINSIZE=0 sys_log_on");
  // The host path under root_ is expected as a DOS path on C:, in upper case.
  EXPECT_EQ(PlatformProgramPath(), "C:\\INSTALL\\SETUP");
  EXPECT_THROW(PlatformStart(), std::logic_error);
}

// The steps build on each other: the case needs a process with no machine running, and it leaves
// none running for the cases after it.
TEST(MachineLifetimeTest, StartAndStopInOrder) {
  EXPECT_FALSE(PlatformRunning());
  EXPECT_THROW(Machine(), std::logic_error);
  PlatformSettings settings;
  settings.start_directory = "/nonexistent/flagstone";
  // A start that fails must leave no machine behind, or the valid start below could not follow it.
  EXPECT_THROW(PlatformStart(settings), std::runtime_error);
  EXPECT_FALSE(PlatformRunning());
  PlatformStart(PlatformSettings{});
  EXPECT_TRUE(PlatformRunning());
  // Without arguments the tail is empty and lacks the leading space too.
  EXPECT_STREQ(PlatformCommandTail(), "");
  PlatformStop();
  EXPECT_FALSE(PlatformRunning());
}

}  // namespace
