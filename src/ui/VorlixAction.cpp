#include "ui/VorlixAction.h"

#include "core/VorlixResText.h"

#include <utility>

void TVAction::Start(quint16 ATextID, qint32 AMaximum, bool ACancelAllowed) {
  ++FLevel;
  if (FListener.OnStart) FListener.OnStart(LoadResText(ATextID), AMaximum, ACancelAllowed);
}

void TVAction::SetActionTxtInc(const QString& AText) {
  if (FListener.OnText) FListener.OnText(AText);
}

void TVAction::SetActionResInc(quint16 ATextID) {
  SetActionTxtInc(LoadResText(ATextID));
}

void TVAction::Stop() {
  if (FLevel == 0) return;
  --FLevel;
  if (FListener.OnStop) FListener.OnStop();
}

TVAction::TListener TVAction::SetListener(TListener AListener) {
  return std::exchange(FListener, std::move(AListener));
}

TVAction& VorlixAction() {
  static TVAction action;
  return action;
}
