// The searches of the flag graph for a building: the nearest store that
// gives a ware or a figure, the building that takes a ware best, and the
// nearest store that takes a figure back.
#pragma once

#include <cstdint>

/// The nearest complete store within the limit from the request's flag that
/// holds the requested ware; 0xFFFF none.
uint16_t FindWareSource(uint16_t request, uint16_t limit);
/// The nearest complete store that can supply the figure request's job
/// (the request's own flag only for a road's carrier). A store that
/// stands in with another soldier rank writes that job into the request.
uint16_t FindWorkerSource(uint16_t request, uint16_t limit, uint8_t options);
/// The building that takes the ware best within the limit from the flag:
/// demand less a tenth of the route cost, at most ten candidates looked
/// at; 0xFFFF none.
uint16_t FindBestAcceptor(uint16_t flag, uint16_t limit, uint8_t ware);
/// The nearest complete store that does not refuse figures of the job;
/// 0xFFFF none.
uint16_t FindStoreTakingJob(uint16_t flag, uint16_t limit, uint8_t job);
