// Port access of the engine: every read and write goes to the platform's
// port bus, where the device models answer.
#include "engine/core/byte_ops.h"
#include "platform/ports.h"

uint8_t PortInByte(uint16_t port)
{
    return inp(port);
}

void PortOutByte(uint16_t port, uint8_t value)
{
    outp(port, value);
}

uint16_t PortInWord(uint16_t port)
{
    return inpw(port);
}

void PortOutWord(uint16_t port, uint16_t value)
{
    outpw(port, value);
}
