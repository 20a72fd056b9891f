// Readable gtest output for Qt values; included into every test source so
// that all of them print QString the same way.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& AText, std::ostream* AOut) {
  *AOut << '"' << AText.toStdString() << '"';
}

inline void PrintTo(const QStringList& AList, std::ostream* AOut) {
  *AOut << '{';
  for (qsizetype i = 0; i < AList.size(); ++i) {
    if (i) *AOut << ", ";
    PrintTo(AList.at(i), AOut);
  }
  *AOut << '}';
}
