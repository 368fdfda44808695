// The effects' recipes: tones, voices of harmonics, noise bursts, filtered
// noise and envelopes. Frequencies are in hundredths of a hertz and stay
// below 45 % of the rate.
#include "tools/mkdata/effect_recipes.h"

#include "session/sound_effects.h"
#include "tools/mkdata/effect_builder.h"

namespace {

// Levels balance the sounds inside one recipe; MakeSoundEffect hands the group's target RMS to
// FinishPcm8 afterwards. TreeFall asks for 2 * loud, 60000, which is past the 16-bit range but
// fits the int32_t samples.
constexpr int32_t loud = 30000;
constexpr int32_t medium = 16000;
constexpr int32_t soft = 8000;
// In Q16 65536 stands for 1, so these are about 0.79, 0.24 and 0.06. mellow has the same value as
// medium but belongs in Noise's filter argument, not its level.
constexpr int32_t bright = 52000;  // filter coefficients, Q16
constexpr int32_t mellow = 16000;
constexpr int32_t dark = 4000;

void Hammer(SOUND_BUILDER& s)
{
    // The strike's noise stays below the ring, so the sound's peak does not
    // hold its loudness down.
    s.Noise(0, 25, medium, bright, 5);
    s.Tone(0, 90, 90000, 80000, loud, 15);
    s.Tone(0, 90, 210000, 200000, medium, 10);
}

void Saw(SOUND_BUILDER& s)
{
    for (uint32_t stroke = 0; stroke < 4; ++stroke) {
        // Strokes start every 170 ms and last 150, leaving 20 ms between them; the last runs from
        // 510 to 660, inside the 700 ms RecipeOf allots.
        const uint32_t start = stroke * 170;
        s.Noise(start, start + 150, loud, stroke % 2 == 0 ? bright : mellow, 0, 40);
        s.Tone(start, start + 150, 60000 + stroke * 5000, 90000, soft, 0, 30);
    }
}

void Axe(SOUND_BUILDER& s)
{
    s.Noise(0, 60, medium, bright, 12);
    s.Tone(0, 180, 16000, 11000, loud, 40);
}

void Pick(SOUND_BUILDER& s)
{
    s.Noise(0, 15, medium, bright, 4);
    s.Tone(0, 140, 240000, 235000, loud, 25);
    s.Tone(0, 140, 370000, 360000, soft, 15);
}

void Shovel(SOUND_BUILDER& s)
{
    s.Noise(0, 320, loud, mellow, 0, 120);
    s.Swell(0, 320, 300, 4000);
}

void Anvil(SOUND_BUILDER& s)
{
    s.Noise(0, 10, loud, bright, 3);
    s.Tone(0, 700, 120000, 120000, loud, 180);
    s.Tone(0, 700, 265000, 265000, medium, 120);
    // At 3900 Hz this is the highest Tone in the recipes, so it needs a rate above about 8670 Hz
    // to stay below the 45 % limit.
    s.Tone(0, 700, 390000, 390000, soft, 80);
}

void Blow(SOUND_BUILDER& s)
{
    s.Tone(0, 180, 11000, 7000, loud, 40);
    s.Noise(0, 80, medium, mellow, 20);
}

void Death(SOUND_BUILDER& s)
{
    // A hoarse cry falling into a groan, with a breath of air under it.
    s.Voice(0, 900, 40000, 12000, loud, 500, 20, 1500, groan_timbre);
    s.Noise(0, 500, soft / 2, mellow, 250, 30);
}

void TreeFall(SOUND_BUILDER& s)
{
    // The creak: a slow, rising groan of wood.
    s.Tone(0, 800, 9000, 14000, soft / 2, 0, 150, 400);
    // An octave above the first tone at half its level; the last argument doubles as well, 400 to
    // 800, in step with the pitches.
    s.Tone(0, 800, 18000, 28000, soft / 4, 0, 150, 800);
    // The crash: branches and trunk hitting the ground.
    s.Noise(800, 1800, 2 * loud, bright, 350);
    s.Tone(800, 1500, 7000, 5000, loud, 200);
}

void Splash(SOUND_BUILDER& s)
{
    s.Noise(0, 420, loud, bright, 110, 10);
}

void Grind(SOUND_BUILDER& s)
{
    s.Noise(0, 800, loud, dark, 0, 60);
    s.Tone(0, 800, 6000, 6000, medium, 0, 60);
    s.Swell(0, 800, 400, 20000);
}

void Thud(SOUND_BUILDER& s)
{
    s.Tone(0, 160, 8000, 6000, loud, 45);
    s.Noise(0, 40, soft, dark, 10);
}

void Ship(SOUND_BUILDER& s)
{
    s.Noise(0, 1500, loud, dark, 0, 300);
    s.Swell(0, 1500, 70, 8000);
    // Swell is given a span but no sound of its own, so it works on what the builder already
    // holds. This tone comes after it and stays even; moved above it, the tone would swell too.
    s.Tone(300, 1100, 11000, 15000, soft, 0, 200, 500);
}

void Paddle(SOUND_BUILDER& s)
{
    s.Noise(0, 420, loud, mellow, 0, 150);
    s.Swell(0, 420, 120, 0);
}

void Fire(SOUND_BUILDER& s)
{
    s.Noise(0, 1200, medium, dark, 0, 200);
    // Crackles only once the roar has risen, each a short bright snap.
    for (int crackle = 0; crackle < 14; ++crackle) {
        // With a draw of 0 to 999 a crackle starts between 150 and 1149 and ends by 1165, before
        // the roar stops at 1200.
        const uint32_t start = 150 + s.noise().Below(1000);
        s.Noise(start, start + 16, medium, bright, 3);
    }
}

void BuildingWork(SOUND_BUILDER& s)
{
    for (uint32_t knock = 0; knock < 3; ++knock) {
        const uint32_t start = knock * 260;
        s.Tone(start, start + 200, 14000 + knock * 2000, 12000, loud, 50);
        s.Noise(start, start + 30, medium, mellow, 8);
    }
}

void Forest(SOUND_BUILDER& s)
{
    // Two or three chirps: the third would end at 430 ms, so the allotted 650 holds either count.
    const uint32_t chirps = 2 + s.noise().Below(2);
    for (uint32_t chirp = 0; chirp < chirps; ++chirp) {
        const uint32_t start = chirp * 160;
        const uint32_t low = 190000 + s.noise().Below(40000);
        s.Tone(start, start + 110, low, low + 120000, medium, 0, 15);
    }
}

void Water(SOUND_BUILDER& s)
{
    s.Noise(0, 1200, loud, mellow, 0, 250);
    s.Swell(0, 1200, 250, 10000);
    for (int drop = 0; drop < 5; ++drop) {
        const uint32_t start = 100 + s.noise().Below(900);
        s.Tone(start, start + 60, 60000, 110000, soft, 20);
    }
}

void AnimalType8(SOUND_BUILDER& s)
{
    // A long low call that sinks at its end.
    s.Voice(0, 800, 15000, 12500, loud, 0, 80, 500, low_call_timbre);
    s.Swell(0, 800, 125, 36000);
}

void AnimalType6(SOUND_BUILDER& s)
{
    // Two quavering bleats.
    for (uint32_t call = 0; call < 2; ++call) {
        const uint32_t start = call * 220;
        s.Voice(start, start + 170, 70000, 50000, loud, 120, 10, 2000, bleat_timbre);
        // 22 Hz gives nearly four beats in 170 ms, the quaver. The span covers this call only, so
        // the second pass does not shape the first call again.
        s.Swell(start, start + 170, 2200, 30000);
    }
}

void Refusal(SOUND_BUILDER& s)
{
    for (uint32_t part = 0; part < 2; ++part) {
        const uint32_t start = part * 220;
        const uint32_t pitch = part == 0 ? 30000 : 21000;
        // Odd harmonics at 1/n of the level are the start of a square wave's series: for the first
        // part 300, 900 and 1500 Hz at 30000, 10000 and 6000.
        for (uint32_t harmonic = 1; harmonic <= 5; harmonic += 2)
            s.Tone(start, start + 200, pitch * harmonic, pitch * harmonic, loud / harmonic, 0);
    }
}

void MouseClick(SOUND_BUILDER& s)
{
    s.Noise(0, 16, loud, bright, 2);
    s.Tone(0, 35, 300000, 280000, loud, 6);
}

void WindowIcon(SOUND_BUILDER& s)
{
    s.Tone(0, 160, 60000, 120000, loud, 0);
}

void CheatConfirmed(SOUND_BUILDER& s)
{
    const uint32_t notes[] = {52300, 65900, 78400};
    for (uint32_t i = 0; i < 3; ++i)
        s.Tone(i * 150, i * 150 + 140, notes[i], notes[i], loud, 0);
}

void Fanfare(SOUND_BUILDER& s)
{
    // A rising chord: each note enters above the last, louder than the
    // ringing of those before, and the top note is held.
    const uint32_t notes[] = {26200, 33000, 39200, 52300};
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t start = i * 250;
        s.Voice(start, 1500, notes[i], notes[i], i == 3 ? loud : medium, i == 3 ? 0 : 150, 20, 0, brass_timbre);
    }
}

void Chime(SOUND_BUILDER& s)
{
    s.Tone(0, 900, 88000, 88000, loud, 300);
    // About 2.76 times the lower tone, not a whole multiple, which gives the ring of a struck bar;
    // its shorter decay leaves the lower tone to ring on.
    s.Tone(0, 900, 242800, 242800, medium, 150);
}

void LowRumble(SOUND_BUILDER& s)
{
    s.Tone(0, 1200, 5000, 4000, loud, 0, 100);
    s.Noise(0, 1200, medium, dark, 0, 100);
    s.Swell(0, 1200, 300, 20000);
}

using RECIPE = void (*)(SOUND_BUILDER&);

// The length is kept beside the function because SOUND_BUILDER is given it before the recipe runs.
// A recipe whose sounds are made longer may need its length raised in RecipeOf too; Anvil already
// fills its 700 ms completely.
struct ROLE_RECIPE {
    uint32_t length_ms;
    RECIPE recipe;
};

ROLE_RECIPE RecipeOf(SOUND_EFFECT_ROLE role)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a role added without a recipe.
    switch (role) {
    case SOUND_EFFECT_ROLE::saw: return {700, Saw};
    case SOUND_EFFECT_ROLE::axe: return {200, Axe};
    case SOUND_EFFECT_ROLE::hammer: return {100, Hammer};
    case SOUND_EFFECT_ROLE::pick: return {150, Pick};
    case SOUND_EFFECT_ROLE::shovel: return {340, Shovel};
    case SOUND_EFFECT_ROLE::anvil: return {700, Anvil};
    case SOUND_EFFECT_ROLE::blow: return {200, Blow};
    case SOUND_EFFECT_ROLE::death: return {950, Death};
    case SOUND_EFFECT_ROLE::tree_fall: return {1900, TreeFall};
    case SOUND_EFFECT_ROLE::splash: return {450, Splash};
    case SOUND_EFFECT_ROLE::grind: return {820, Grind};
    case SOUND_EFFECT_ROLE::thud: return {180, Thud};
    case SOUND_EFFECT_ROLE::ship: return {1550, Ship};
    case SOUND_EFFECT_ROLE::paddle_stroke: return {440, Paddle};
    case SOUND_EFFECT_ROLE::fire: return {1250, Fire};
    case SOUND_EFFECT_ROLE::building_work: return {800, BuildingWork};
    case SOUND_EFFECT_ROLE::forest: return {650, Forest};
    case SOUND_EFFECT_ROLE::water: return {1250, Water};
    case SOUND_EFFECT_ROLE::animal_type_8: return {850, AnimalType8};
    case SOUND_EFFECT_ROLE::animal_type_6: return {450, AnimalType6};
    case SOUND_EFFECT_ROLE::refusal: return {450, Refusal};
    case SOUND_EFFECT_ROLE::mouse_click: return {40, MouseClick};
    case SOUND_EFFECT_ROLE::window_icon: return {170, WindowIcon};
    case SOUND_EFFECT_ROLE::cheat_confirmed: return {470, CheatConfirmed};
    case SOUND_EFFECT_ROLE::fanfare: return {1550, Fanfare};
    case SOUND_EFFECT_ROLE::chime: return {950, Chime};
    case SOUND_EFFECT_ROLE::low_rumble: return {1250, LowRumble};
    }
    // Only a value that matches no enumerator, such as a bad cast, gets here; the return keeps the
    // function from running off its end.
    return {100, Thud};
}

}  // namespace

std::vector<int32_t> SynthesiseEffect(SOUND_EFFECT_ROLE role, uint32_t rate_hz, uint32_t seed)
{
    const ROLE_RECIPE recipe = RecipeOf(role);
    SOUND_BUILDER builder(rate_hz, recipe.length_ms, seed);
    recipe.recipe(builder);
    return std::move(builder.samples());
}

uint32_t SoundEffectRate(int n)
{
    // n counts from 1, so effect 1 is entry 0; the caller must keep n within the table.
    return SOUND_EFFECTS[n - 1].rate_hz;
}

std::vector<uint8_t> MakeSoundEffect(int n)
{
    const uint32_t rate = SoundEffectRate(n);
    // The seed depends on n alone, so a rebuild starts from the same seed while two effects
    // sharing a role get different ones; effect 5 gets 0x5EED0005.
    const uint32_t seed = 0x5EED0000u + static_cast<uint32_t>(n);
    const SOUND_EFFECT_ROLE role = SOUND_EFFECT_ROLES[n - 1];
    // The role's number indexes the table, so both must keep the same order: anvil leads to work
    // and a target RMS of 5800, water to nature and 4630.
    const EFFECT_GROUP group = EFFECT_GROUP_OF_ROLE[static_cast<int>(role)];
    return FinishPcm8(SynthesiseEffect(role, rate, seed), rate, EFFECT_GROUP_LOUD_RMS[static_cast<int>(group)]);
}
