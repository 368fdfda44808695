// The current computer player, published by AI_PLAYER::MakeCurrent.
#include "ai/framework/ai_context.h"

AI_PLAYER* CURRENT_AI_PLAYER = nullptr;
uint8_t CURRENT_AI_NUMBER = 0;
const AI_PERSONALITY* CURRENT_PERSONALITY = nullptr;
AI_MANAGER* CURRENT_AI_MANAGER = nullptr;
