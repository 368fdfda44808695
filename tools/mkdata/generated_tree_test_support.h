// A test fixture over the data set of this build, copied once per test
// suite and mapped as drive G: (current) of the running machine, with the
// heap and the core and graphics classes that loading its files needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/core_classes.h"
#include "engine/core/dos_utils.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/gfx_classes.h"
#include "platform/dos/drive_map.h"
#include "test_support/mkdata_run_test_support.h"

class GeneratedTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        out_ = std::make_unique<TEMP_FOLDER>();
        run_ = CopyDataSet(*out_);
    }
    static void TearDownTestSuite() { out_.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(run_.exit_code, 0) << run_.output;
        UseTestHeap();
        RegisterCoreClasses();
        RegisterGfxClasses();
        ASSERT_TRUE(PlatformMapDrive('G', Game()));
        ASSERT_TRUE(ChangeDir("G:\\"));
    }
    void TearDown() override { ChangeDir("C:\\"); }

    /// The game tree on the host.
    static std::filesystem::path Game() { return out_->path() / "game"; }

    static inline std::unique_ptr<TEMP_FOLDER> out_;
    static inline COMMAND_RESULT run_;
};
