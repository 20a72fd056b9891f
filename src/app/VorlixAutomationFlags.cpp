#include "app/VorlixAutomationFlags.h"

std::atomic<bool> AutomationStart{false};
