// Entry of the window library; the user-interface framework grows here.
#pragma once

#include <QString>

// Version of the window library, the same as the program's.
QString VorlixGuiVersion();
