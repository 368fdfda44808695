/*
 * Checks the probe against the test machine's emulated card, from a single mode lookup up to the
 * settings file that the script command UPDATE_INI leaves. Mode lists are written straight into
 * the machine's memory, and the card's VBE can be switched off to take the other path. The tests
 * that write settings set the paths in the state by hand, since SETUP_Main does not run here.
 */
#include "setup/vesa.h"

#include <gtest/gtest.h>

#include "platform/bios/equipment.h"
#include "platform/bios/vbe.h"
#include "setup/script.h"
#include "setup/setup_test_support.h"

namespace {

class VesaTest : public SetupTest {
 protected:
  // A mode list of its own in conventional memory.
  uint32_t List(std::initializer_list<uint16_t> modes) {
    uint32_t at = kListAt;
    for (uint16_t mode : modes) {
      Machine().WriteWord(at, mode);
      at += 2;
    }
    // The end mark makes each list complete, whatever the memory held before.
    Machine().WriteWord(at, 0xFFFF);
    return kListAt;
  }
  static constexpr uint32_t kListAt = 0x90000;
};

TEST_F(VesaTest, AModeCountsOnlyWhenListedBeforeTheEndMark) {
  uint32_t list = List({0x101, 0x103});
  EXPECT_TRUE(VESA_ModeListed(0x101, list));
  EXPECT_TRUE(VESA_ModeListed(0x103, list));
  EXPECT_FALSE(VESA_ModeListed(0x105, list));
  // Two modes take 4 bytes and the mark the next 2, so offset 6 is the first word behind the mark;
  // a mode there must not be found.
  Machine().WriteWord(kListAt + 6, 0x105);
  EXPECT_FALSE(VESA_ModeListed(0x105, list));
  EXPECT_TRUE(VESA_ModeAvailable(0x103, list));
  EXPECT_FALSE(VESA_ModeAvailable(0x100, list));
}

TEST_F(VesaTest, OnlyExtendedInformationWithoutSupportMakesAModeUnusable) {
  struct Case {
    uint16_t attributes;
    // The two lowest bits decide: 0x1B ends in 11 and is usable, 0x1A ends in 10 and is not. The
    // higher bits change nothing.
    bool usable;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, true}, {0x1B, true}, {0x1A, false}};
  for (const Case& c : cases) EXPECT_EQ(VESA_AttributesUsable(c.attributes), c.usable) << c.attributes;
}

TEST_F(VesaTest, TheSectionHoldsTheCardsModesMemoryVersionAndMaker) {
  SETUP_State().ini_path = "C:\\SETUP.INI";
  // The file has to exist beforehand, as the probe fills a settings file but does not create one.
  WriteHostFile("SETUP.INI", "[SYSTEM]\r\nVESA=Y\r\n");
  EXPECT_TRUE(VESA_Detect());
  EXPECT_TRUE(VESA_WriteModes());
  EXPECT_EQ(ReadHostFile("SETUP.INI"),
            "[SYSTEM]\r\nVESA=Y\r\n[VESA]\r\n"
            "MODE_1024x768x16.2M=N\r\nMODE_800x600x16.2M=N\r\nMODE_640x480x16.2M=N\r\n"
            "MODE_1024x768x64k=N\r\nMODE_800x600x64k=N\r\nMODE_640x480x64k=N\r\n"
            "MODE_1024x768x32k=N\r\nMODE_800x600x32k=N\r\nMODE_640x480x32k=N\r\n"
            "MODE_1024x768x256=Y\r\nMODE_800x600x256=Y\r\nMODE_640x480x256=Y\r\nMODE_640x400x256=Y\r\n"
            "MEMORY=4194304\r\nVESA_VERSION_SUBNUMBER=0\r\nVESA_VERSION_NUMBER=2\r\nOEM=Flagstone SVGA BIOS\r\n");
}

TEST_F(VesaTest, ACardWithoutVbeWritesNoSection) {
  Machine().vbe().present = false;
  SETUP_State().ini_path = "C:\\SETUP.INI";
  WriteHostFile("SETUP.INI", "[SYSTEM]\r\n");
  EXPECT_FALSE(VESA_Detect());
  EXPECT_FALSE(VESA_WriteModes());
  // The file exists, so its unchanged text shows that the missing VBE alone stopped the writing.
  EXPECT_EQ(ReadHostFile("SETUP.INI"), "[SYSTEM]\r\n");
}

TEST_F(VesaTest, UpdateIniWritesTheTargetsSettingsAndTheHandBack) {
  for (bool vbe : {true, false}) {
    Machine().vbe().present = vbe;
    SetupState& state = SETUP_State();
    // Reset in each round, so the check at the end cannot pass on the first round's value.
    state.settings_written = false;
    state.target_path = "C:\\GAME";
    state.source_root = "D:\\";
    state.has_hand_back = true;
    state.hand_back_path = "C:\\BACK.TXT";
    // Written anew because the round with VBE adds a VESA section, which the round without it must
    // not find.
    WriteHostFile("GAME/SETUP.INI", "[SYSTEM]\r\nEDIT_SCREEN=1\r\n");
    InstallScript script;
    SCR_Prepare(&script, "UPDATE_INI\rEND\r");
    SCR_Run(script);
    std::string fpu = (BiosGetEquipment() & kEquipmentFpu) ? "Y" : "N";
    std::string settings = ReadHostFile("GAME/SETUP.INI");
    // The state's language 1 is written as LANGUAGE=2, since the file counts from 1.
    std::string system = std::string("[SYSTEM]\r\nEDIT_SCREEN=1\r\nVESA=") + (vbe ? "Y" : "N") + "\r\nFPU=" + fpu +
                         "\r\nSOURCE_PATH=D:\\\r\nLANGUAGE=2\r\n";
    // Only the beginning is compared, because with VBE the VESA section follows.
    EXPECT_EQ(settings.substr(0, system.size()), system) << vbe;
    EXPECT_EQ(settings.find("[VESA]") != std::string::npos, vbe);
    // 8 bytes for the section line, 12 for the path line and the closing zero byte make 21.
    EXPECT_EQ(ReadHostFile("BACK.TXT"), std::string("[PATH]\r\nPATH=C:\\GAME\0", 21));
    EXPECT_TRUE(state.settings_written);
  }
}

}  // namespace
