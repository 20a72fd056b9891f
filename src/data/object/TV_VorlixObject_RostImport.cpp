// Import of ROST optical soundings: a header file with the reference area and
// the window boundaries, the reference pulse (.PST), the total fluorescence
// over depth (.AVD) and the waveforms over depth (.FVD) become seven sequences.
#include "data/object/TV_VorlixObject.h"
#include "data/object/TV_VorlixObject_DataSeqUndo.h"

#include "core/VorlixResText.h"
#include "data/records/TV_Table.h"
#include "graphics/logconfig/TV_DataSeqImportFilter.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <array>
#include <cmath>

namespace {

constexpr qint32 AxisField = 3;
constexpr qint32 ValueField = 4;
constexpr qint32 RostDecimals = 5;
constexpr qint32 RostChannels = 4;

QStringList ReadLines(const QString& AFileName) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw EVorlixError::CreateResFmt(1686, {AFileName});
  QStringList lines;
  QTextStream stream(&file);
  QString line;
  while (stream.readLineInto(&line))
    lines << line;
  return lines;
}

// Line ANumber (from 1); a file that ends before it is an error, not a crash.
const QString& LineAt(const QStringList& ALines, qint32 ANumber) {
  if (ANumber < 1 || ANumber > ALines.size())
    throw EConvertError(QStringLiteral("Line %1 is missing.").arg(ANumber));
  return ALines.at(ANumber - 1);
}

double ToDouble(const QString& AText) {
  bool ok = false;
  const double value = AText.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value))
    throw EConvertError(QStringLiteral("'%1' is not a valid number.").arg(AText.trimmed()));
  return value;
}

qint32 ToInt(const QString& AText) {
  bool ok = false;
  const qint32 value = AText.trimmed().toInt(&ok);
  if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer.").arg(AText.trimmed()));
  return value;
}

QString ReplaceExtension(const QString& AFileName, const QString& AExtension) {
  const QFileInfo info(AFileName);
  return info.path() + u'/' + info.completeBaseName() + AExtension;
}

// A value that is no number (a window column that did not read, a zero
// total) is stored as a point without value rather than as "nan" or "inf".
void AppendValue(TVClass_Table* ATable, const QString& ADepth, double AValue, bool AUpdated) {
  TVClass_Record* record = ATable->AppendObjectRecord(AUpdated);
  record->SetValue(AxisField, ADepth);
  if (std::isfinite(AValue)) record->SetValue(ValueField, QString::number(AValue, 'f', RostDecimals));
}

double RecordValue(const TVClass_Table* ATable, qint32 AIndex) {
  if (AIndex >= ATable->GetRecordCount()) throw Exception(LoadResText(2649));
  bool ok = false;
  const double value = ATable->GetRecord(AIndex)->GetValue(ValueField).toDouble(&ok);
  return ok ? value : std::nan("");
}

// The waveform index; 0 below the base line.
double WaveformIndex(const std::array<double, RostChannels>& AChannels, double ATotal,
                     double ABaseLine) {
  if (ABaseLine > ATotal) return 0;
  return (AChannels[2] + AChannels[3] - AChannels[1] - AChannels[0]) / ATotal;
}

QString ChannelName(qint32 AChannel) {
  return LoadResText(static_cast<quint16>(9092 + AChannel));
}

} // namespace

QString TVClass_VorlixObject::DATASEQ_RostWVName(bool APlus, double ABaseLine) {
  return LoadResText(9096) + (APlus ? QStringLiteral("+ (") : QStringLiteral("- (")) +
         QString::number(ABaseLine, 'f', 1) + u')';
}

void TVClass_VorlixObject::DATASEQ_ImportROST(TVClass_DataSeqImportFilter* AFilter) {
  TDataSeqImportUndo undo(this);
  try {
    // Header: read area in line 10, window boundaries in line 15.
    const QStringList header = ReadLines(AFilter->ImportFileName);
    const QString areaLine = LineAt(header, 10);
    const double readArea = ToDouble(areaLine.left(areaLine.indexOf(u',')));
    const QStringList bounds = LineAt(header, 15).split(u',');
    std::array<qint32, 3> b{0, 0, 0};
    for (qsizetype i = 0; i < 3 && i < bounds.size(); ++i)
      b[i] = bounds.at(i).trimmed().isEmpty() ? 0 : ToInt(bounds.at(i));

    // Reference pulse.
    AFilter->ImportFileName = ReplaceExtension(AFilter->ImportFileName, QStringLiteral(".PST"));
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (const QString& rawLine : ReadLines(AFilter->ImportFileName)) {
      const QString line = rawLine.trimmed();
      const qsizetype blank = line.indexOf(u' ');
      const QString valueText = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
      bool ok = false;
      const double value = valueText.toDouble(&ok);
      if (valueText.isEmpty() || !ok || !std::isfinite(value)) continue;
      const qint32 sample = ToInt(line.left(blank));
      if (sample <= b[0]) s1 += value;
      if (sample <= b[1]) s2 += value;
      if (sample <= b[2]) s3 += value;
      s4 += value;
    }
    s2 -= s1;
    s3 -= s1 + s2;
    s4 -= s1 + s2 + s3;
    const double pulse = s1 + s2 + s3 + s4;
    const double area = 2000 * s1 + 2000 * s2 + 2000 * s3 + 2000 * s4;
    if (std::fabs(readArea - area) > 0.1)
      throw EVorlixError::CreateResFmt(2644, {QString::number(area), QString::number(readArea)});

    // Total fluorescence.
    AFilter->ImportFileName = ReplaceExtension(AFilter->ImportFileName, QStringLiteral(".AVD"));
    const QStringList avd = ReadLines(AFilter->ImportFileName);
    TVClass_Table* total = DATASEQ_CreateNew(LoadResText(9097));
    for (qsizetype i = 1; i < avd.size(); ++i) {
      const QString part = avd.at(i).left(20).trimmed();
      if (part.isEmpty()) continue;
      const qsizetype blank = part.indexOf(u' ');
      if (blank < 0) throw EConvertError(QStringLiteral("'%1' is not a valid number.").arg(part));
      AppendValue(total, part.left(blank), ToDouble(part.mid(blank + 1)) / area * 100, false);
    }

    // Waveforms.
    AFilter->ImportFileName = ReplaceExtension(AFilter->ImportFileName, QStringLiteral(".FVD"));
    const QStringList fvd = ReadLines(AFilter->ImportFileName);
    std::array<TVClass_Table*, RostChannels> channels{};
    for (qint32 k = 0; k < RostChannels; ++k)
      channels[k] = DATASEQ_CreateNew(ChannelName(k));
    TVClass_Table* wvPlus = DATASEQ_CreateNew(DATASEQ_RostWVName(true, AFilter->RostBaseLine));
    TVClass_Table* wvMinus = DATASEQ_CreateNew(DATASEQ_RostWVName(false, AFilter->RostBaseLine));
    // Windows over the columns of a waveform line (column 1 is the depth).
    std::array<qint64, RostChannels> first{};
    std::array<qint64, RostChannels> count{};
    first[0] = 2;
    count[0] = b[0] / 2 + 1;
    count[1] = (qint64(b[1]) - b[0]) / 2;
    count[2] = (qint64(b[2]) - b[1]) / 2;
    count[3] = (300 - qint64(b[2])) / 2;
    for (qint32 k = 1; k < RostChannels; ++k)
      first[k] = first[k - 1] + std::max<qint64>(count[k - 1], 0);
    TLineFields columns;
    qint32 wave = 0;
    for (qsizetype i = 1; i < fvd.size(); ++i) {
      if (fvd.at(i).isEmpty()) continue;
      SplitLineFields(fvd.at(i), u'.', columns, false);
      std::array<double, RostChannels> percent{};
      for (qint32 k = 0; k < RostChannels; ++k) {
        double sum = 0;
        for (qint64 c = first[k]; c < first[k] + count[k]; ++c) {
          bool ok = false;
          const double value = c <= MaxLineFields ? columns[c - 1].toDouble(&ok) : 0;
          if (!ok) {
            sum = std::nan("");
            break; // beyond the line's columns every further one is missing too
          }
          sum += value;
        }
        percent[k] = sum / pulse * 100;
        AppendValue(channels[k], columns[0], percent[k], false);
      }
      const double t = RecordValue(total, wave);
      const double wv = WaveformIndex(percent, t, AFilter->RostBaseLine);
      AppendValue(wvPlus, columns[0], wv, false);
      AppendValue(wvMinus, columns[0], wv == 0 ? 0 : -wv, false);
      ++wave;
    }
    DATASEQ_DeleteEmptySndTables();
    TTABS_UpdateSummaryTable(CatT_DataSequence);
    TABLES_CalculateUpdated();
  } catch (...) {
    undo.Restore();
    ReRaiseWithMessageRes(std::current_exception(), 2, 1629, {AFilter->ImportFileName},
                          TVorlixErrorCategorie::EC_IOError);
  }
}

bool TVClass_VorlixObject::DATASEQ_CanChangeRostBasis() const {
  return DATASEQ_IsRegistered(ChannelName(0));
}

void TVClass_VorlixObject::DATASEQ_ChangeRostBasis(double ABaseLine) {
  std::array<const TVClass_Table*, RostChannels> channels{};
  for (qint32 k = 0; k < RostChannels; ++k) {
    channels[k] = DATASEQ_FindTableByName(ChannelName(k));
    if (!channels[k]) throw EVorlixError::CreateResFmt(2648, {ChannelName(k)});
  }
  const TVClass_Table* total = DATASEQ_FindTableByName(LoadResText(9097));
  if (!total) throw EVorlixError::CreateResFmt(2648, {LoadResText(9097)});
  TVClass_Table* wvPlus = DATASEQ_CreateNew(DATASEQ_RostWVName(true, ABaseLine));
  TVClass_Table* wvMinus = DATASEQ_CreateNew(DATASEQ_RostWVName(false, ABaseLine));
  for (qint32 i = 0; i < total->GetRecordCount(); ++i) {
    const double t = RecordValue(total, i);
    std::array<double, RostChannels> values{};
    for (qint32 k = 0; k < RostChannels; ++k)
      values[k] = RecordValue(channels[k], i);
    const double wv = WaveformIndex(values, t, ABaseLine);
    const QString depth = total->GetRecord(i)->GetValue(AxisField);
    AppendValue(wvPlus, depth, wv, true);
    AppendValue(wvMinus, depth, wv == 0 ? 0 : -wv, true);
  }
}
