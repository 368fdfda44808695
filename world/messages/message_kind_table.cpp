// Category and notice sound of each message kind.
#include "world/messages/message_system.h"

const MESSAGE_KIND_RECORD MESSAGE_KIND_TABLE[MESSAGE_KINDS] = {
    {0, 60}, {1, 64}, {0, 64}, {2, 64}, {3, 64}, {3, 64}, {3, 64},
    {3, MESSAGE_NO_SOUND}, {2, 64}, {2, 64}, {3, 64}, {3, 64}, {3, 64}, {3, 64},
    {3, 64}, {0, 64}, {0, 60}, {3, 64}, {3, 64}, {3, 64}, {3, 64},
    {0, 64}, {0, 64}, {0, 64}, {0, 64},
};
