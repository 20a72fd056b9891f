// The window and menu routines of the shell unit: the main form, the modal or
// active form around the user, and menu captions with shortcuts.
#pragma once

#include <QString>

class QAction;
class QWidget;

// The main window registers itself here when it is created and clears the
// entry when it goes; until then there is no main form.
void SetVorlixMainForm(QWidget* AForm);
QWidget* VorlixMainForm();

// A visible top-level window, other than the main form, shown modally; the
// topmost one when there are several. None when there is none.
QWidget* GetModalForm();
// The active top-level window when it is not the main form; none otherwise.
QWidget* GetActiveSubForm();
// GetModalForm, or the main form when there is none.
QWidget* GetModalOrMainForm();

// Sets a menu item's caption and shortcut from a text "Caption|sShortcut"
// (such as "&Save  |sCtrl+S"): blanks before "|s" are dropped and the part
// after it names the shortcut. A text without "|s" sets the caption and
// clears the shortcut; an empty text changes nothing.
void SetMenuItemCaption(QAction* AItem, const QString& AText);
// SetMenuItemCaption with the text of a text id.
void SetMenuItemCaptionRes(QAction* AItem, quint16 AIdent);
