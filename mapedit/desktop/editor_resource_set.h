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

    /// "DATA\MAP%2.2d.LST" of the climate and "DATA\EDITBOB.LST", published.
    void LoadMapLists();
    void ReleaseMapLists();
    /// After a change of CURRENT_CLIMATE: the climate's textures, shading
    /// tables and lists.
    void Reload();

    RESOURCE_SET& Game() const { return *game_; }
    STORABLEARRAY* EditorSprites() const { return editor_sprites_; }

private:
    std::unique_ptr<RESOURCE_SET> game_;
    STORABLEARRAY* editor_sprites_ = nullptr;
};
