// The world's call up to the campaign progress, which the session keeps:
// the end test of a campaign region reports a won region through it. The
// default does nothing, so the world runs without a session.
#pragma once

struct WORLD_CAMPAIGN_HOOKS {
    /** The control block's campaign region was won: record and store it. */
    void (*region_won)();
};

extern WORLD_CAMPAIGN_HOOKS WORLD_CAMPAIGN;

/** Puts the harmless default back into WORLD_CAMPAIGN. */
void ResetWorldCampaignHooks();
