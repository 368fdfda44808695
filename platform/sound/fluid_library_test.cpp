// The synthesiser library loaded while the program runs: the system's loads
// with every function bound, and a missing library or a library without the
// functions gives a reason instead of a half-filled table.
#include "platform/sound/fluid_library.h"

#include <gtest/gtest.h>

namespace {

TEST(FluidLibrary, TheSystemLibraryLoadsWithEveryFunction) {
  FluidFunctions functions;
  std::string error;
  ASSERT_TRUE(LoadFluidFunctions(kFluidLibraryName, functions, error)) << error;
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_NE(functions.fluid_set_log_function, nullptr);
  EXPECT_NE(functions.fluid_file_renderer_process_block, nullptr);
  fluid_settings_t* settings = functions.new_fluid_settings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(functions.fluid_settings_setint(settings, "synth.polyphony", 64), FLUID_OK);
  int polyphony = 0;
  EXPECT_EQ(functions.fluid_settings_getint(settings, "synth.polyphony", &polyphony), FLUID_OK);
  EXPECT_EQ(polyphony, 64);
  functions.delete_fluid_settings(settings);
  EXPECT_NE(FluidLibrary(), nullptr);
}

TEST(FluidLibrary, AMissingLibraryOrFunctionGivesTheReason) {
  const struct {
    const char* file_name;
    const char* reason;
  } cases[] = {
      {"libflagstone-no-such-synth.so.1", "libflagstone-no-such-synth.so.1"},
      // A library that is there but holds none of the synthesiser's functions.
      {"libm.so.6", "fluid_set_log_function"},
  };
  for (const auto& c : cases) {
    FluidFunctions functions;
    std::string error;
    EXPECT_FALSE(LoadFluidFunctions(c.file_name, functions, error)) << c.file_name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.file_name << ": " << error;
  }
}

}  // namespace
