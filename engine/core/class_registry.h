// The registry of storable classes: one factory per class id, so that a
// stored object can be rebuilt from its class id. Every module registers its
// classes from its own registration function during start-up; afterwards the
// registry is only read.
#pragma once

#include <cstdint>

#include "engine/core/file.h"

class STORABLE;

/// Builds a new object of its class from the stream (which stands right
/// behind the class id) and returns its STORABLE part.
using CLASS_FACTORY = STORABLE* (*)(engine::FILE& stream);

/// One registration; the registering module keeps it in static storage.
struct CLASS_RECORD {
    uint16_t class_id = 0;
    CLASS_FACTORY factory = nullptr;
    CLASS_RECORD* next = nullptr;
};

/// Fills the record and links it at the head of the registry, so the newest
/// registration of an id is found first. Registering a record that is
/// linked already only updates it.
void RegisterClass(CLASS_RECORD& record, uint16_t class_id, CLASS_FACTORY factory);

/// The factory of the newest registration of `class_id`, or null.
CLASS_FACTORY FindClassFactory(uint16_t class_id);
