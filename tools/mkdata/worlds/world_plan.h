// The world files the data set ships, and what each is made from: its
// place in the game tree, size, climate, players and the shape of its land.
#pragma once

#include <cstddef>
#include <cstdint>

enum class WORLD_SHAPE : uint8_t {
    continent,  ///< one land with lakes, seas at its edges and mountain ranges
    islands,    ///< every player on an island of their own in open sea
};

struct WORLD_PLAN {
    const char* path;   ///< DOS path below the game directory
    const char* title;  ///< at most 19 characters
    const char* info;   ///< at most 19 characters
    uint16_t width;
    uint16_t height;
    uint8_t climate;
    uint8_t players;
    WORLD_SHAPE shape;
    int32_t seed;          ///< the file's own seed for every random choice
    uint8_t home_radius;   ///< each player's home land holds at most as many nodes as a disc of this radius
    bool harbour_sites;    ///< prepared maps carry them; editor worlds do not
    /// The character of each player (header bytes 75 + i), which campaign
    /// games give their players; 0 on the other maps.
    uint8_t characters[7] = {};
    /// Two players side by side on the middle row this many nodes apart,
    /// in place of across the diagonal: a region whose rival is within
    /// reach of the first soldiers; 0 keeps the grid of starts.
    uint8_t start_gap = 0;
};

extern const WORLD_PLAN WORLD_PLANS[];
extern const size_t WORLD_PLAN_COUNT;

/// A second name of the default free-game map (the first plan), with the
/// same bytes: the game opens it when it starts without its settings.
extern const char* const DEFAULT_WORLD_COPY;
