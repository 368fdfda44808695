// Harmless default of the world's call to the campaign progress.
#include "world/hooks/campaign_hooks.h"

namespace {

void NoRegionWon() {}

constexpr WORLD_CAMPAIGN_HOOKS DEFAULT_CAMPAIGN_HOOKS = {.region_won = NoRegionWon};

}  // namespace

WORLD_CAMPAIGN_HOOKS WORLD_CAMPAIGN = DEFAULT_CAMPAIGN_HOOKS;

void ResetWorldCampaignHooks()
{
    WORLD_CAMPAIGN = DEFAULT_CAMPAIGN_HOOKS;
}
