/*
 * Manages a node's owned children. AddChild sets the parent link and takes ownership, FindChild
 * returns the first match in insertion order, and Clear frees the subtree.
 */
#include "resources/CorvinXmlNode.h"

TCorvinXmlNode* TCorvinXmlNode::FindChild(std::string_view Name) const {
    for (const auto& Child : FChildren)
        if (SameXmlName(Child->Name(), Name)) return Child.get();
    return nullptr;
}

TCorvinXmlNode& TCorvinXmlNode::AddChild(std::unique_ptr<TCorvinXmlNode> Child) {
    Child->FParent = this;
    FChildren.push_back(std::move(Child));
    return *FChildren.back();
}

void TCorvinXmlNode::Clear() {
    FChildren.clear();
    FName.clear();
    FNodeText.clear();
    FProps.Clear();
}
