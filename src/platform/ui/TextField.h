#pragma once

#include "platform/content/Binding.h"
#include "platform/ui/Pressable.h"

class Rect;
class Text;

/// One line of text that the player types.
class TextField final : public Pressable {
public:
    std::string text;
    bool masked = false;
    int maxLength = 254; ///< In characters.
    Binding onSubmit;    ///< Called by Enter, which otherwise moves on as Tab does.
    Ref<Text> label;
    Ref<Rect> caret;         ///< Anchored at the left of the label.
    Ref<Object> placeholder; ///< Shown while the field is empty.

    DATA_FIELDS(text, masked, maxLength, onSubmit, label, caret, placeholder)

    /// Puts text in at the caret, leaving out control characters and what exceeds the length.
    void Insert(std::string_view typed);
    void PressKey(std::string_view control);

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPress(const Vec2& point) override;

    bool HasFocus() const;
    void FocusNext();
    void Submit();
    void MoveCaret(int position);
    void Erase(int position);
    void ShowText();

    // Positions count characters, not bytes.
    int Length() const;
    size_t ByteAt(int position) const;
    std::string Shown(int begin, int end) const;
    float Width(int begin, int end) const;

    std::string shownText; ///< What `text` was when the label was last set.
    int caretPosition = 0;
    int firstShown = 0; ///< A long text slides so that the caret stays in view.
    float blinkTime = 0;
};
