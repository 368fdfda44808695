// A test fixture that starts the machine on a virtual clock with drive C:
// in a fresh temporary directory, and stops it and removes the directory
// afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pc.h"

class TestMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    PlatformSettings settings = Settings();
    settings.start_directory = root_;
    settings.clock = TestClock();
    settings.console_to_stdout = false;
    PlatformStart(settings);
  }

  void TearDown() override {
    PlatformStop();
    std::filesystem::remove_all(root_);
  }

  /// Settings a test case may adjust before start-up.
  virtual PlatformSettings Settings() { return {}; }
  /// The clock of the test: virtual unless a test case needs another.
  virtual ClockKind TestClock() const { return ClockKind::Virtual; }

  static std::filesystem::path MakeTempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    return pattern;
  }

  /// Writes a host file below the drive's root, making its directories.
  void WriteHostFile(const std::filesystem::path& relative, const std::string& content) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }

  std::string ReadHostFile(const std::filesystem::path& relative) {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path root_;
};
