// The harmonic make-up of the effects' voiced sounds.
#include "tools/mkdata/effect_builder.h"

// The first number counts the levels that follow, 8 or 10, and must change with them; each list
// starts at its largest.
const TIMBRE brass_timbre = {8, {32768, 26000, 21000, 17000, 13500, 10500, 8000, 6000}, 4};
const TIMBRE groan_timbre = {10, {32768, 29000, 25000, 19000, 13000, 9000, 6500, 4800, 3600, 2600}, 3};
const TIMBRE low_call_timbre = {10, {32768, 25000, 21000, 17000, 14000, 10000, 7000, 5000, 3500, 2500}, 10};
const TIMBRE bleat_timbre = {8, {32768, 20000, 26000, 12000, 16000, 8000, 9000, 5000}, 2};
