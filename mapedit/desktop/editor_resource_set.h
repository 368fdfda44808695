// The graphics the editor's landscape view draws with: the game's resource
// set built from the editor's palette (geometry, texture store, remap
// tables, the climate's landscape list), with the landscape list taken from
// the editor's own file of the climate and the editor's sprite list
// "DATA\EDITBOB.LST" (tool cursors, headquarters marks, animals).
#pragma once

#include <memory>

class PALETTE;
class RESOURCE_SET;
class STORABLEARRAY;

class EDITOR_RESOURCE_SET {
public:
    /// For the climate of CURRENT_CLIMATE. A missing file throws the file
    /// error and leaves nothing published.
    explicit EDITOR_RESOURCE_SET(const PALETTE& palette);
    ~EDITOR_RESOURCE_SET();
    EDITOR_RESOURCE_SET(const EDITOR_RESOURCE_SET&) = delete;
    EDITOR_RESOURCE_SET& operator=(const EDITOR_RESOURCE_SET&) = delete;

    /// "DATA\MAP%2.2d.LST" of the climate and "DATA\EDITBOB.LST", published,
    /// and the climate's mission list.
    void LoadMapLists();
    void ReleaseMapLists();
    /// "DATA\MIS1BOBS.LST" for the steppe climate (1), none for the others.
    void LoadMissionBobs();
    /// After a change of CURRENT_CLIMATE and of the palette: the climate's
    /// textures, shading tables and lists, and the remap tables made anew
    /// from the new colours.
    void Reload(const PALETTE& palette);

    RESOURCE_SET& Game() const { return *game_; }
    STORABLEARRAY* EditorSprites() const { return editor_sprites_; }

private:
    std::unique_ptr<RESOURCE_SET> game_;
    STORABLEARRAY* editor_sprites_ = nullptr;
};
