/*
 * Loads a match's tips file into an XML document and walks it by level, round, placing and hint,
 * falling back when a named element is missing. The tips returned are the children of the reached
 * node's parent, read through their Sec and Msg attributes.
 */
#include "resources/RushTipsXmlConfigMgr.h"

#include "platform/ModulePath.h"
#include "resources/IntegerText.h"

#include <filesystem>
#include <stdexcept>

namespace {

std::string ModuleFolderOrRaise() {
    std::string Folder = ModuleFolder();
    // An empty folder is taken as failure.
    if (Folder.empty()) throw std::runtime_error("GetModuleFileName Failed!");
    return Folder;
}

// The child to walk into for one part of the path, or null to stop.
const TCorvinXmlNode* StepInto(const TCorvinXmlNode& Node, const std::string& Part) {
    // Fallback order: the named child; the only child; the first child when it is Hint1; the last
    // child when the first is Round1, so a round past the last one takes the last round. Any other
    // node with several children stops the walk.
    const TCorvinXmlNode* Child = Node.FindChild(Part);
    if (!Child && Node.ChildCount() == 1) Child = &Node.Child(0);
    if (!Child && Node.ChildCount() > 1 && Node.Child(0).Name() == "Hint1") Child = &Node.Child(0);
    if (!Child && Node.ChildCount() > 1 && Node.Child(0).Name() == "Round1")
        Child = &Node.Child(Node.ChildCount() - 1);
    return Child;
}

} // namespace

TRushTipxXmlConfigMgr::TRushTipxXmlConfigMgr(int MatchNumber)
    : TRushTipxXmlConfigMgr(MatchNumber, ModuleFolderOrRaise()) {}

TRushTipxXmlConfigMgr::TRushTipxXmlConfigMgr(int MatchNumber, const std::string& ModuleFolder) {
    // ModuleFolder is joined directly, so it must end with a separator; match 3 reads
    // "<folder>RushTips/Match3.xml".
    const std::string Path = ModuleFolder + "RushTips/Match" + std::to_string(MatchNumber) + ".xml";
    std::error_code Error;
    // A missing path or a filesystem error leaves the document empty, and GetTips then returns no
    // tips.
    if (std::filesystem::is_regular_file(Path, Error)) FDocument.LoadFromFile(Path);
}

TRushTipsRecAry TRushTipxXmlConfigMgr::GetTips(int Level, int Round, int Placing) const {
    TRushTipsRecAry Tips;
    const TCorvinXmlNode& Root = FDocument.Root();
    if (Root.ChildCount() == 0) return Tips;
    const std::string Parts[] = {"LevelID" + std::to_string(Level), "Round" + std::to_string(Round),
                                 "Placing" + std::to_string(Placing), "Hint1"};
    const TCorvinXmlNode* Node = &Root;
    for (const std::string& Part : Parts) {
        const TCorvinXmlNode* Child = StepInto(*Node, Part);
        // The walk stops at the first part it cannot step into and keeps the deepest node reached.
        if (!Child) break;
        Node = Child;
    }
    // Not even a level node was found.
    if (Node == &Root) return Tips;
    // Node lies below Root, so it has a parent. When the walk stops early, e.g. at a Round node,
    // that node and its siblings are read as tips.
    const TCorvinXmlNode& Parent = *Node->Parent();
    for (int I = 0; I < Parent.ChildCount(); ++I) {
        const TCorvinXmlNodeProps& Props = Parent.Child(I).Props();
        // A missing or non-numeric Sec gives 0; Shown starts false.
        Tips.push_back(TRushTipsRec{StrToIntDef(Props.GetProp("Sec"), 0), Props.GetProp("Msg"), false});
    }
    return Tips;
}
