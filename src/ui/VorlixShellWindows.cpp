#include "ui/VorlixShellWindows.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& MainFormSlot() {
  static QPointer<QWidget> mainForm;
  return mainForm;
}

bool IsShownModally(const QWidget* AWidget) {
  return AWidget->isWindow() && AWidget->isVisible() && AWidget->isModal();
}

} // namespace

void SetVorlixMainForm(QWidget* AForm) {
  MainFormSlot() = AForm;
}

QWidget* VorlixMainForm() {
  return MainFormSlot().data();
}

QWidget* GetModalForm() {
  QWidget* mainForm = VorlixMainForm();
  QWidget* top = QApplication::activeModalWidget();
  if (top != nullptr && top != mainForm) return top;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget != mainForm && IsShownModally(widget)) return widget;
  return nullptr;
}

QWidget* GetActiveSubForm() {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr && active != VorlixMainForm() ? active : nullptr;
}

QWidget* GetModalOrMainForm() {
  QWidget* modal = GetModalForm();
  return modal != nullptr ? modal : VorlixMainForm();
}

void SetMenuItemCaption(QAction* AItem, const QString& AText) {
  if (AItem == nullptr || AText.isEmpty()) return;
  const qsizetype marker = AText.indexOf(QStringLiteral("|s"));
  if (marker < 0) {
    AItem->setText(AText);
    AItem->setShortcut(QKeySequence());
    return;
  }
  AItem->setText(TrimBlanksRight(AText.left(marker)));
  // Shortcut names are stored in their portable form ("Ctrl+S"); a translated
  // table may use the names of the user's language.
  const QString name = AText.mid(marker + 2).trimmed();
  QKeySequence shortcut = QKeySequence::fromString(name, QKeySequence::PortableText);
  if (shortcut.isEmpty() || shortcut[0].key() == Qt::Key_unknown)
    shortcut = QKeySequence::fromString(name, QKeySequence::NativeText);
  AItem->setShortcut(shortcut);
}

void SetMenuItemCaptionRes(QAction* AItem, quint16 AIdent) {
  SetMenuItemCaption(AItem, LoadResText(AIdent));
}
