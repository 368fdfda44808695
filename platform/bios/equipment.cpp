// The BIOS equipment word: kept in the BIOS data area, set up at start-up.
#include "platform/bios/equipment.h"

#include "platform/service_call.h"

uint16_t BiosGetEquipment() { return EnterService().ReadWord(kBiosEquipmentWord); }

void EquipmentService(Registers& regs) { regs.set_ax(BiosGetEquipment()); }
