// The fourteen moods of the game's songs; song 1 is the main theme.
#include "tools/mkdata/song_composer.h"

// Scales: 0 major, 1 natural minor, 2 dorian, 3 mixolydian, 4 phrygian,
// 5 harmonic minor. Drum patterns: 0 march, 1 rock, 2 light, 3 dance,
// 4 battle, 5 shaker. The last column is each song's volume, set so that all
// songs play equally loud through the General MIDI synthesiser.
const SONG_MOOD SONG_MOODS[song_count] = {
    {"main theme", 72, 0, 60, {0, 4, 5, 3, 0, 3, 4, 0}, 61, 48, 33, 0, 0, 96, 82},
    {"pastures", 90, 0, 65, {0, 3, 0, 4, 5, 3, 4, 0}, 73, 46, 32, 2, 1, 84, 95},
    {"the road ahead", 60, 3, 62, {0, 6, 3, 0, 0, 6, 4, 0}, 22, 25, 33, 1, 0, 78, 100},
    {"long winter", 100, 1, 57, {0, 5, 2, 6, 0, 3, 4, 0}, 42, 49, 32, 5, 0, 108, 98},
    {"parade", 60, 0, 58, {0, 3, 4, 0, 5, 1, 4, 0}, 56, 60, 58, 0, 0, 72, 97},
    {"old forest", 80, 2, 62, {0, 3, 0, 6, 0, 3, 6, 0}, 71, 89, 32, 2, 1, 102, 105},
    {"harvest dance", 50, 0, 67, {0, 4, 0, 4, 3, 0, 4, 0}, 40, 24, 32, 3, 1, 66, 84},
    {"border war", 48, 5, 52, {0, 5, 3, 4, 0, 5, 4, 4}, 30, 48, 33, 4, 0, 75, 77},
    {"night watch", 120, 1, 55, {0, 3, 0, 4, 5, 3, 4, 0}, 11, 52, 32, 5, 1, 120, 117},
    {"harbour", 72, 2, 60, {0, 6, 0, 3, 0, 6, 4, 0}, 21, 21, 32, 3, 1, 90, 105},
    {"market day", 60, 3, 64, {0, 3, 6, 0, 3, 0, 4, 0}, 68, 0, 35, 1, 1, 81, 84},
    {"ruins", 96, 4, 53, {0, 1, 0, 6, 5, 1, 6, 0}, 70, 50, 43, 5, 0, 114, 108},
    {"workshops", 80, 3, 57, {0, 6, 3, 0, 0, 3, 4, 0}, 12, 4, 34, 1, 1, 87, 140},
    {"triumph", 72, 0, 62, {0, 3, 4, 0, 3, 5, 4, 0}, 56, 61, 58, 0, 0, 69, 100},
};
