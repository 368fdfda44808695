// The sprites that picture names of buttons and labels stand for.
#pragma once

class BOB;

/// "io" and three digits: the GUI icon with those digits (`release` is set:
/// give it back with ReleaseGuiPicture); "ho", a list digit d and two
/// digits: that entry of the resource set's sprite list d; for buttons "wa"
/// and two digits: the sprite of that ware; for labels "h0" and two digits
/// d e: entry d x 10 + e of list d. Null for any other name or a missing
/// entry. In a look without sprite picture names only icon names count.
BOB* NamedSprite(const char* name, bool label, bool* release);
