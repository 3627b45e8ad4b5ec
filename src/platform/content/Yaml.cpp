#include "platform/content/Yaml.h"

#include "platform/scene/Log.h"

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

constexpr size_t maxDepth = 100;
constexpr size_t maxAliasedNodes = 200'000;

/// The length of the UTF-8 sequence that starts the text, or 0 when it starts with none.
size_t Utf8Length(std::string_view text)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;

    // The first continuation byte has a narrower range where a longer sequence would be overlong, a surrogate or
    // beyond the last code point.
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

/// The parser takes a NUL for the end of an escape, so a file holding one cannot be read. Other bytes that are not
/// UTF-8 it would pass through to the screen; they are named and read as the replacement character instead, so that a
/// string table with one wrong letter keeps the rest of its texts.
std::string ReadableText(std::string text, const std::string& fileName)
{
    const auto lineAt = [&](size_t at) { return std::ranges::count(std::string_view{text}.substr(0, at), '\n') + 1; };
    std::string readable;
    size_t copied = 0;
    std::optional<std::ptrdiff_t> firstWrongLine;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '\0')
            throw ContentError(fmt::format("{}:{}: a NUL byte", fileName, lineAt(at)));
        if (const size_t length = Utf8Length(std::string_view{text}.substr(at))) {
            at += length;
            continue;
        }
        if (!firstWrongLine)
            firstWrongLine = lineAt(at);
        readable.append(text, copied, at - copied).append("\xEF\xBF\xBD");
        copied = ++at;
    }
    if (!firstWrongLine)
        return text;

    Log::Fault("{}:{}: bytes that are not UTF-8", fileName, *firstWrongLine);
    return readable.append(text, copied);
}

/// Whether the line, counted from 0, is indented with a tab. The parser takes one there for part of the value and
/// names whatever then fails to fit, such as an "illegal map value".
bool IsIndentedWithTab(std::string_view text, int line)
{
    for (int skipped = 0; skipped < line && !text.empty(); ++skipped)
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
    const std::string_view indentation = text.substr(0, std::min(text.find_first_not_of(" \t"), text.size()));
    return indentation.find('\t') != std::string_view::npos;
}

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

    TreeBuilder(const std::string& file, TextPool& pool) : file(file), pool(pool) { root.file = &file; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(mark, Kind::None), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        const DataNode here = Begin(mark, Kind::None);
        const auto found = anchors.find(anchor);
        if (found == anchors.end())
            here.Fail("an alias inside its own anchor");
        aliasedNodes += CountNodes(found->second);
        if (aliasedNodes > maxAliasedNodes)
            here.Fail("the aliases expand to too much");

        DataNode copy = found->second;
        copy.key = here.key;
        Add(std::move(copy), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        DataNode node = Begin(mark, Kind::Scalar);
        node.text = pool.Keep(value);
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
        OpenNode closed = std::move(open.back());
        open.pop_back();
        closed.node.items.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(DataNode node, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }

        OpenNode& holder = open.back();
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

    TreeBuilder builder{pool.Keep(fileName), pool};
    try {
        std::istringstream stream{text};
        YAML::Parser{stream}.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        const bool tab = error.mark.line >= 0 && IsIndentedWithTab(text, error.mark.line);
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1,
                                       tab ? "a tab in the indentation, where YAML takes only spaces" : error.msg));
    }
    return std::move(builder.root);
}
