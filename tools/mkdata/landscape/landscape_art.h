// The groups of pictures of the landscape list. Each maker renders its
// group in a climate's look (0 temperate, 1 steppe, 2 winter) into the set.
#pragma once

#include "tools/mkdata/art/art_render.h"
#include "tools/mkdata/art/sprite_set.h"

/// The render options of a climate's look.
RENDER_OPTIONS ClimateLook(int climate);

/// Renders a table of parts, placed.
ART_RENDER RenderParts(const ART_PART* parts, int count, const RENDER_OPTIONS& look, const PLACEMENT& placement = {});
template <size_t N>
ART_RENDER RenderParts(const ART_PART (&parts)[N], const RENDER_OPTIONS& look, const PLACEMENT& placement = {})
{
    return RenderParts(parts, int(N), look, placement);
}

void AddTrees(SPRITE_SET& set, const RENDER_OPTIONS& look);
void AddGroundObjects(SPRITE_SET& set, const RENDER_OPTIONS& look);
void AddDecorations(SPRITE_SET& set, const RENDER_OPTIONS& look);
void AddMarkers(SPRITE_SET& set, const RENDER_OPTIONS& look);
void AddEffects(SPRITE_SET& set, const RENDER_OPTIONS& look);
void AddCreatures(SPRITE_SET& set, const RENDER_OPTIONS& look);
void AddWares(SPRITE_SET& set, const RENDER_OPTIONS& look);
void AddBanners(SPRITE_SET& set, const RENDER_OPTIONS& look);
