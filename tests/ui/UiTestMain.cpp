// Main of the window tests: a widget application on the offscreen platform
// unless the caller chose another, then GoogleTest.
#include "config/VorlixClassIDs.h"

#include <gmock/gmock.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterClassIDs();
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
