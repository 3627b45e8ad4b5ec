/*
 * Edits a line of UTF-8 text at a caret and shows the part that fits its label. Positions count
 * characters, and `ByteAt` turns them into byte offsets wherever `text` is cut or extended. Input
 * changes the text and the caret position; `OnFrame` then brings the label, the caret and the
 * placeholder in line. `Widgets` holds the focus, and a field has it only while it is the one
 * named there.
 */
#include "platform/ui/TextField.h"

#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr std::string_view maskCharacter = "•";
constexpr float blinkPeriod = 1;

// Bytes of the form 10xxxxxx continue a character and all others begin one, so `é`, which is c3
// a9, counts once.
bool StartsCharacter(char byte)
{
    return (byte & 0xc0) != 0x80;
}

// True below 0x20 and for 0x7f. Each byte of a longer UTF-8 character has its top bit set and so
// passes.
bool IsControlCharacter(char byte)
{
    return (byte & 0xe0) == 0 || byte == 0x7f;
}

} // namespace

void TextField::Insert(std::string_view typed)
{
    std::string accepted;
    int count = 0;
    for (const char byte : typed) {
        if (IsControlCharacter(byte))
            continue;
        // The limit is tested only where a character begins, so none is cut in half. With room for
        // one more, `éa` adds both bytes of `é` and stops at `a`.
        if (StartsCharacter(byte) && Length() + count >= maxLength)
            break;
        count += StartsCharacter(byte) ? 1 : 0;
        accepted += byte;
    }
    text.insert(ByteAt(caretPosition), accepted);
    MoveCaret(caretPosition + count);
}

void TextField::PressKey(std::string_view control)
{
    // Backspace at the start passes -1, which `Erase` ignores, and `MoveCaret` clamps steps past
    // either end.
    if (control == Control::backspace)
        Erase(caretPosition - 1);
    else if (control == Control::forwardDelete)
        Erase(caretPosition);
    else if (control == Control::leftArrow)
        MoveCaret(caretPosition - 1);
    else if (control == Control::rightArrow)
        MoveCaret(caretPosition + 1);
    else if (control == Control::home)
        MoveCaret(0);
    else if (control == Control::end)
        MoveCaret(Length());
    else if (control == Control::tab)
        FocusNext();
    else if (control == Control::enter)
        Submit();
    else if (control == Control::escape)
        Widgets::Get().Focus({});
}

void TextField::OnFrame()
{
    blinkTime = std::fmod(blinkTime + Time::UnscaledDelta(), blinkPeriod);

    // The game may have replaced the text.
    caretPosition = std::min(caretPosition, Length());
    if (placeholder)
        placeholder->SetActive(text.empty());
    if (caret)
        caret->object->SetActive(HasFocus() && blinkTime < blinkPeriod / 2);
    // With focus the label is rebuilt in each frame, since the caret may move while the text stays
    // the same.
    if (label && (HasFocus() || text != shownText))
        ShowText();
}

void TextField::OnDisable()
{
    // This override replaces the one that cancels a press, so it has to call it.
    Pressable::OnDisable();
    if (HasFocus())
        Widgets::Get().Focus({});
}

void TextField::OnPress(const Vec2& point)
{
    Widgets::Get().Focus(this);
    if (!label)
        return;

    const float x = label->object->ToLocal({point, 0}).x - BoundsOf(*label->object).min.x;
    int position = firstShown;
    // The caret goes behind a character if the press is past its middle. With widths of 10, an x
    // of 14 is past 5 but not 15, which gives position 1.
    while (position < Length() && Width(firstShown, position) + Width(position, position + 1) / 2 < x)
        ++position;
    MoveCaret(position);
}

bool TextField::HasFocus() const
{
    return Widgets::Get().Focused().Get() == this;
}

void TextField::FocusNext()
{
    std::vector<TextField*> fields;
    // This field is listed even when it is hidden, so the search below finds it and the list is
    // never empty. If it is alone, it gets the focus back.
    Canvas::Of(*object)->object->ForEachInTree<TextField>([&](TextField& field) {
        if (&field == this || (field.IsRunning() && field.IsShown()))
            fields.push_back(&field);
    });
    TextField& next = *fields[(std::ranges::find(fields, this) - fields.begin() + 1) % fields.size()];
    Widgets::Get().Focus(next);
    next.MoveCaret(next.Length());
}

void TextField::Submit()
{
    if (onSubmit.Calls().empty()) {
        FocusNext();
        return;
    }
    // The focus is dropped before the call, so a bound method can give it to another field.
    Widgets::Get().Focus({});
    onSubmit.Invoke(*object);
}

void TextField::MoveCaret(int position)
{
    caretPosition = std::clamp(position, 0, Length());
    // Restarting the blink shows a focused caret right after each move.
    blinkTime = 0;
}

void TextField::Erase(int position)
{
    if (position < 0)
        return;
    // At the end of the text both offsets are equal and nothing is erased.
    text.erase(ByteAt(position), ByteAt(position + 1) - ByteAt(position));
    MoveCaret(position);
}

void TextField::ShowText()
{
    const float room = BoundsOf(*label->object).Size().x;
    // The window first moves left to a caret before it, then takes in earlier characters while the
    // rest of the text fits, and last moves right until the caret fits. With eight characters of
    // width 10, a room of 50 and the caret at the end, it starts at 3.
    firstShown = std::min(firstShown, caretPosition);
    while (firstShown > 0 && Width(firstShown - 1, Length()) <= room)
        --firstShown;
    while (Width(firstShown, caretPosition) > room)
        ++firstShown;

    int end = caretPosition;
    while (end < Length() && Width(firstShown, end + 1) <= room)
        ++end;
    label->text = Shown(firstShown, end);
    shownText = text;
    if (caret)
        caret->SetAnchoredPosition({Width(firstShown, caretPosition), 0});
}

int TextField::Length() const
{
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

size_t TextField::ByteAt(int position) const
{
    // `position` counts down at each first byte. One at or past the end falls through to the size
    // of the text.
    for (size_t index = 0; index < text.size(); ++index)
        if (StartsCharacter(text[index]) && position-- == 0)
            return index;
    return text.size();
}

std::string TextField::Shown(int begin, int end) const
{
    if (!masked)
        return text.substr(ByteAt(begin), ByteAt(end) - ByteAt(begin));

    std::string dots;
    for (int position = begin; position < end; ++position)
        dots += maskCharacter;
    return dots;
}

float TextField::Width(int begin, int end) const
{
    // Measures what is displayed, dots included, so that caret and presses match a masked text. A
    // range that isn't empty needs a label.
    return begin < end ? label->WidthOf(Shown(begin, end)) : 0;
}
