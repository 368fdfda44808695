// The open nodes of a route search in the order the search takes them: by
// cost, at equal cost by record index.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

/// Holds at most `most_open` nodes at once, kept sorted in a window of a
/// larger buffer. Taking the first node is one read at the window's front.
/// A node opened is nearly always dearer than most nodes already open, so it
/// is put in place from the back with few moves. The window creeps towards
/// the buffer's end as nodes are taken and moves back to its start when it
/// reaches the end.
template <uint32_t most_open>
class ROUTE_OPEN_LIST {
public:
    void Clear() { front_ = back_ = 0; }
    bool IsEmpty() const { return front_ == back_; }
    uint32_t GetCount() const { return back_ - front_; }

    /// Opens the record at the cost; the record must not be open.
    void Add(uint16_t index, uint16_t cost)
    {
        if (back_ == buffer_size) {
            std::memmove(keys_, keys_ + front_, GetCount() * sizeof(uint32_t));
            back_ -= front_;
            front_ = 0;
        }
        const uint32_t key = Key(index, cost);
        // Where the new key goes depends on the costs open, so a loop that
        // stops there ends at a place the processor cannot foresee. A new
        // key nearly always belongs among the last few, so the last
        // `carry_span` keys are passed whatever the place: the dearer ones
        // each move one place back by carrying, without a branch, and the
        // loop runs the same count each time. Only a key cheaper than all
        // of those looks further forward.
        const uint32_t span_front = back_ - front_ > carry_span ? back_ - carry_span : front_;
        if (span_front > front_ && keys_[span_front - 1] > key) {
            SettleFrom(back_++, key);
            return;
        }
        uint32_t carried = key;
        for (uint32_t at = span_front; at < back_; ++at) {
            const uint32_t here = keys_[at];
            const bool dearer = here > carried;
            keys_[at] = dearer ? carried : here;
            carried = dearer ? here : carried;
        }
        keys_[back_++] = carried;
    }

    /// The open record's cost drops from `old_cost` to `cost`.
    void Lower(uint16_t index, uint16_t old_cost, uint16_t cost)
    {
        const uint32_t* at = std::lower_bound(keys_ + front_, keys_ + back_, Key(index, old_cost));
        SettleFrom(static_cast<uint32_t>(at - keys_), Key(index, cost));
    }

    /// Takes the record of the lowest cost, at equal cost the lowest index;
    /// the list must not be empty.
    uint16_t TakeFirst() { return static_cast<uint16_t>(keys_[front_++] & 0xFFFF); }

private:
    // One comparison of two keys orders them by cost and at equal cost by
    // record index.
    static uint32_t Key(uint16_t index, uint16_t cost) { return static_cast<uint32_t>(cost) << 16 | index; }

    // Writes the key at the free place `at` or, moving dearer keys one place
    // back, before them.
    void SettleFrom(uint32_t at, uint32_t key)
    {
        while (at > front_ && keys_[at - 1] > key) {
            keys_[at] = keys_[at - 1];
            --at;
        }
        keys_[at] = key;
    }

    static constexpr uint32_t buffer_size = 4 * most_open;
    static constexpr uint32_t carry_span = 4;
    uint32_t keys_[buffer_size] = {};
    uint32_t front_ = 0;
    uint32_t back_ = 0;
};
