// A frame class reference: the class record by which the frame registry makes
// an editing or comparison frame. Model code only hands it on, so this header
// includes no widget header and the object core may include it.
#pragma once

// Defined with the frames in vorlix_gui; model code never looks inside.
class TVorlixFrameClassRecord;
// Nil stands for no frame.
using TVorlixFrameClass = const TVorlixFrameClassRecord*;
