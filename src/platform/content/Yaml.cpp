/*
 * Reads the first YAML document of a stream into a tree of DataNode values. ParseYaml checks the
 * bytes, then lets the parser drive TreeBuilder, whose events open and close containers on a
 * stack. A finished node goes through Add, which gives it to the container on top of the stack or,
 * when none is open, makes it the root. The nodes point at the file name held in the caller's
 * TextPool, so the pool must outlive the tree.
 */
#include "platform/content/Yaml.h"

#include "platform/scene/Log.h"
#include "platform/scene/PlainText.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace {

// A hundred containers may be open at once; opening one more fails.
constexpr size_t maxDepth = 100;
constexpr size_t maxAliasedNodes = 200'000;

/// The parser takes a NUL for the end of an escape, so a file holding one cannot be read. Other bytes that are not
/// UTF-8 it would pass through to the screen; they are named and read as the replacement character instead, so that a
/// string table with one wrong letter keeps the rest of its texts.
std::string ReadableText(std::string text, const std::string& fileName)
{
    const auto lineAt = [&](size_t at) { return std::ranges::count(std::string_view{text}.substr(0, at), '\n') + 1; };
    if (const size_t nul = text.find('\0'); nul != std::string::npos)
        throw ContentError(fmt::format("{}:{}: a NUL byte", fileName, lineAt(nul)));
    // The length of the good beginning is also the offset of the first wrong byte. When it covers
    // the whole text there is nothing to mend.
    const size_t wrong = PlainTextLength(text);
    if (wrong == text.size())
        return text;

    Log::Fault("{}:{}: bytes that are not UTF-8", fileName, lineAt(wrong));
    return MendText(text);
}

/// Whether the line, counted from 0, is indented with a tab. The parser takes one there for part of the value and
/// names whatever then fails to fit, such as an "illegal map value".
bool IsIndentedWithTab(std::string_view text, int line)
{
    // On a last line without a newline, find gives npos; the min then removes exactly the rest,
    // and the loop ends on the empty text.
    for (int skipped = 0; skipped < line && !text.empty(); ++skipped)
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
    // The run of blanks ends at the newline at the latest, so a tab on a later line does not
    // count.
    const std::string_view indentation = text.substr(0, std::min(text.find_first_not_of(" \t"), text.size()));
    return indentation.find('\t') != std::string_view::npos;
}

// Counts the node itself and all below it: a scalar is 1, a list of three scalars 4.
size_t CountNodes(const DataNode& node)
{
    size_t count = 1;
    for (const DataNode& item : node.items)
        count += CountNodes(item);
    return count;
}

/// Builds the tree straight from the parser's events, which is faster than going through the library's own nodes.
class TreeBuilder final : public YAML::EventHandler {
public:
    DataNode root;

    // The root gets its file here, so that input without any document still gives a node that
    // names its file.
    TreeBuilder(const std::string& file, TextPool& pool) : file(file), pool(pool) { root.file = &file; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(mark, Kind::None), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        const DataNode here = Begin(mark, Kind::None);
        // An anchor is registered only when its node is complete, so an alias within that node
        // does not find it.
        const auto found = anchors.find(anchor);
        if (found == anchors.end())
            here.Fail("an alias inside its own anchor");
        // Counted over the whole document and before copying, since nested aliases multiply. A
        // list of ten scalars is 11 nodes; ten aliases to it add 110, and ten aliases to the list
        // of those add 1110 more.
        aliasedNodes += CountNodes(found->second);
        if (aliasedNodes > maxAliasedNodes)
            here.Fail("the aliases expand to too much");

        // The copy keeps the line where the value was written, but takes the key of the place
        // where it is used.
        DataNode copy = found->second;
        copy.key = here.key;
        Add(std::move(copy), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        DataNode node = Begin(mark, Kind::Scalar);
        node.text = pool.Keep(value);
        // The parser gives the tag "!" to scalars that are not plain, which tells a quoted "12"
        // from a bare 12.
        node.quoted = tag == "!";
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        Open(Begin(mark, Kind::List), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        Open(Begin(mark, Kind::Map), anchor);
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    using Kind = DataNode::Kind;

    // A container whose end has not come yet. The anchor waits here until the node is complete;
    // the pending key is one whose value comes next, and lists have none.
    struct OpenNode {
        DataNode node;
        YAML::anchor_t anchor;
        std::optional<DataNode> pendingKey;
    };

    DataNode Begin(const YAML::Mark& mark, Kind kind) const
    {
        DataNode node;
        node.file = &file;
        node.line = mark.line + 1;
        node.kind = kind;
        if (open.empty())
            return node;

        const OpenNode& holder = open.back();
        // An item of a list takes over the key of the list, so that it still carries the name of
        // its field.
        node.key = holder.pendingKey ? holder.pendingKey->text : holder.node.key;
        if (holder.pendingKey)
            node.line = holder.pendingKey->line;
        return node;
    }

    void Open(DataNode node, YAML::anchor_t anchor)
    {
        if (open.size() == maxDepth)
            node.Fail("nested too deeply");
        open.push_back({std::move(node), anchor, {}});
    }

    void Close()
    {
        // It must leave the stack first, so that Add finds the parent on top and not the node
        // itself.
        OpenNode closed = std::move(open.back());
        open.pop_back();
        closed.node.items.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(DataNode node, YAML::anchor_t anchor)
    {
        // Registered before the node is moved away below.
        if (anchor != YAML::NullAnchor)
            anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }

        OpenNode& holder = open.back();
        // In a map, keys and values arrive in turn. For "a: 1" the "a" finds no pending key and
        // becomes it; the 1 is then stored, and the reset makes room for the next key.
        if (holder.node.IsList() || holder.pendingKey) {
            holder.node.items.push_back(std::move(node));
            holder.pendingKey.reset();
        } else if (holder.node.Find(node.Scalar())) {
            node.Fail(fmt::format("'{}' is given twice", node.text));
        } else {
            holder.pendingKey = std::move(node);
        }
    }

    const std::string& file;
    TextPool& pool;
    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, DataNode> anchors;
    size_t aliasedNodes = 0;
};

} // namespace

DataNode ParseYaml(std::istream& input, const std::string& fileName, TextPool& pool)
{
    const std::string text = ReadableText({std::istreambuf_iterator<char>{input}, {}}, fileName);

    // Uses the pooled name, because the nodes keep its address after the caller's string may be
    // gone.
    TreeBuilder builder{pool.Keep(fileName), pool};
    try {
        std::istringstream stream{text};
        YAML::Parser{stream}.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // An error without a place has line -1, which must not reach the search for tabs.
        const bool tab = error.mark.line >= 0 && IsIndentedWithTab(text, error.mark.line);
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1,
                                       tab ? "a tab in the indentation, where YAML takes only spaces" : error.msg));
    }
    // A member is not moved on return by itself; without the move the whole tree would be copied.
    return std::move(builder.root);
}
