// Shared main of the test executables: a Qt application object for the
// parts of Qt that need one, the class numbers as the program registers them
// at start, then GoogleTest.
#include "config/VorlixClassIDs.h"

#include <gmock/gmock.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  RegisterClassIDs();
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
