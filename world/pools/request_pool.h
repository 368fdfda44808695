// Transport requests: a ware or a figure asked for at a flag, with the list
// of the best open requests that the 16-step pass serves.
#pragma once

#include <array>
#include <cstdint>

#include "world/pools/world_record_pool.h"

struct BUILDING;

#pragma pack(push, 1)
struct REQUEST {
    uint16_t flag;      // where the ware or figure is to go; 0xFFFF free
    uint8_t priority;   // 0-100
    uint8_t kind;       // 1 open ware, 2 open figure, 3 served
    uint8_t purpose;    // 255 ware; figures: 0 worker, 2 builder, 3 road carrier, 4 leveller
    uint8_t what;       // ware kind or job
    uint16_t assigned;  // the WARE or FIGURE on its way, 0xFFFF none
    uint16_t harbour;   // the HARBOUR serving it overseas, 0xFFFF none
    uint8_t origin;     // 0 ordinary, 1 expedition, 2 harbour layer, 3 sent by a player
    uint8_t owner;      // owner of the flag when it was made

    bool IsUsed() const { return flag != 0xFFFF; }
    void Clear() { flag = 0xFFFF; }
};
#pragma pack(pop)
static_assert(sizeof(REQUEST) == 12);

class REQUEST_POOL final : public WORLD_RECORDPOOL<REQUEST, RECORD_CLASS::requests, 500, 15000, 250> {
public:
    /// Places in the list of the best open requests.
    static constexpr size_t best_count = 20;

    static constexpr uint8_t kind_ware = 1;
    static constexpr uint8_t kind_figure = 2;
    static constexpr uint8_t kind_served = 3;
    static constexpr uint8_t purpose_worker = 0;
    static constexpr uint8_t purpose_road = 3;
    static constexpr uint8_t purpose_ware = 255;
    static constexpr uint8_t origin_ordinary = 0;
    static constexpr uint8_t origin_expedition = 1;
    static constexpr uint8_t origin_harbour = 2;
    static constexpr uint8_t origin_player = 3;
    static constexpr uint8_t job_builder = 19;
    static constexpr uint8_t job_leveller = 20;
    static constexpr uint8_t job_carrier = 0;
    static constexpr uint8_t job_second_carrier = 29;
    static constexpr uint8_t job_water_carrier = 70;

    REQUEST_POOL() { ClearBest(); }

    /// An open request (kind 2) for a figure of the job at the flag, owned
    /// by the flag's owner, at priority 50 (70 for the two carrier jobs 0
    /// and 29); 0xFFFF when the pool is full.
    uint16_t CreateWorkerRequest(uint16_t flag, uint8_t job, uint8_t purpose, uint8_t origin);
    /// An open request (kind 1, purpose 255) for a ware of the kind at the
    /// flag, at the priority its building's owner gives it; 0xFFFF when
    /// the pool is full.
    uint16_t CreateWareRequest(uint16_t flag, uint8_t kind, uint8_t origin);
    /// A request born served for a ware that already exists, which then
    /// serves it; 0xFFFF when the pool is full.
    uint16_t CreateForWare(uint16_t flag, uint16_t ware, uint8_t origin);
    /// Frees the record and sets the caller's word to 0xFFFF.
    void Free(uint16_t& index) { FreeRecord(index); }
    /// Kind and flag of a request; 0 and 0xFFFF for a free one.
    uint8_t GetKind(uint16_t index) const { return IsInUse(index) ? GetRecord(index)->kind : 0; }
    uint16_t GetFlag(uint16_t index) const { return IsInUse(index) ? GetRecord(index)->flag : none; }
    /// The 16-step pass: open requests age, the 20 most urgent are listed
    /// and served from the nearest store.
    void Tick16();
    /// The 240-step pass: complete buildings order their inputs.
    void Tick240();
    void ServeWare(uint16_t index);
    void ServeFigure(uint16_t index);
    /// The request no longer waits on a harbour: the harbour's demand for
    /// its ware or figure falls.
    static void ReleaseHarbour(REQUEST& request, bool figure);
    /// A request at a complete harbour that nothing on the roads serves
    /// moves to the next harbour connected to it by water.
    static void ReaddressToHarbour(REQUEST& request, const BUILDING* destination);
    /// Flag f goes away: the requests for figures that a player sent to it
    /// (origin 3, purpose neither a road's nor a ware's) are freed; a road
    /// walker on its way walks on to the nearest taker of its job, and a
    /// figure at a store's door that was to leave for it forgets it.
    void DropAtFlag(uint16_t flag);

    /// The listed request of a place, 0xFFFF for an empty place.
    uint16_t GetBest(size_t place) const { return best_requests_.at(place); }
    uint8_t GetBestPriority(size_t place) const { return best_priorities_.at(place); }
    void SetBest(size_t place, uint16_t request, uint8_t priority)
    {
        best_requests_.at(place) = request;
        best_priorities_.at(place) = priority;
    }
    /// Empties every place of the list.
    void ClearBest();

protected:
    /// Every request in use has kind 1-3, owner 0-7, and names a ware 0-30
    /// (purpose 255) or a job below 72.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
    /// The list is rebuilt by the next pass, never loaded.
    void Loaded() override { ClearBest(); }

private:
    /// The first place of the list with the lowest priority.
    size_t LowestBestPlace() const;
    /// The figure a dropped request had sent on its way lets it go.
    static void ReleaseAssignedFigure(uint16_t request, uint16_t figure);

    std::array<uint16_t, best_count> best_requests_{};
    std::array<uint8_t, best_count> best_priorities_{};
};
