#include "ui/VorlixGui.h"

#include <QCoreApplication>

QString VorlixGuiVersion() { return QCoreApplication::applicationVersion(); }
