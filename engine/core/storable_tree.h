// Lists and arrays of storable objects do not own their elements; what
// LOADOBJECT builds from a stream is nonetheless a tree that someone must
// delete as a whole: a failing load, a fuzzer, or a caller dropping a file's
// contents.
#pragma once

#include "engine/core/storable.h"

/// Deletes the object and, for storable lists and arrays, every object they
/// hold, depth first. Only for trees in which no object is held twice, as
/// LOADOBJECT builds them. Null does nothing.
void DeleteObjectTree(STORABLE* object);
