// The generic tree: building from XML, depth-first navigation, searching,
// moving and copying nodes, and filling a tree view.
#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "core/VorlixTree.h"
#include "util/VorlixError.h"

#include "VorlixFakeTreeView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using enum TVorlixNodeAttachMode;
using Opt = TVorlixNodeSearchOption;

// One line per node, depth first: indentation by level, the text, and the
// attribute lines in braces.
QStringList Outline(const TVClass_VorlixTree& ATree) {
  QStringList lines;
  for (auto* node = ATree.RootNode(); node; node = node->GetNext()) {
    QString line = QString(2 * node->Level(), u' ') + node->Text();
    if (node->Attributes() && !node->Attributes()->isEmpty())
      line += u'{' + node->Attributes()->join(u';') + u'}';
    lines.append(line);
  }
  return lines;
}

// Every node's sort id is its position + 1.
bool SortIDsMatchPositions(const TVClass_VorlixTreeNodes* ANodes) {
  for (qint32 i = 0; i < ANodes->Count(); ++i) {
    auto* node = ANodes->Node(i);
    if (node->SortID != i + 1 || !SortIDsMatchPositions(node->Items())) return false;
  }
  return true;
}

std::unique_ptr<TVClass_VorlixTree> TreeFromXML(const char* AXML) {
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  TVorlixStream stream{QByteArray(AXML)};
  tree->LoadXMLStream(stream);
  return tree;
}

// r1(a(a1, a2(x, y, z)), b), r2(c)
class VorlixTreeFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
    R1 = Tree->AddNameNode(nullptr, QStringLiteral("r1"), 1, nullptr);
    A = Tree->AddNameNode(R1, QStringLiteral("a"), 2, nullptr);
    A1 = Tree->AddNameNode(A, QStringLiteral("a1"), 3, nullptr);
    A2 = Tree->AddNameNode(A, QStringLiteral("a2"), 3, nullptr);
    for (const char* name : {"x", "y", "z"})
      Tree->AddNameNode(A2, QLatin1String(name), 4, nullptr);
    B = Tree->AddNameNode(R1, QStringLiteral("b"), 2, nullptr);
    R2 = Tree->AddNameNode(nullptr, QStringLiteral("r2"), 1, nullptr);
    C = Tree->AddNameNode(R2, QStringLiteral("c"), 2, nullptr);
  }

public:
  std::unique_ptr<TVClass_VorlixTree> Tree;
  TVClass_VorlixTreeNode *R1 = nullptr, *A = nullptr, *A1 = nullptr, *A2 = nullptr, *B = nullptr,
                         *R2 = nullptr, *C = nullptr;
};

TEST(VorlixTree, XMLDocumentBecomesNamedNodesWithAttributeLines) {
  auto tree = TreeFromXML("<a x='1'><b>t</b><c/></a>");
  EXPECT_EQ(Outline(*tree), QStringList({"a{x=1}", "  b{Text=t}", "  c"}));
  EXPECT_EQ(tree->RootNode()->GetLastChild()->Attributes(), nullptr);

  const struct {
    const char* XML;
    QStringList Expected;
  } cases[] = {
      {"<r>abc</r>", {"r{Text=abc}"}},
      // Mixed content is no text-only element; attributes keep document order.
      {"<r q='2' p='1'>a<s/>b</r>", {"r{q=2;p=1}", "  s"}},
      // Comments, processing instructions and the text around them add nothing.
      {"<?xml version='1.0'?><!--c--><r><?pi x?><s>1</s><!--d--></r>", {"r", "  s{Text=1}"}},
      {"<r><![CDATA[<raw>]]></r>", {"r{Text=<raw>}"}},
      {"<p:r xmlns:p='urn:x' p:a='v'/>", {"p:r{xmlns:p=urn:x;p:a=v}"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Outline(*TreeFromXML(c.XML)), c.Expected) << c.XML;

  // Loading again replaces the nodes.
  TVorlixStream stream{QByteArray("<z/>")};
  tree->LoadXMLStream(stream);
  EXPECT_EQ(Outline(*tree), QStringList({"z"}));
  EXPECT_EQ(stream.Position(), stream.Size());
}

TEST(VorlixTree, UnreadableFilesNameTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString broken = dir.filePath(QStringLiteral("broken.xml"));
  const QString entities = dir.filePath(QStringLiteral("entities.xml"));
  const QString good = dir.filePath(QStringLiteral("good.xml"));
  for (const auto& [name, text] :
       {std::pair{broken, QByteArray("<a><b></a>")},
        std::pair{entities, QByteArray("<!DOCTYPE a [<!ENTITY e 'boom'>]><a>&e;</a>")},
        std::pair{good, QByteArray("<a><b/></a>")}}) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  tree->LoadXMLFile(good);
  EXPECT_EQ(Outline(*tree), QStringList({"a", "  b"}));
  for (const QString& name : {broken, entities, dir.filePath(QStringLiteral("missing.xml"))}) {
    try {
      tree->LoadXMLFile(name);
      ADD_FAILURE() << "no error for " << name.toStdString();
    } catch (const EVorlixError& e) {
      EXPECT_GE(e.Errors().size(), 2) << name.toStdString();
      EXPECT_EQ(e.Errors().last(), QStringLiteral("Unable to open file %1.").arg(name));
      EXPECT_EQ(e.ErrorCategorie(), TVorlixErrorCategorie::EC_IOError);
    }
  }
  EXPECT_EQ(LoadResText(1632), QStringLiteral("Unable to open file %s."));
}

TEST_F(VorlixTreeFixture, DepthFirstNavigationCoversTheWholeTree) {
  EXPECT_EQ(Outline(*Tree), QStringList({"r1", "  a", "    a1", "    a2", "      x", "      y",
                                         "      z", "  b", "r2", "  c"}));
  // From a last child GetNext climbs to the next top-level node.
  EXPECT_EQ(B->GetNext(), R2);
  EXPECT_EQ(C->GetNext(), nullptr);
  EXPECT_EQ(R2->GetPrev(), B);
  EXPECT_EQ(B->GetPrev(), A2->GetLastChild());
  EXPECT_EQ(R1->GetPrev(), nullptr);

  // GetIndex counts the nodes before; GetIndexNode goes back.
  qint32 expected = 0;
  for (auto* node = Tree->RootNode(); node; node = node->GetNext(), ++expected) {
    EXPECT_EQ(node->GetIndex(), expected) << node->Text().toStdString();
    EXPECT_EQ(Tree->Items()->GetIndexNode(expected), node);
  }
  EXPECT_EQ(Tree->Items()->GetIndexNode(expected), nullptr);
  EXPECT_EQ(Tree->Items()->GetIndexNode(-1), nullptr);

  EXPECT_EQ(A->ParentNode(), R1);
  EXPECT_EQ(R1->ParentNode(), nullptr);
  EXPECT_EQ(A2->GetPrevSibling(), A1);
  EXPECT_EQ(A1->GetPrevSibling(), nullptr);
  EXPECT_EQ(A->GetNextChild(A1), A2);
  EXPECT_EQ(A->GetNextChild(nullptr), nullptr);
  EXPECT_EQ(A2->GetFirstChild()->Text(), QStringLiteral("x"));
  EXPECT_EQ(A2->GetFirstChild()->Level(), 3);

  // a has two children, one of them with three: 5 below it, 2 levels deep.
  EXPECT_EQ(A->TotalChildCount(), 5);
  EXPECT_EQ(A->ChildLevels(), 2);
  EXPECT_EQ(A1->ChildLevels(), 0);
  EXPECT_FALSE(A1->HasChildren());
  EXPECT_TRUE(A2->GetLastChild()->HasAsParent(R1));
  EXPECT_FALSE(R1->HasAsParent(R1));
  EXPECT_FALSE(C->HasAsParent(R1));
}

TEST_F(VorlixTreeFixture, EnumerationsVisitLeavesAndSubTrees) {
  QStringList leaves;
  for (TVClass_VorlixTreeNode* node : Tree->LeafNodes())
    leaves.append(node->Text());
  EXPECT_EQ(leaves, QStringList({"a1", "x", "y", "z", "b", "c"}));

  QStringList below;
  for (TVClass_VorlixTreeNode* node : A->SubTreeNodes())
    below.append(node->Text());
  EXPECT_EQ(below, QStringList({"a1", "a2", "x", "y", "z"})) << "b follows a but is no descendant";

  // Driven by hand as an enumerator.
  TLeafNodeEnumerator enumerator = Tree->LeafNodes().GetEnumerator();
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), A1);
  TSubTreeNodeEnumerator none = C->SubTreeNodes().GetEnumerator();
  EXPECT_FALSE(none.MoveNext());
  auto empty = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  EXPECT_FALSE(empty->LeafNodes().GetEnumerator().MoveNext());
  EXPECT_EQ(empty->RootNode(), nullptr);
}

TEST_F(VorlixTreeFixture, FindNodeComparesNamesIgnoringCase) {
  const TVorlixNodeSearchOptions byName = Opt::vnc_NodeName;
  // The start node itself comes first.
  EXPECT_EQ(Tree->FindNode(R1, byName, QStringLiteral("R1")), R1);
  EXPECT_EQ(Tree->FindNode(R1, byName, QStringLiteral("Y")), A2->GetFirstChild()->GetNextSibling());
  EXPECT_EQ(Tree->FindNode(R1, byName, QStringLiteral("c")), nullptr) << "c is in another sub-tree";
  EXPECT_EQ(Tree->FindNode(R1, byName | Opt::vns_SearchInChilds, QStringLiteral("b")), B);
  EXPECT_EQ(Tree->FindNode(R1, byName | Opt::vns_SearchInChilds, QStringLiteral("a1")), nullptr);
  EXPECT_EQ(Tree->FindNode(R1, byName | Opt::vns_SearchInChilds, QStringLiteral("r1")), nullptr);
  EXPECT_EQ(Tree->FindNode(R1, Opt::vnc_Attribute, QStringLiteral("r1")), nullptr);
  EXPECT_EQ(Tree->FindNode(nullptr, byName, QStringLiteral("r1")), nullptr);

  EXPECT_EQ(Tree->CheckFindNode(R2, byName, QStringLiteral("C")), C);
  try {
    Tree->CheckFindNode(R2, byName, QStringLiteral("q"));
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Node \"q\" not found."));
  }
}

TEST_F(VorlixTreeFixture, MoveToKeepsSortIDsInStep) {
  const struct {
    const char* Name;
    TVClass_VorlixTreeNode* VorlixTreeFixture::*Node;
    TVClass_VorlixTreeNode* VorlixTreeFixture::*Destination; // nullptr: none
    TVorlixNodeAttachMode Mode;
    QStringList Expected;
  } cases[] = {
      {"forward insert ends after the destination",
       &VorlixTreeFixture::A,
       &VorlixTreeFixture::B,
       vnam_Insert,
       {"r1", "  b", "  a", "    a1", "    a2", "      x", "      y", "      z", "r2", "  c"}},
      {"first sibling",
       &VorlixTreeFixture::B,
       &VorlixTreeFixture::A,
       vnam_AddFirst,
       {"r1", "  b", "  a", "    a1", "    a2", "      x", "      y", "      z", "r2", "  c"}},
      {"last child elsewhere",
       &VorlixTreeFixture::A1,
       &VorlixTreeFixture::C,
       vnam_AddChild,
       {"r1", "  a", "    a2", "      x", "      y", "      z", "  b", "r2", "  c", "    a1"}},
      {"first child",
       &VorlixTreeFixture::C,
       &VorlixTreeFixture::A2,
       vnam_AddChildFirst,
       {"r1", "  a", "    a1", "    a2", "      c", "      x", "      y", "      z", "  b", "r2"}},
      {"insert before a node of another collection",
       &VorlixTreeFixture::C,
       &VorlixTreeFixture::A2,
       vnam_Insert,
       {"r1", "  a", "    a1", "    c", "    a2", "      x", "      y", "      z", "  b", "r2"}},
      {"without destination a child mode adds at the top",
       &VorlixTreeFixture::B,
       nullptr,
       vnam_AddChildFirst,
       {"b", "r1", "  a", "    a1", "    a2", "      x", "      y", "      z", "r2", "  c"}},
      {"without destination at the end",
       &VorlixTreeFixture::R1,
       nullptr,
       vnam_AddChild,
       {"r2", "  c", "r1", "  a", "    a1", "    a2", "      x", "      y", "      z", "  b"}},
      {"below itself: nothing",
       &VorlixTreeFixture::A,
       &VorlixTreeFixture::A2,
       vnam_AddChildFirst,
       {"r1", "  a", "    a1", "    a2", "      x", "      y", "      z", "  b", "r2", "  c"}},
      {"into itself: nothing",
       &VorlixTreeFixture::A,
       &VorlixTreeFixture::A,
       vnam_AddChild,
       {"r1", "  a", "    a1", "    a2", "      x", "      y", "      z", "  b", "r2", "  c"}},
  };
  for (const auto& c : cases) {
    SetUp();
    TVClass_VorlixTreeNode* destination = c.Destination ? this->*c.Destination : nullptr;
    (this->*c.Node)->MoveTo(destination, c.Mode);
    EXPECT_EQ(Outline(*Tree), c.Expected) << c.Name;
    EXPECT_TRUE(SortIDsMatchPositions(Tree->Items())) << c.Name;
    EXPECT_EQ((this->*c.Node)->ParentVorlix->Is<TVClass_VorlixTreeNodes>(), true) << c.Name;
  }

  // A node added with a mode lands where the mode says.
  SetUp();
  TVClass_VorlixTreeNode* added = Tree->Items()->AddNodeMode(A1, QStringLiteral("n"), vnam_Insert);
  EXPECT_EQ(added->ParentNode(), A);
  EXPECT_EQ(added->GetNextSibling(), A1);

  // Deleting frees the sub-tree and renumbers the siblings.
  A->Delete();
  EXPECT_EQ(Outline(*Tree), QStringList({"r1", "  b", "r2", "  c"}));
  EXPECT_EQ(B->SortID, 1);
}

TEST(VorlixTree, NodesForCodeAndTheirCopies) {
  auto tree = TV_Vorlix::CreateRoot<TVClass_VorlixTree>();
  int marker = 0;
  auto extra = TV_Vorlix::CreateRoot<TVClass_VorlixTreeNode>();
  extra->SetText(QStringLiteral("extra"));
  TVClass_VorlixTreeNode* depth = tree->AddNameDescriptorNodeExt(
      nullptr, QStringLiteral("Depth"), QStringLiteral("m"), 7, &marker, extra.get());
  EXPECT_EQ(depth->Text(), QStringLiteral("Depth   [m]"));
  EXPECT_EQ(depth->UserClassName(), QStringLiteral("Depth   [m]"));
  EXPECT_EQ(depth->ClassImageIndex(), 7);
  EXPECT_EQ(depth->Data(), &marker);
  ASSERT_NE(depth->ExtData(), nullptr);
  EXPECT_NE(depth->ExtData(), extra.get());
  EXPECT_EQ(depth->ExtData()->ParentVorlix, nullptr);
  EXPECT_EQ(static_cast<TVClass_VorlixTreeNode*>(depth->ExtData())->Text(),
            QStringLiteral("extra"));
  TVClass_VorlixTreeNode* child =
      tree->AddNameDescriptorNode(depth, QStringLiteral("Name"), QString(), 1, nullptr);
  EXPECT_EQ(child->Text(), QStringLiteral("Name"));
  child->AttributesNeeded().append(QStringLiteral("k=v"));
  EXPECT_EQ(
      tree->AddNameDescriptorNode(nullptr, quint16(1632), QStringLiteral("d"), 0, nullptr)->Text(),
      QStringLiteral("Unable to open file %s.   [d]"));

  // A copy takes text, children and attribute lines; run-time values stay behind.
  std::unique_ptr<TV_Vorlix> copy = tree->CreateRootClassCopy();
  auto* copiedTree = static_cast<TVClass_VorlixTree*>(copy.get());
  EXPECT_EQ(Outline(*copiedTree), Outline(*tree));
  TVClass_VorlixTreeNode* copiedDepth = copiedTree->RootNode();
  EXPECT_EQ(copiedDepth->Data(), nullptr);
  EXPECT_EQ(copiedDepth->ExtData(), nullptr);
  EXPECT_EQ(copiedDepth->ClassImageIndex(), -1);
  EXPECT_EQ(*copiedDepth->GetFirstChild()->Attributes(), QStringList({"k=v"}));
  // Copying onto a node appends the source's lines to its own.
  copiedDepth->GetFirstChild()->AssignClass(child);
  EXPECT_EQ(*copiedDepth->GetFirstChild()->Attributes(), QStringList({"k=v", "k=v"}));

  // A collection outside any tree has nowhere to put a top-level node.
  auto loose = TV_Vorlix::CreateRoot<TVClass_VorlixTreeNodes>();
  EXPECT_EQ(loose->AddChild(nullptr, QStringLiteral("n")), nullptr);
  EXPECT_EQ(loose->Count(), 0);
}

TEST(VorlixTree, ItemsToTreeViewShowsEveryNodeWithItsData) {
  auto tree = TreeFromXML("<a x='1'><b>t</b><c><d/></c></a>");
  int marker = 0;
  tree->RootNode()->GetLastChild()->SetData(&marker);
  TFakeTreeView view;
  (void)view.Add(nullptr, nullptr, nullptr, QStringLiteral("old"), QString(), -1, -1, false);
  tree->ItemsToTreeView(&view, true);
  EXPECT_EQ(view.Outline(), QStringList({"a", "  b", "  c", "    d"}));
  EXPECT_EQ(view.UpdateDepth, 0);
  EXPECT_EQ(view.Clears, 1);
  EXPECT_EQ(tree->ItemsTreeViewHandler(), &view);
  TVClass_VorlixTreeNode* c = tree->RootNode()->GetLastChild();
  EXPECT_TRUE(c->TreeViewUI_HasConnection());
  EXPECT_EQ(TFakeTreeView::NodeOf(c->TreeViewUI_TreeNode())->Data, c);

  // Filled again with the nodes' own data.
  tree->ItemsToTreeView(&view, false);
  EXPECT_EQ(view.Outline(), QStringList({"a", "  b", "  c", "    d"}));
  EXPECT_EQ(static_cast<void*>(TFakeTreeView::NodeOf(c->TreeViewUI_TreeNode())->Data), &marker);
  EXPECT_EQ(TFakeTreeView::NodeOf(tree->RootNode()->TreeViewUI_TreeNode())->Data, nullptr);
}

} // namespace
