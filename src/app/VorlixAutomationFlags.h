// Process-wide flags of how the program was started and what it serves.
#pragma once

#include <atomic>

// Set during the main window's creation when an automation client started
// the program; the configuration then takes its folder from the settings.
extern std::atomic<bool> AutomationStart;

// Set while a data request of an outside client is served: nobody is there
// to answer a question.
extern std::atomic<bool> DataRequestActive;
