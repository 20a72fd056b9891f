// A frame class reference: the record by which the frame registry of the
// window library makes an editing or comparison frame. Model code names frames
// and hands the record on, so this unit includes no widget header and the
// object core may use it.
#pragma once

#include <QString>

class TVorlixFrameClassRecord {
public:
  explicit TVorlixFrameClassRecord(const QString& AName) : FName(AName) {}
  TVorlixFrameClassRecord(const TVorlixFrameClassRecord&) = delete;
  TVorlixFrameClassRecord& operator=(const TVorlixFrameClassRecord&) = delete;
  const QString& Name() const { return FName; }

private:
  QString FName;
};

// Nil stands for no frame.
using TVorlixFrameClass = const TVorlixFrameClassRecord*;

// The one record of the frame class named AName ("TVFRM_FieldDef"), made at
// the first request; the same name always gives the same record.
TVorlixFrameClass VorlixFrameClassNamed(const QString& AName);
