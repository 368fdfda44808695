// The engine archive's 57 entries in the order of adding.
#include "engine/gfx/engine_archive_table.h"

namespace {

// Lists what the engine archive is built from. BuildEngineArchive walks the table from top to
// bottom, appends the second column to the source folder, builds an object according to the kind
// and adds it under the name in the first column. Users of the archive later fetch the objects by
// that name, so a renamed entry must be renamed in its callers too.
constexpr ENGINE_ENTRY_KIND kFont = ENGINE_ENTRY_KIND::font;
constexpr ENGINE_ENTRY_KIND kPalette = ENGINE_ENTRY_KIND::palette;
constexpr ENGINE_ENTRY_KIND kSprite = ENGINE_ENTRY_KIND::sprite;
constexpr ENGINE_ENTRY_KIND kClip = ENGINE_ENTRY_KIND::clip;

}  // namespace

// The kind decides the class of the stored object, and callers ask for a particular class: the
// "dskbob" and "dskov" pictures are fetched as SIMPLE_BOB and therefore must stay sprites. Name
// and file stem may differ, as with "handa" and "hand_a.bbm". The tests expect "font11" first,
// "roemerpal" second and "iconicsl" last.
const ENGINE_ARCHIVE_ENTRY ENGINE_ARCHIVE_CONTENTS[] = {
    {"font11", "font11.fnt", kFont},
    {"roemerpal", "roemer.pal", kPalette},
    {"font09", "font09.fnt", kFont},
    {"font14", "font14.fnt", kFont},
    {"msk_6_1", "msk_6_1.lbm", kSprite},
    {"msk_6_2l", "msk_6_2l.lbm", kSprite},
    {"msk_6_2r", "msk_6_2r.lbm", kSprite},
    {"msk_8_1", "msk_8_1.lbm", kSprite},
    {"msk_8_2l", "msk_8_2l.lbm", kSprite},
    {"msk_8_2r", "msk_8_2r.lbm", kSprite},
    {"msk10_1", "msk10_1.lbm", kSprite},
    {"msk10_2l", "msk10_2l.lbm", kSprite},
    {"msk10_2r", "msk10_2r.lbm", kSprite},
    {"msk12_1l", "msk12_1l.lbm", kSprite},
    {"msk12_1r", "msk12_1r.lbm", kSprite},
    {"msk12_2l", "msk12_2l.lbm", kSprite},
    {"msk12_2r", "msk12_2r.lbm", kSprite},
    {"dskbobol", "dskbobol.pcc", kSprite},
    {"dskbobor", "dskbobor.pcc", kSprite},
    {"dskbobul", "dskbobul.pcc", kSprite},
    {"dskbobur", "dskbobur.pcc", kSprite},
    {"dskov_6l", "dskov_6l.pcc", kSprite},
    {"dskov_6r", "dskov_6r.pcc", kSprite},
    {"dskov_8l", "dskov_8l.pcc", kSprite},
    {"dskov_8r", "dskov_8r.pcc", kSprite},
    {"dskov10l", "dskov10l.pcc", kSprite},
    {"dskov10r", "dskov10r.pcc", kSprite},
    {"dskov12l", "dskov12l.pcc", kSprite},
    {"dskov12r", "dskov12r.pcc", kSprite},
    {"dskbobic", "dskbobic.pcc", kSprite},
    {"handa", "hand_a.bbm", kSprite},
    {"handb", "hand_b.bbm", kSprite},
    {"handc", "hand_c.bbm", kSprite},
    {"handw", "hand_w.bbm", kSprite},
    {"handk", "hand_k.bbm", kSprite},
    {"handl", "hand_l.bbm", kSprite},
    {"leftbord", "leftbord.pcc", kClip},
    {"rghtbord", "rghtbord.pcc", kClip},
    {"leftfram", "leftfram.pcc", kClip},
    {"rghtfram", "rghtfram.pcc", kClip},
    {"bottfram", "bottfram.pcc", kClip},
    {"patter01", "patter01.pcc", kClip},
    {"titlepas", "titlepas.pcc", kClip},
    {"titleact", "titleact.pcc", kClip},
    {"titleslc", "titleslc.pcc", kClip},
    {"dmmyicup", "dmmyicup.pcc", kClip},
    {"zoomicup", "zoomicup.pcc", kClip},
    {"closicup", "closicup.pcc", kClip},
    {"iconicup", "iconicup.pcc", kClip},
    {"dmmyicdn", "dmmyicdn.pcc", kClip},
    {"zoomicdn", "zoomicdn.pcc", kClip},
    {"closicdn", "closicdn.pcc", kClip},
    {"iconicdn", "iconicdn.pcc", kClip},
    {"dmmyicsl", "dmmyicsl.pcc", kClip},
    {"zoomicsl", "zoomicsl.pcc", kClip},
    {"closicsl", "closicsl.pcc", kClip},
    {"iconicsl", "iconicsl.pcc", kClip},
};

// The count is taken here because the header declares the array without a size, so sizeof works
// only where the initialiser is visible.
const size_t ENGINE_ARCHIVE_CONTENTS_COUNT = sizeof ENGINE_ARCHIVE_CONTENTS / sizeof ENGINE_ARCHIVE_CONTENTS[0];
