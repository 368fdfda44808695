// A game view outside the game, for the benchmark and the sheets: the data
// set of a build as drive T:, the game's resource set over it, and a
// landscape painter with the object painters drawing into a surface of its
// own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/host/host.h"

class CLIP;
class LANDSCAPE_PAINTER;
class PALETTE;
class RESOURCE_SET;

/** Starts the PC with drive C: in a fresh temporary folder named after
 *  `prefix`, the heap and every stored class; the folder (the caller
 *  removes it), or empty when it could not be made. */
std::filesystem::path StartViewMachine(const char* prefix);

/** Maps drive T: to the data set's game tree below `data_root` (the folder
 *  the data tool wrote) and searches it; false when it is not there. */
bool UseDataSet(const std::filesystem::path& data_root);

class GAME_VIEW {
public:
    /// The resource set of the map in play and its climate, with a painter
    /// of w x h that sees everything.
    GAME_VIEW(int16_t width, int16_t height);
    ~GAME_VIEW();
    GAME_VIEW(const GAME_VIEW&) = delete;
    GAME_VIEW& operator=(const GAME_VIEW&) = delete;

    /// Paints the view with the node (x, y) in its middle.
    void CentreOn(int16_t x, int16_t y);
    LANDSCAPE_PAINTER& Painter() { return *painter_; }
    CLIP& Surface() { return *surface_; }
    /// The surface with the climate's colours.
    HostPicture Picture() const;
    /// Any 8-bit picture with the climate's colours.
    HostPicture PictureOf(const CLIP& clip) const;

private:
    std::unique_ptr<PALETTE> palette_;
    std::unique_ptr<RESOURCE_SET> resources_;
    std::unique_ptr<CLIP> surface_;
    std::unique_ptr<LANDSCAPE_PAINTER> painter_;
};
