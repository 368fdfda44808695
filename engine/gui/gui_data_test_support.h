// For the toolkit's tests that draw with the real pictures: the data tool
// of this build makes a data set once per test program, whose game tree
// becomes drive T:; each test opens the engine archive, the system fonts
// and the GUI picture archive and closes them again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/core_classes.h"
#include "engine/core/dos_utils.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/system_fonts.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_test_support.h"
#include "platform/dos/drive_map.h"
#include "test_support/mkdata_run_test_support.h"

class GUI_DATA_TEST : public GUI_TEST {
protected:
    void SetUp() override
    {
        GUI_TEST::SetUp();
        static TEMP_FOLDER data;
        static bool made = false;
        if (!made) {
            const COMMAND_RESULT run = CopyDataSet(data);
            ASSERT_EQ(run.exit_code, 0) << run.output;
            made = true;
        }
        ASSERT_TRUE(PlatformMapDrive('T', data.path() / "game"));
        ASSERT_TRUE(SetCurrentDrive('T' - 'A' + 1));
        try {
            RegisterCoreClasses();
            RegisterGfxClasses();
            OpenEngineResources(false);
            GetSystemFonts(fonts_);
            GUI_PICTURE_ARCHIVE = new RESOURCE_ARCHIVE("data\\io\\io", false);
        } catch (const BASE_ERROR& error) {
            FAIL() << "the data set does not open: " << error.what();
        }
    }
    void TearDown() override
    {
        DeleteAndClear(GUI_PICTURE_ARCHIVE);
        if (fonts_[0] != nullptr) ReleaseSystemFonts(fonts_);
        if (ENGINE_ARCHIVE != nullptr) CloseEngineResources();
        GUI_TEST::TearDown();
    }

private:
    FONT* fonts_[kSystemFontCount] = {};
};
