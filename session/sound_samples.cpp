// The sound manager's sample slots and voices: requests wait in eight slots
// and are served once a frame onto twelve voices, highest priority first.
#include <cstdio>

#include "engine/core/dpmi_memory.h"
#include "engine/core/file_error.h"
#include "platform/pc.h"
#include "session/sound_manager.h"
#include "session/sound_manager_state.h"
#include "session/sound_random.h"

namespace {

// Takes sample requests into eight slots and plays them on twelve library voices. SoundPlaySample
// fills a free slot and leaves it waiting; SoundUpdate later starts it through SoundServiceVoices,
// feeds it while it plays and frees it when done. A slot goes from free (0) to waiting (1),
// playing (2) and finished (3), and back to free in SoundFreeSlot. A busy voice points to its
// slot, and the slot finds its voice by searching. Samples and buffers are locked while a voice
// uses them, so a voice must be stopped before its slot's memory is deleted.
constexpr uint16_t resident_first_id = 1000;
constexpr uint16_t streamed_first_id = 2000;
constexpr uint16_t default_volume = 100;
constexpr uint16_t default_rate = 11000;
constexpr int16_t min_rate = 1000;
constexpr int32_t max_rate = 44100;
constexpr int16_t max_volume = 127;
constexpr uint16_t centre_pan = 64;
constexpr uint32_t status_done = 2;

bool EffectsAvailable()
{
    return SoundHas(sound_digital_driver | sound_effects_on);
}

void Lock(MEMORY* block)
{
    if (block != nullptr) {
        DpmiLock(reinterpret_cast<uintptr_t>(block->GetPtr()), block->GetSize());
    }
}

void Unlock(MEMORY* block)
{
    if (block != nullptr) {
        DpmiUnlock(reinterpret_cast<uintptr_t>(block->GetPtr()), block->GetSize());
    }
}

// A value moved at random by at most v / 2 either way:
// x + (r mod (100 v) - 50 v) / 100, the division truncating.
int32_t Vary(int32_t value, uint16_t variation)
{
    // Variation 5 gives a span of 500, so the offset runs from -250 / 100 = -2 to 249 / 100 = 2.
    // The span is a divisor, so the variation must not be 0.
    const int32_t span = 100 * variation;
    return value + (SOUND_VARIATION_RANDOM.Next() % span - 50 * variation) / 100;
}

int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

// The resident entry id of SOUND_LIST, or null when the list or the entry
// is absent.
MEMORY* ResidentSample(uint16_t entry)
{
    // The entry is tested against the count before the lookup, so a number past the end gives
    // null.
    if (SOUND_LIST == nullptr || entry >= SOUND_LIST->Count()) {
        return nullptr;
    }
    return static_cast<MEMORY*>(*SOUND_LIST->GetPtrPtr(entry));
}

// Opens a streamed sample file read-only; null when it cannot be opened.
engine::FILE* OpenStream(uint16_t id, uint32_t* size)
{
    char name[64];
    std::snprintf(name, sizeof(name), "DATA\\SOUNDDAT\\SAM\\%4.4d.SND", id);
    if (!SoundFileFound(name)) {
        return nullptr;
    }
    // Allocated on the heap because the file stays open while the slot streams from it;
    // SoundFreeSlot deletes it.
    auto* file = new engine::FILE(name);
    try {
        file->Reset(engine::file_read);
        *size = static_cast<uint32_t>(file->Size());
        return file;
    } catch (const FILE_ERROR&) {
        delete file;
        return nullptr;
    }
}

// A waiting slot has no voice and gives null. The busy flag is tested along with the pointer.
VOICE_RECORD* VoiceOf(const SAMPLE_SLOT& slot)
{
    for (VOICE_RECORD& voice : SOUND.voices) {
        if (voice.busy != 0 && voice.slot == &slot) {
            return &voice;
        }
    }
    return nullptr;
}

void SetPlayback(HSAMPLE handle, const SAMPLE_SLOT& slot)
{
    AIL_set_sample_volume(handle, slot.volume);
    AIL_set_sample_playback_rate(handle, slot.rate);
    AIL_set_sample_pan(handle, slot.pan);
}

void FeedSlot(SAMPLE_SLOT& slot)
{
    VOICE_RECORD* voice = VoiceOf(slot);
    if (slot.state != 2 || voice == nullptr) {
        return;
    }
    // A resident or loaded sample needs no data while it plays; its volume, rate and pan are just
    // set again.
    if (slot.streamed == 0) {
        SetPlayback(voice->handle, slot);
        return;
    }
    const int32_t buffer = AIL_sample_buffer_ready(voice->handle);
    // Neither buffer is free yet, so nothing is read in this frame.
    if (buffer == -1) {
        return;
    }
    MEMORY* target = buffer == 0 ? slot.buffer_a : slot.buffer_b;
    // A file of 40000 bytes goes out as 16384, 16384 and 7232 bytes; the next call gives 0.
    uint32_t n = static_cast<uint32_t>(MinInt(static_cast<int32_t>(slot.remaining), sound_stream_buffer_bytes));
    if (n != 0) {
        slot.remaining -= n;
        n = static_cast<uint32_t>(slot.file->Read(target->GetPtr(), n));
    }
    // A length of 0 tells the library that the stream ends once the queued data has played.
    AIL_load_sample_buffer(voice->handle, buffer, target->GetPtr(), n);
}

void StartSlot(SAMPLE_SLOT& slot)
{
    if (VoiceOf(slot) != nullptr) {
        return;
    }
    VOICE_RECORD* voice = nullptr;
    for (VOICE_RECORD& candidate : SOUND.voices) {
        if (candidate.busy == 0) {
            voice = &candidate;
            break;
        }
    }
    // Without a free voice the slot stays waiting and is tried again at the next update.
    if (voice == nullptr) {
        return;
    }
    voice->slot = &slot;
    voice->busy = 1;
    // State and voice are set before the feeding below, since FeedSlot returns at once for a slot
    // that is not playing or has no voice.
    slot.state = 2;
    if (slot.streamed != 0) {
        Lock(slot.buffer_a);
        Lock(slot.buffer_b);
        AIL_init_sample(voice->handle);
        SetPlayback(voice->handle, slot);
        // Called twice to fill both buffers. Loading them starts the stream, so AIL_start_sample
        // is not called for it.
        FeedSlot(slot);
        FeedSlot(slot);
        return;
    }
    Lock(slot.data);
    AIL_init_sample(voice->handle);
    AIL_set_sample_address(voice->handle, slot.data->GetPtr(), slot.size);
    // The settings come after AIL_init_sample, which puts the handle back to its defaults.
    SetPlayback(voice->handle, slot);
    AIL_start_sample(voice->handle);
}

}  // namespace

void SoundStopSlot(SAMPLE_SLOT& slot)
{
    if (slot.state == 2) {
        for (int v = 0; v < sound_voice_count; ++v) {
            if (SOUND.voices[v].busy != 0 && SOUND.voices[v].slot == &slot) {
                SoundStopVoice(v);
            }
        }
    }
    // Finished also when the slot was not playing; its memory is still held until SoundFreeSlot.
    slot.state = 3;
}

void SoundEffectsOn()
{
    if (SoundHas(sound_digital_driver)) {
        SOUND.flags |= sound_effects_on;
    }
}

void SoundEffectsOff()
{
    if (!EffectsAvailable()) {
        return;
    }
    // Must run while sound_effects_on is still set: SoundStopVoice does nothing without it, and
    // the voices would keep pointing to freed slots. The flag is therefore cleared last.
    SoundStopAllVoices();
    for (SAMPLE_SLOT& slot : SOUND.slots) {
        SoundFreeSlot(slot);
    }
    SOUND.flags &= ~sound_effects_on;
}

bool SoundEffectsEnabled()
{
    return EffectsAvailable();
}

void SoundSetEffectsVolume(int32_t volume)
{
    if (SoundHas(sound_digital_driver)) {
        AIL_set_digital_master_volume(SOUND.digital_driver, volume);
    }
}

int32_t SoundGetEffectsVolume()
{
    return SoundHas(sound_digital_driver) ? AIL_digital_master_volume(SOUND.digital_driver) : 0;
}

void SoundPlaySample(uint16_t id, uint16_t priority, uint16_t volume, uint16_t variation, uint16_t rate)
{
    if (!EffectsAvailable()) {
        return;
    }
    SAMPLE_SLOT* slot = nullptr;
    // The slot is looked for before anything is loaded, so a dropped request costs no file access.
    for (SAMPLE_SLOT& candidate : SOUND.slots) {
        if (candidate.state == 0) {
            slot = &candidate;
            break;
        }
    }
    if (slot == nullptr) {
        return;
    }
    // Built up on the side and copied into the slot at the end, so a failed load leaves the slot
    // free.
    SAMPLE_SLOT request;
    if (id < resident_first_id) {
        request.data = SoundLoadFile(2, id);
        // A sample loaded from a file is deleted with its slot. A resident one belongs to
        // SOUND_LIST and keeps owned at 0.
        request.owned = 1;
    } else if (id < streamed_first_id) {
        request.data = ResidentSample(static_cast<uint16_t>(id - resident_first_id));
    } else {
        request.file = OpenStream(id, &request.remaining);
        if (request.file != nullptr) {
            request.streamed = 1;
            request.buffer_a = new MEMORY(sound_stream_buffer_bytes);
            request.buffer_b = new MEMORY(sound_stream_buffer_bytes);
        }
    }
    if (request.data == nullptr && request.streamed == 0) {
        SoundError(2);
        return;
    }
    // 0 stands for the default, for the volume and for the rate alike, so a request cannot ask for
    // silence this way.
    int32_t level = volume == 0 ? default_volume : volume;
    int32_t speed = rate == 0 ? default_rate : rate;
    if (variation != 0) {
        // Volume is held to 0-127 and rate to 1000-44100, but only when varied; with variation 0
        // the caller's values are kept as they are.
        level = Clamp(Vary(level, variation), 0, max_volume);
        speed = Clamp(Vary(speed, variation), min_rate, max_rate);
    }
    request.priority = priority;
    request.flags = 0;
    request.volume = static_cast<uint16_t>(level);
    request.rate = static_cast<uint16_t>(speed);
    request.pan = centre_pan;
    request.size = request.streamed != 0 ? 0 : request.data->GetSize();
    request.state = 1;
    *slot = request;
}

void SoundUpdate()
{
    // The jingle is ended here because nothing else notices that it has played out; its data stays
    // locked until then.
    if (SoundHas(sound_music_running | sound_xmidi_driver) && SOUND.jingle.state != 0 &&
        AIL_sequence_status(SOUND.jingle.handle) == status_done) {
        SoundEndSequence(SOUND.jingle);
    }
    if (EffectsAvailable()) {
        SoundServiceVoices();
    }
}

void SoundServiceVoices()
{
    // Voices that are done are stopped first, which marks their slots finished, and the next loop
    // frees those. Both happen in one call, so a played-out sample does not hold its slot for
    // another frame.
    for (int v = 0; v < sound_voice_count; ++v) {
        if (SOUND.voices[v].busy != 0 && AIL_sample_status(SOUND.voices[v].handle) == status_done) {
            SoundStopVoice(v);
        }
    }
    for (SAMPLE_SLOT& slot : SOUND.slots) {
        if (slot.state == 3) {
            SoundFreeSlot(slot);
        }
    }
    SAMPLE_SLOT* order[sound_slot_count];
    int count = 0;
    for (SAMPLE_SLOT& slot : SOUND.slots) {
        if (slot.state == 1 || slot.state == 2) {
            order[count++] = &slot;
        }
    }
    // Insertion by swaps: an entry passes its predecessor while its priority
    // is higher, or equal with the entry playing (whatever the predecessor).
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0; --j) {
            const SAMPLE_SLOT& entry = *order[j];
            const SAMPLE_SLOT& before = *order[j - 1];
            // With priorities 10, 50, 10 waiting in slots 0, 1, 2, the order becomes 1, 0, 2.
            // Equal waiting entries do not pass each other, so they keep their slot order.
            if (!(entry.priority > before.priority || (entry.priority == before.priority && entry.state == 2))) {
                break;
            }
            std::swap(order[j], order[j - 1]);
        }
    }
    // Since there are more voices than slots, the order decides which sample gets the lower voice
    // number and is started first.
    for (int i = 0; i < MinInt(sound_voice_count, count); ++i) {
        if (order[i]->state == 1) {
            StartSlot(*order[i]);
        } else if (order[i]->state == 2) {
            FeedSlot(*order[i]);
        }
    }
}

void SoundStopVoice(int voice_index)
{
    VOICE_RECORD& voice = SOUND.voices[voice_index];
    // With effects unavailable nothing is stopped, so callers must come here before they clear the
    // effects or driver flags.
    if (!EffectsAvailable() || voice.busy == 0) {
        return;
    }
    // Kept as a reference because the voice's pointer is cleared before the slot is marked
    // finished and unlocked.
    SAMPLE_SLOT& slot = *voice.slot;
    if (AIL_sample_status(voice.handle) != status_done) {
        if (slot.streamed != 0) {
            // The mix plays on at the wait's poll points until a buffer is free.
            for (int i = 0; i < 2; ++i) {
                int32_t buffer = -1;
                while ((buffer = AIL_sample_buffer_ready(voice.handle)) == -1) {
                    PlatformPoll();
                }
                // An empty load for both buffers leaves the library with no address in memory that
                // is about to be freed.
                AIL_load_sample_buffer(voice.handle, buffer, nullptr, 0);
            }
        }
        AIL_end_sample(voice.handle);
    }
    voice.busy = 0;
    voice.slot = nullptr;
    // The slot keeps its file and memory; freeing them is left to SoundFreeSlot.
    slot.state = 3;
    if (slot.streamed != 0) {
        Unlock(slot.buffer_a);
        Unlock(slot.buffer_b);
    } else {
        Unlock(slot.data);
    }
}

void SoundStopAllVoices()
{
    for (int v = 0; v < sound_voice_count; ++v) {
        SoundStopVoice(v);
    }
}

void SoundFreeSlot(SAMPLE_SLOT& slot)
{
    if (slot.state == 0) {
        return;
    }
    // A playing slot is stopped first, so that its memory is unlocked and out of use before the
    // deletes below.
    if (slot.state == 2) {
        SoundStopSlot(slot);
    }
    if (slot.owned != 0) {
        delete slot.data;
    }
    // Unused pointers are null, for which delete does nothing, so the same lines serve all three
    // kinds of sample.
    delete slot.buffer_a;
    delete slot.buffer_b;
    delete slot.file;
    // Clears the pointers and sets the state to 0, which makes the slot available to
    // SoundPlaySample again.
    slot = SAMPLE_SLOT{};
}

SOUND_SLOT_VIEW SoundSlotView(int slot)
{
    // The index is not checked; it must be 0 to 7.
    const SAMPLE_SLOT& s = SOUND.slots[slot];
    return SOUND_SLOT_VIEW{s.state, s.priority, s.volume, s.rate, s.streamed, s.remaining};
}

int SoundVoiceSlot(int voice)
{
    const VOICE_RECORD& v = SOUND.voices[voice];
    // The distance from the start of the slot array is the slot's number.
    return v.busy != 0 ? static_cast<int>(v.slot - SOUND.slots.data()) : -1;
}
