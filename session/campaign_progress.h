// The campaign on the world picture: nine regions, which of them are won
// (kept across runs in "save\mission2.dat") and which the player may start.
#pragma once

#include <cstdint>

inline constexpr int CAMPAIGN_REGIONS = 9;
inline constexpr int CAMPAIGN_SUCCESSORS = 3;
inline constexpr uint8_t CAMPAIGN_NO_REGION = 255;
inline constexpr const char* CAMPAIGN_PROGRESS_FILE = "save\\mission2.dat";
/// Written first and renamed over the progress file, so a failed write never
/// leaves a half-written one.
inline constexpr const char* CAMPAIGN_PROGRESS_TEMPORARY = "save\\mission2.tmp";

/// The GUI archive's pictures on the world picture: the marker of a region
/// that may be started, the marker of a won region (each with its hot spot
/// at the foot of its pole, set on the region's marker position) and the
/// ring drawn around the marker of the chosen region.
inline constexpr const char* CAMPAIGN_MARKER_OPEN = "iomark_0";
inline constexpr const char* CAMPAIGN_MARKER_WON = "iomark_1";
inline constexpr const char* CAMPAIGN_MARKER_CHOSEN = "iomark_2";

#pragma pack(push, 1)
/// The progress record; also the exact content of the progress file.
struct CAMPAIGN_PROGRESS_RECORD {
    uint16_t won[CAMPAIGN_REGIONS];  // non-zero: won
    uint8_t last_chosen_region;      // chosen last on the world picture
};

/// A region of the world picture: its successors, map file, marker and
/// loading picture.
struct CAMPAIGN_REGION {
    uint8_t successors[CAMPAIGN_SUCCESSORS];  // CAMPAIGN_NO_REGION for none
    char map_file[32];
    int32_t marker_x;
    int32_t marker_y;
    char picture[20];
};
#pragma pack(pop)
static_assert(sizeof(CAMPAIGN_PROGRESS_RECORD) == 19);
static_assert(sizeof(CAMPAIGN_REGION) == 63);

/// The process-wide progress, all zeros until read.
extern CAMPAIGN_PROGRESS_RECORD CAMPAIGN_PROGRESS;
extern const CAMPAIGN_REGION CAMPAIGN_TABLE[CAMPAIGN_REGIONS];

/// Reads the progress file when it exists; without one nothing is won. A
/// short file throws the file error and changes nothing.
void ReadMissionProgress();
/// Writes the progress file under a temporary name and renames it over the
/// old one, so a failed write never loses the progress already made.
void WriteMissionProgress();
/// Marks the control block's campaign region won and writes the file.
void MarkRegionWon();
/// Region n may be started: it is region 0, or won, or a successor of
/// another won region.
bool RegionAvailable(uint8_t n);
/// Lets the world's campaign end test report won regions to MarkRegionWon.
void InstallCampaignProgressHook();
