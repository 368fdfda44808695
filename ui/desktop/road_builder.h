// ROAD_BUILDER: the interactive road laying of one game desktop's player.
// Started at one of the player's flags, the path grows a node per click on
// a neighbour (or up to 20 nodes per click farther away, along a found
// path), steps back when the node it came from is clicked, and ends on one
// of the player's flags, on a new flag or on a road split by one; the world
// then builds the road. While the path grows the world shows it as an open
// preview road. Outside road building the builder only remembers the node
// last clicked (where popups and new views open) and the node under the
// pointer. Every refusal is silent.
#pragma once

#include <cstdint>
#include <functional>

#include "world/hooks/ui_hooks.h"
#include "world/map/map_pos.h"
#include "world/transport/road_table.h"

class ROAD_BUILDER {
public:
    static constexpr uint16_t max_steps = 100;
    /// The longest path a click farther away lays at once.
    static constexpr uint8_t auto_path_steps = 20;
    static constexpr uint8_t no_direction = 255;
    static constexpr uint16_t none = 0xFFFF;
    /// Road kinds (and marker modes): a land road, a route over water.
    static constexpr uint8_t land_road = 1;
    static constexpr uint8_t water_route = 3;

    /// Told true when road building starts and false when it ends (the
    /// desktop's pointer shape).
    using NOTIFY = std::function<void(bool on)>;

    /// Inactive, no preview, at (0, 0) of the current map, marker mode 1.
    explicit ROAD_BUILDER(uint8_t player, NOTIFY notify = {});
    /// Cancels road building; nobody is told any more.
    virtual ~ROAD_BUILDER();
    ROAD_BUILDER(const ROAD_BUILDER&) = delete;
    ROAD_BUILDER& operator=(const ROAD_BUILDER&) = delete;

    void SetPlayer(uint8_t player);
    uint8_t Player() const { return player_; }
    /// Only while not active.
    void SetMarkerMode(uint8_t mode);
    uint8_t MarkerMode() const { return marker_mode_; }
    bool IsActive() const { return active_ != 0; }

    /// At one of the player's flags at the position, when the road table
    /// has room: road building of the kind begins. False when refused.
    bool Start(uint8_t kind);
    /// Removes the preview road and ends road building.
    void Cancel();
    /// A flag goes away: road building from it ends.
    void OnFlagRemoved(uint16_t flag);
    /// Cancel, then the road from the start flag over the path to the end
    /// flag (whose node ends the path and is not passed as a step); the new
    /// road, or none without steps or when the world refuses.
    uint16_t Finish(uint16_t end_flag);
    void ToggleRoadMode(uint8_t kind);
    /// A click on a node of the main view (see the class comment).
    void Click(int16_t x, int16_t y);
    /// While active a step of the path, else the position moves one node.
    void StepOrMove(int direction);
    /// Removes the player's flag at the position, or places a flag of the
    /// kind there (not 0); while active only on the land of the start
    /// flag's owner, and the new flag ends the road.
    void PlaceOrRemoveFlag(uint8_t kind);
    /// Not while active: removes the player's road passing the position.
    void RemoveRoadHere();

    /// The path's end while active, else the node last clicked.
    MAPPOS& Position() { return position_; }
    const MAPPOS& Position() const { return position_; }
    /// The node under the pointer, as the view reports it.
    void SetCursorNode(int16_t x, int16_t y);
    int16_t CursorX() const { return cursor_x_; }
    int16_t CursorY() const { return cursor_y_; }

    uint8_t RoadKind() const { return road_kind_; }
    uint16_t StartFlag() const { return start_flag_; }
    uint16_t StepCount() const { return step_count_; }
    const ROAD_STEP* Steps() const { return steps_; }
    uint16_t PreviewRoad() const { return preview_; }
    uint8_t BackDirection() const { return back_direction_; }
    /// The road the last step left: the preview, or the finished road.
    uint16_t LastResult() const { return last_result_; }
    /// What the world's road rules read of the builder.
    ROAD_BUILDER_STATE State() const;

private:
    /// One step of the path in the direction; the preview road (or the new
    /// road when the step finished it).
    uint16_t Step(int direction);
    void StepBack();
    void RebuildPreview();
    void RemovePreview();
    void UpdateBackDirection();
    /// The path's node before its end: the last but one step, or the start
    /// flag's node.
    MAPPOS NodeBeforeEnd() const { return PathNode(static_cast<uint16_t>(step_count_ - 1)); }
    /// Node i of the path: 0 the start flag's, i the step i - 1.
    MAPPOS PathNode(uint16_t index) const;
    /// A flag at (x, y) splits the player's road passing there, when a flag
    /// may stand there and the road is not the preview; true when placed.
    bool SplitRoadAt(int16_t x, int16_t y);
    void AutoPath(int16_t x, int16_t y);
    void Publish() const;
    void Unpublish() const;
    void Tell(bool on) const;

    uint8_t active_ = 0;
    uint8_t player_ = 0;
    uint8_t road_kind_ = land_road;
    uint16_t start_flag_ = none;
    uint16_t step_count_ = 0;
    ROAD_STEP steps_[max_steps] = {};
    uint16_t preview_ = none;
    uint8_t back_direction_ = no_direction;
    MAPPOS position_;
    uint16_t last_result_ = none;
    uint8_t marker_mode_ = land_road;
    int16_t cursor_x_ = 0;
    int16_t cursor_y_ = 0;
    NOTIFY notify_;
};

/** The builder that plays the player, or null. */
ROAD_BUILDER* RoadBuilderOfPlayer(uint8_t player);
/** What the world's road rules read: the builder of the current player
 *  (the defaults when none plays it). */
ROAD_BUILDER_STATE CurrentRoadBuilderState();
/** A flag goes away: every builder whose road starts there gives it up,
 *  whichever desktop's player removed it. */
void RoadBuildersOnFlagRemoved(uint16_t flag);
/** Every builder gives up the road it was laying (before a save). */
void CancelAllRoadBuilding();
/** Points WORLD_UI's road_builder, on_flag_removed and cancel_road_building
 *  at the three functions above. */
void InstallRoadBuilderHooks();
