/*
 * Reads a texture's picture through the content cache, keyed by the node's text, while a node of
 * none leaves the texture empty.
 */
#include "platform/render/PostContext.h"

#include "platform/content/Content.h"

void PostTexture::ReadData(const DataNode& node, DataReader&)
{
    bitmap = node.IsNone() ? nullptr : Content::Cached<Bitmap>(node.Scalar(), [&] {
        auto loaded = std::make_shared<Bitmap>(Bitmap::Load(Content::Locate(node, node.text, ".svg")));
        if (loaded->pixels.empty())
            node.Fail("the picture cannot be read");
        return loaded;
    });
}
