#include "platform/scene/PlainText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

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

} // namespace

size_t PlainTextLength(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && text[at] != '\0') {
        const size_t length = Utf8Length(text.substr(at));
        if (length == 0)
            break;
        at += length;
    }
    return at;
}

std::string MendText(std::string_view text)
{
    std::string mended;
    while (!text.empty()) {
        const size_t plain = PlainTextLength(text);
        mended += text.substr(0, plain);
        if (plain == text.size())
            break;
        mended += replacementCharacter;
        text.remove_prefix(plain + 1);
    }
    return mended;
}

std::optional<double> PlainNumber(std::string_view text)
{
    // Blanks around the number and a plus sign before it, as a hand or another tool may write it, leave it as plain.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}
