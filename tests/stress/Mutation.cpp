/*
 * Damages content text at random, one kind of slip at a time. Regular expressions find the pieces
 * of a kind, ReplaceOne swaps one of them, and TryMutation reports whether the text had any.
 * MutateContent draws again until a kind applies, and NewLines picks out the lines that differ
 * afterwards.
 */
#include "stress/Mutation.h"

#include "support/Trials.h"

#include <regex>

namespace {

// Repetition sets the odds: "0" fills three of the twelve places. The last entry is the largest
// signed 32-bit integer.
constexpr std::string_view oddWholes[] = {"0", "0",   "0",      "-1",     "-1",      "-7",
                                          "1", "999", "999999", "999999", "-999999", "2147483647"};
// The exponents reach the edges of a float: 1e-38 is below its smallest normal value, and 3e38
// just under its largest.
constexpr std::string_view oddFractions[] = {"0.000001", "-0.000001", "1e-30", "1e-38", "3e38"};

// The character after the number is only looked at, not consumed, so in "[1,2]" the comma that
// ends 1 can also introduce 2.
const std::regex number{R"([\s\[,"](-?\d+(?:\.\d+)?)(?=[\s\],}":]))"};
const std::regex path{R"([\s\[]([A-Z]\w+/[\w/]+))"};
const std::regex objectName{R"([\s\[](\$[\w/]*)(?=[\s\],}]))"};
const std::regex truth{R"(\b(true|false)\b)"};
// Blank lines do not match, nor does a last line without a newline.
const std::regex line{R"(([^\n]{1,500}\n))"};

struct Piece {
    size_t place;
    std::string text;
};

std::vector<Piece> Find(const std::string& text, const std::regex& pattern)
{
    std::vector<Piece> pieces;
    // Group 1 leaves out the character that introduces the piece, so a replacement keeps the
    // bracket or space before it.
    for (std::sregex_iterator match{text.begin(), text.end(), pattern}, end; match != end; ++match)
        pieces.push_back({static_cast<size_t>(match->position(1)), match->str(1)});
    return pieces;
}

/// `replacement` is given the piece that goes, and another of its kind. False when the text has none.
template <class Replacement>
bool ReplaceOne(RandomStream& random, std::string& text, const std::regex& pattern, Replacement replacement)
{
    const std::vector<Piece> pieces = Find(text, pattern);
    if (pieces.empty())
        return false;
    const Piece piece = Pick(random, pieces);
    // Both draws can hit the same piece, in which case `other` equals the one that goes.
    const Piece other = Pick(random, pieces);
    text.replace(piece.place, piece.text.size(), replacement(piece.text, other.text));
    return true;
}

bool MutateNumbers(RandomStream& random, std::string& text)
{
    const auto odd = [&](const std::string& old, const std::string&) {
        const bool takesFraction = old.find('.') != std::string::npos || random.Int(0, 8) == 0;
        return takesFraction && random.Int(0, 2) == 0 ? Pick(random, oddFractions) : Pick(random, oddWholes);
    };
    bool changed = false;
    // Each pass searches the text anew, since a replacement shifts the places behind it.
    // ReplaceOne stands before the ||, or the first success would keep the later ones from
    // running.
    for (int changes = random.Int(1, 5); changes > 0; --changes)
        changed = ReplaceOne(random, text, number, odd) || changed;
    return changed;
}

/// A path of the same folder probably names the same kind of thing, and so passes for right.
std::string WrongPath(RandomStream& random, const std::string& old, std::vector<std::string> paths)
{
    // `paths` is a copy, so it can be thinned out here. For "Prefabs/General/x" the paths that
    // begin with "Prefabs" remain.
    if (random.Int(0, 4) > 0)
        std::erase_if(paths,
                      [&](const std::string& other) { return !other.starts_with(old.substr(0, old.find('/'))); });
    return paths.empty() || random.Int(0, 4) == 0 ? "~" : Pick(random, paths);
}

bool TryMutation(RandomStream& random, std::string& text, const std::vector<std::string>& paths)
{
    using Text = const std::string&;
    switch (random.Int(0, 12)) {
    case 0:
        MutateBytes(random, text);
        return true;
    case 1:
        return ReplaceOne(random, text, line, [&](Text, Text other) { return random.Int(0, 3) > 0 ? "" : other; });
    case 2:
        return ReplaceOne(random, text, truth, [](Text old, Text) { return old == "true" ? "false" : "true"; });
    case 3:
    case 4:
        return ReplaceOne(random, text, path, [&](Text old, Text) { return WrongPath(random, old, paths); });
    case 5:
        return ReplaceOne(random, text, objectName, [&](Text, Text other) {
            return Pick(random, std::array<std::string, 4>{other, "~", "$", "."});
        });
    default:
        return MutateNumbers(random, text);
    }
}

} // namespace

void MutateContent(RandomStream& random, std::string& text, const std::vector<std::string>& paths)
{
    // This ends at the latest when the byte mutation is drawn, which reports success for any text.
    while (!TryMutation(random, text, paths)) {
    }
}

std::string NewLines(const std::string& original, const std::string& changed)
{
    std::string lines;
    for (const Piece& piece : Find(changed, line))
        if (original.find(piece.text) == std::string::npos)
            lines += piece.text;
    return lines;
}
