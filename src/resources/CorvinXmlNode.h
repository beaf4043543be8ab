// One element of an XML document: its name, attributes, the text after its opening tag and the children
// it owns.
#pragma once

#include "resources/CorvinXmlNodeProps.h"

#include <memory>
#include <string>
#include <vector>

class TCorvinXmlNode {
public:
    TCorvinXmlNode() = default;
    TCorvinXmlNode(const TCorvinXmlNode&) = delete;
    TCorvinXmlNode& operator=(const TCorvinXmlNode&) = delete;

    TCorvinXmlNode* Parent() const { return FParent; }
    int ChildCount() const { return static_cast<int>(FChildren.size()); }
    TCorvinXmlNode& Child(int Index) const { return *FChildren.at(Index); }
    // The first child of that name (case ignored), or null.
    TCorvinXmlNode* FindChild(std::string_view Name) const;
    // Takes the node as the last child.
    TCorvinXmlNode& AddChild(std::unique_ptr<TCorvinXmlNode> Child);

    const std::string& Name() const { return FName; }
    void SetName(std::string Name) { FName = std::move(Name); }
    // The trimmed, entity-decoded text between the opening tag and the next tag.
    const std::string& NodeText() const { return FNodeText; }
    void SetNodeText(std::string Text) { FNodeText = std::move(Text); }
    TCorvinXmlNodeProps& Props() { return FProps; }
    const TCorvinXmlNodeProps& Props() const { return FProps; }

    // Frees the children and empties the name, the attributes and the text.
    void Clear();

private:
    TCorvinXmlNode* FParent = nullptr;
    std::vector<std::unique_ptr<TCorvinXmlNode>> FChildren;
    std::string FName;
    std::string FNodeText;
    TCorvinXmlNodeProps FProps;
};
