// Reading, writing and querying the campaign progress.
#include "session/campaign_progress.h"

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "world/hooks/campaign_hooks.h"
#include "world/control/game_control_block.h"

// Holds the progress record that the whole process shares and keeps it in step with its file. A
// win reported through the hook is marked and saved at once, while availability is worked out
// afresh from the record and the region table on each call.
CAMPAIGN_PROGRESS_RECORD CAMPAIGN_PROGRESS = {};

void ReadMissionProgress()
{
    if (!FileExists(CAMPAIGN_PROGRESS_FILE))
        return;
    // Read into a local first: if ReadExact throws on a short file, the shared record keeps its
    // old contents.
    CAMPAIGN_PROGRESS_RECORD read{};
    engine::FILE file(CAMPAIGN_PROGRESS_FILE);
    file.Reset(engine::file_read);
    file.ReadExact(&read, sizeof read);
    file.Close();
    // The start menu shows the chosen region from the table: a damaged
    // choice falls back to the first region.
    if (read.last_chosen_region >= CAMPAIGN_REGIONS)
        read.last_chosen_region = 0;
    CAMPAIGN_PROGRESS = read;
}

void WriteMissionProgress()
{
    engine::FILE file(CAMPAIGN_PROGRESS_TEMPORARY);
    file.Rewrite();
    file.Write(&CAMPAIGN_PROGRESS, sizeof CAMPAIGN_PROGRESS);
    file.Close();
    engine::ReplaceFile(CAMPAIGN_PROGRESS_TEMPORARY, CAMPAIGN_PROGRESS_FILE);
}

void MarkRegionWon()
{
    const uint8_t region = GAME_CONTROL.campaign_region;
    if (region >= CAMPAIGN_REGIONS)
        return;
    CAMPAIGN_PROGRESS.won[region] = 1;
    WriteMissionProgress();
}

bool RegionAvailable(uint8_t n)
{
    if (n >= CAMPAIGN_REGIONS)
        return false;
    if (n == 0 || CAMPAIGN_PROGRESS.won[n] != 0)
        return true;
    // One won region that lists n among its successors is enough. CAMPAIGN_NO_REGION (255) cannot
    // match, as n is below 9 here.
    for (int i = 0; i < CAMPAIGN_REGIONS; ++i) {
        if (i == n || CAMPAIGN_PROGRESS.won[i] == 0)
            continue;
        for (uint8_t successor : CAMPAIGN_TABLE[i].successors) {
            if (successor == n)
                return true;
        }
    }
    return false;
}

void InstallCampaignProgressHook()
{
    WORLD_CAMPAIGN.region_won = MarkRegionWon;
}
