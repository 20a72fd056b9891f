#include "ui/VorlixUIHandler.h"

TVorlixUIHandler& VorlixUIHandler() {
  static TVorlixUIHandler handler;
  return handler;
}
