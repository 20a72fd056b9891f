// The user-interface callback table: the questions model code asks the user.
// The window library fills in the entries; headless runs and tests leave them
// empty, and an empty entry gives the silent default its caller documents.
#pragma once

#include <functional>
#include <QString>
#include <QStringList>

class TV_Vorlix;

// The texts of a comparison of two collections offered for taking over items.
struct TVorlixCompareClassesTexts {
  QString Caption;
  QString Heading;
  QString Explanation;
  QString LeftCaption;
  QString RightCaption;
  qint32 HelpTopic = 0;
};

class TVorlixUIHandler {
public:
  // Database login: connection name, user name and password (both in and
  // out), whether the user name may be edited. True when the user confirmed.
  using TOnDatabaseLogin = std::function<bool(const QString& ADatabaseName, QString& AUserName,
                                              QString& APassword, bool AUserNameEditable)>;
  TOnDatabaseLogin UIOnDatabaseLogin;
  // A file to save to or open, with a filter text "Caption|*.EXT"; false when
  // the user cancelled.
  using TOnGetFileName = std::function<bool(const QString& AFilter, QString& AFileName)>;
  TOnGetFileName UIOnGetSaveFileName;
  TOnGetFileName UIOnGetOpenFileName;
  // Shows the existing (left) and the offered (right) items; true when the
  // user applied changes to the left collection.
  using TOnCompareClasses = std::function<bool(TV_Vorlix* ALeft, TV_Vorlix* ARight,
                                               const TVorlixCompareClassesTexts& ATexts)>;
  TOnCompareClasses UIOnCompareClasses;
  // The description type for a duplicated borehole, offered as lines
  // "full name [macro]"; true with the chosen macro, false when cancelled.
  using TUIOnDuplicateUGL_Borhole = std::function<bool(const QString& ASourceDescriptionName,
                                                       const QStringList& APossibleDescriptionTypes,
                                                       QString& ADestinationDescriptionTypeMacro)>;
  TUIOnDuplicateUGL_Borhole UIOnDuplicateUGL_Borhole;
  // Offers to install a missing object type (descriptor, display name); true when it was installed.
  using TOnInstallObjectType =
      std::function<bool(const QString& ADescriptor, const QString& ADisplayName)>;
  TOnInstallObjectType UIOnInstallObjectType;
  // A database to use instead of AOldName, which is not configured; true with
  // ANewName when the user chose one.
  using TOnChooseGraphicLinkDatabase =
      std::function<bool(const QString& AOldName, QString& ANewName)>;
  TOnChooseGraphicLinkDatabase UIOnChooseGraphicLinkDatabase;
  // The short data model of a data type does not fit the database (AText
  // says why); true when the user takes the long data model instead.
  using TOnAskDatatypeModelChange =
      std::function<bool(const QString& AText, const QString& ADataTypeDescriptor)>;
  TOnAskDatatypeModelChange UIOnAskDatatypeModelChange;
};

// The program's one table.
TVorlixUIHandler& VorlixUIHandler();
