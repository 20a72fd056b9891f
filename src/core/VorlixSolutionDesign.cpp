#include "core/VorlixSolutionDesign.h"

#include "core/older/TSObject.h"
#include "core/VorlixIDList.h"
#include "core/VorlixStringTables.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SolutionData, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyStream>,   {},      "Data"},
})
// clang-format on

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SolutionResources, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "VorlixCaption"},
  {2,       VType<TV_PropertyString>,   {},      "ShuttleCaption"},
  {3,       VType<TV_PropertyString>,   {},      "CopyRight"},
  {4,       VType<TV_PropertyString>,   {},      "Edition"},
  {5,       VType<TV_PropertyString>,   {},      "Authors"},
  {6,       VType<TV_PropertyString>,   {},      "WebSite"},
  {7,       VType<TV_PropertyString>,   {},      "HelpFile"},
  {8,       VType<TV_PropertyString>,   {},      "SolutionName"},
  {9,       VType<TV_PropertyString>,   {},      "SolutionVersion"},
})
// clang-format on

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SolutionMethods, TV_Vorlix, {
  // ident  type                      default  JSON key
  {1,       VType<TVClass_IDList>,    {},      "HiddenMethods"},
})
// clang-format on

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SolutionDesign, TV_Vorlix, {
  // ident  type                                default  JSON key
  {1,       VType<TVClass_SolutionData>,        {},      "InfoImage"},
  {2,       VType<TVClass_SolutionData>,        {},      "Icon"},
  {3,       VType<TVClass_SolutionResources>,   {},      "Resources"},
  {4,       VType<TVClass_StringResources>,     {},      "StringResources"},
  {5,       VType<TVClass_SolutionMethods>,     {},      "SolutionMethods"},
})
// clang-format on

namespace {

std::unique_ptr<TVClass_SolutionDesign> GActiveSolutionDesign;

const QString SolutionFileName = QStringLiteral("SOLUTION.SYS");

// The icon only matters where the application shows windows; a picture that
// cannot be read is skipped.
void ApplyApplicationIcon(const TVClass_SolutionData* AIcon) {
  if (!AIcon || !AIcon->HasData() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return;
  TVorlixStream* data = AIcon->Data();
  data->SetPosition(0);
  QImage image;
  if (image.loadFromData(data->Data()))
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

} // namespace

TVClass_IDList* TVClass_SolutionMethods::HiddenMethods() const {
  return GetChild<TVClass_IDList>(1);
}

TVClass_StringResources* TVClass_SolutionDesign::StringResources() const {
  return GetChild<TVClass_StringResources>(4);
}

TSTMIdf& TVClass_SolutionDesign::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 0;
  return StmIdf(QStringLiteral("Vorlix-SolutionDesign"));
}

void TVClass_SolutionDesign::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi >= 2) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  // Older designs store 8-bit texts; UTF-16 is the mode again afterwards,
  // also when the load fails.
  struct TBackToUtf16 {
    ~TBackToUtf16() { StreamStringMode = 3; }
  } backToUtf16;
  StreamStringMode = 0;
  inherited::LoadVorlixClassFromStream(S);
}

TVClass_SolutionDesign* ActiveSolutionDesign() {
  return GActiveSolutionDesign.get();
}

void CreateSolutionDesign() {
  FreeSolutionDesign();
  GActiveSolutionDesign = TV_Vorlix::CreateRoot<TVClass_SolutionDesign>();
}

void FreeSolutionDesign() {
  std::unique_ptr<TVClass_SolutionDesign> design = std::move(GActiveSolutionDesign);
  design.reset();
}

TVClass_StringResources* ActiveSolutionStringResources() {
  const TVClass_SolutionDesign* design = ActiveSolutionDesign();
  return design ? design->StringResources() : nullptr;
}

bool IsSalmhovenSolution() {
  const TVClass_SolutionDesign* design = ActiveSolutionDesign();
  return design && design->Resources() &&
         design->Resources()->SolutionName().compare(QStringLiteral("Salmhoven"),
                                                     Qt::CaseInsensitive) == 0;
}

bool IsKavrisSolution() {
  const TVClass_SolutionDesign* design = ActiveSolutionDesign();
  return design && design->Resources() &&
         design->Resources()->Authors().contains(QStringLiteral("Kavris"), Qt::CaseSensitive);
}

bool IsSolutionHiddenMethod(qint32 AVUID) {
  const TVClass_SolutionDesign* design = ActiveSolutionDesign();
  const TVClass_SolutionMethods* methods = design ? design->SolutionMethods() : nullptr;
  const TVClass_IDList* hidden = methods ? methods->HiddenMethods() : nullptr;
  return hidden && hidden->HasID(AVUID);
}

bool Init_SolutionDesign(const QString& ASyslibFolder) {
  try {
    CreateSolutionDesign();
    const QString fileName =
        ExpandFileNameCase(IncludeTrailingPathDelimiter(ASyslibFolder) + SolutionFileName);
    if (!FileExists(fileName)) {
      // An installation without a solution: nothing is active.
      FreeSolutionDesign();
      return false;
    }
    GActiveSolutionDesign->LoadVorlixClassFromFile(fileName, true);
    try {
      ApplyApplicationIcon(GActiveSolutionDesign->Icon());
    } catch (...) {
      // The program runs with its own icon.
    }
    const TVClass_SolutionResources* resources = GActiveSolutionDesign->Resources();
    const QString name = resources ? resources->SolutionName() : QString();
    if (!name.isEmpty()) RegistryRoot += QStringLiteral("Solutions\\") + name + QLatin1Char('\\');
  } catch (...) {
    // A damaged design leaves the program without a solution, silently.
    FreeSolutionDesign();
  }
  return ActiveSolutionDesign() != nullptr;
}

void Done_SolutionDesign() {
  FreeSolutionDesign();
}
