#include "app/VorlixAutomationFlags.h"

std::atomic<bool> AutomationStart{false};
std::atomic<bool> DataRequestActive{false};
