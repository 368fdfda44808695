// The makers that the framework's factories call for the modules and task
// kinds of this folder.
#pragma once

#include <cstdint>

class AI_MODULE;
class AI_TASK;

/** A new module of type 0-21 with its initial data; null for another type. */
AI_MODULE* CreateWorkerModule(uint16_t type);
/** An empty task of kind 0-8 for loading; null for another kind. */
AI_TASK* CreateWorkerTask(uint16_t kind);
