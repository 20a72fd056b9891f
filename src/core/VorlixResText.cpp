#include "core/VorlixResText.h"

#include <QHash>

QString LoadResText(quint16 Ident) {
  // English texts of the ids the object core and the run-time layer raise.
  static const QHash<quint16, QString> Texts = {
      {1627, QStringLiteral("The file version number is higher than %d.%d and was created with a "
                            "newer program version of the Vorlix-System. Please contact your "
                            "software supplier to update your Vorlix-Software or visit our "
                            "website for more information.")},
      {1629, QStringLiteral("Upon checking the file %s an error was found.")},
      {1631, QStringLiteral("The file has an internal error (bad block).")},
      {1633, QStringLiteral("The object type is not %s.")},
      {1686, QStringLiteral("Unable to open file %s.")},
      {2343, QStringLiteral("The project definition '%s' of the type '%s' with the ID: %d could "
                            "not be loaded.")},
      {3208, QStringLiteral("Class %s not found.")},
      {3209, QStringLiteral("A class named %s already exists.")},
      {3692, QStringLiteral("The file %s does not exist.")},
  };
  return Texts.value(Ident);
}
