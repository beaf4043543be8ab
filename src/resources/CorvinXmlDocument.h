// A small XML reader: elements, attributes, text and comments, after a leading "<?xml ...?>" declaration.
// It knows no namespaces, CDATA sections or processing instructions and writes nothing. The file is GBK;
// names, values and texts are UTF-8 in the tree. Any syntax error raises "Invalid file format".
#pragma once

#include "resources/CorvinXmlNode.h"
#include "resources/MemoryStream.h"

#include <string>

class TCorvinXmlDocument {
public:
    // Elements may nest this deep; deeper files are rejected as malformed.
    static constexpr int CMaxDepth = 256;

    void LoadFromFile(const std::string& FileName);
    // Reads from the stream's position; the root node receives the document element.
    void LoadFromStream(TMemoryStream& Stream);

    TCorvinXmlNode& Root() { return FRoot; }
    const TCorvinXmlNode& Root() const { return FRoot; }

private:
    TCorvinXmlNode FRoot;
};
