// The job icons of the landscape list (2300 + job): the first nation's
// figure of the job in side view, mid-stride with the tool held out ahead,
// centred, in a shirt of no player's colour.
#include "tools/mkdata/walkers/job_icons.h"

#include "tools/mkdata/walkers/walker_art.h"
#include "world/data_layout.h"

namespace {

constexpr int kSideView = 0;
constexpr int kToolAhead = 0;

}  // namespace

void AddJobIcons(SPRITE_SET& set)
{
    using namespace data_layout;
    for (int job = 0; job < job_icon_count; ++job) {
        ART_PICTURE icon =
            CropPicture(DressedFrame(JobLook(0, job), 0, kSideView, kToolAhead, ART_MATERIAL::cloth_green));
        icon.hot_x = icon.width / 2;
        icon.hot_y = icon.height / 2;
        set.AddPicture(uint16_t(job_icon_first + job), icon);
    }
}
