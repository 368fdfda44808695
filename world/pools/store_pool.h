// Store inventories of the storehouse kinds: ware and figure counts and the
// player's stop and send-out sets.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct STORE {
    uint16_t ware_counts[31];   // by ware kind
    uint16_t job_counts[30];    // by job
    uint8_t ware_stop[4];       // bit k: ware k is not brought in
    uint8_t job_stop[4];        // bit k: figures of job k do not come in
    uint8_t ware_send_out[4];   // bit k: ware k is sent out
    uint8_t job_send_out[4];    // bit k: figures of job k are sent out
    uint16_t building;          // 0xFFFF free
    uint8_t flags;              // 0 at creation

    bool IsUsed() const { return building != 0xFFFF; }
    void Clear() { building = 0xFFFF; }

    static constexpr uint8_t first_soldier = 22;
    static constexpr uint8_t last_soldier = 26;
    static constexpr uint8_t second_carrier = 29;

    /// The count of a ware (0 for a kind beyond 30).
    uint16_t GetWareCount(uint8_t ware) const { return ware < 31 ? ware_counts[ware] : 0; }
    /// Count - 1 when above 0.
    bool TakeWare(uint8_t ware);
    /// Count - 1 when the store counts the job (0-29) and holds one.
    bool TakeFigure(uint8_t job);
    /// Whether a figure of the job can be handed out; a soldier rank none
    /// is present of becomes the nearest rank present. Otherwise a carrier
    /// with the job's tool (or a job without tool) can become one, except
    /// a second carrier.
    bool CanSupply(uint8_t& job) const;
    /// One carrier becomes a figure of the job and uses up its tool; the
    /// owner's counts follow.
    void ConvertCarrier(uint8_t job);
    uint16_t LimitWares(uint8_t ware, uint16_t n) const;
    /// n when the store counts n of the job, else (with none of it) a
    /// carrier is converted when it can be; the job count.
    uint16_t MakeFigures(uint8_t job, uint16_t n);
    /// The highest / lowest soldier job 22-26 present, 255 none.
    uint8_t StrongestSoldier() const;
    uint8_t WeakestSoldier() const;

    bool IsWareStopped(uint8_t ware) const { return Bit(ware_stop, ware); }
    bool IsJobStopped(uint8_t job) const { return Bit(job_stop, job); }
    bool IsWareSentOut(uint8_t ware) const { return Bit(ware_send_out, ware); }
    bool IsJobSentOut(uint8_t job) const { return Bit(job_send_out, job); }
    void ToggleWareStop(uint8_t ware) { Toggle(ware_stop, ware); }
    void ToggleJobStop(uint8_t job) { Toggle(job_stop, job); }
    void ToggleWareSendOut(uint8_t ware) { Toggle(ware_send_out, ware); }
    void ToggleJobSendOut(uint8_t job) { Toggle(job_send_out, job); }
    void SetAllWareStop(bool on) { SetAll(ware_stop, on); }
    void SetAllJobStop(bool on) { SetAll(job_stop, on); }
    void SetAllWareSendOut(bool on) { SetAll(ware_send_out, on); }
    void SetAllJobSendOut(bool on) { SetAll(job_send_out, on); }

    /// The owner of the store's building (its flag's owner); 255 unknown.
    uint8_t GetOwner() const;

private:
    static bool Bit(const uint8_t (&set)[4], uint8_t k) { return k < 32 && (set[k / 8] >> (k % 8) & 1) != 0; }
    static void Toggle(uint8_t (&set)[4], uint8_t k)
    {
        if (k < 32)
            set[k / 8] = static_cast<uint8_t>(set[k / 8] ^ 1U << (k % 8));
    }
    static void SetAll(uint8_t (&set)[4], bool on)
    {
        for (uint8_t& byte : set)
            byte = on ? 0xFF : 0;
    }
};
#pragma pack(pop)
static_assert(sizeof(STORE) == 141);

class STORE_POOL final : public WORLD_RECORDPOOL<STORE, RECORD_CLASS::stores, 50, 200, 10> {
public:
    /// A store of the building with every count and flag 0; 0xFFFF full.
    uint16_t Create(uint16_t building);
    void Free(uint16_t& index) { FreeRecord(index); }
    void AddWare(uint16_t store, uint8_t ware);
    /// A figure enters: counted as its row's job (a bearer also brings its
    /// ware in); a job the store does not count is not counted.
    void AddFigure(uint16_t store, uint8_t job);
    /// The 48-step pass of a complete, occupied storehouse: it sends out,
    /// in turn, one figure or one ware flagged for sending out.
    void Pass(uint16_t store);
};
