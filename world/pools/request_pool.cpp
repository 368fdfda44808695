// Transport requests: the list of the best open requests.
#include "world/pools/request_pool.h"

void REQUEST_POOL::ClearBest()
{
    best_requests_.fill(none);
    best_priorities_.fill(0);
}
