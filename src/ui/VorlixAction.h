// The one action and progress object of the program: long operations start a
// level with a text id and a maximum, advance it with texts and stop it.
// Levels nest. The window library shows them; headless runs show nothing.
#pragma once

#include <functional>
#include <QString>

class TVAction {
public:
  // What a progress window is told; empty entries are not called.
  struct TListener {
    std::function<void(const QString& AText, qint32 AMaximum, bool ACancelAllowed)> OnStart;
    std::function<void(const QString& AText)> OnText;
    std::function<void()> OnStop;
  };

  // Opens a level with the string-table text ATextID.
  void Start(quint16 ATextID, qint32 AMaximum, bool ACancelAllowed);
  // Shows AText and advances the progress by one.
  void SetActionTxtInc(const QString& AText);
  void SetActionResInc(quint16 ATextID);
  // Closes one level; a stop without a level does nothing.
  void Stop();
  qint32 Level() const { return FLevel; }

  // Replaces the listener; returns the previous one.
  TListener SetListener(TListener AListener);

private:
  TListener FListener;
  qint32 FLevel = 0;
};

// The program's one action object.
TVAction& VorlixAction();

// Stops the level it started also when an exception passes.
class TVActionScope {
public:
  TVActionScope(quint16 ATextID, qint32 AMaximum, bool ACancelAllowed) {
    VorlixAction().Start(ATextID, AMaximum, ACancelAllowed);
  }
  ~TVActionScope() { VorlixAction().Stop(); }
  TVActionScope(const TVActionScope&) = delete;
  TVActionScope& operator=(const TVActionScope&) = delete;
};
