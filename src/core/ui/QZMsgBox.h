#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/framework/IPressedBackKey.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class InputField;
class Text;

/// A message or question in front of everything else. Several may be open at once; each goes when one of its buttons
/// is pressed, or with its scene. Texts are shown as they are given, so translate them first.
class QZMsgBox : public Component, public IPressedBackKey {
public:
    /// Gets true for OK and false for Cancel. It runs before the box goes, and may be null.
    using Callback = std::function<void(bool ok)>;
    using Caption = std::optional<std::string>;

    /// Without a title or an OK caption it takes the usual one; without a Cancel caption it has no such button.
    static Handle<QZMsgBox> Show(std::string content, Caption title = std::nullopt, Callback callback = nullptr,
                                 Caption ok = std::nullopt, Caption cancel = std::nullopt);
    static Handle<QZMsgBox> ShowOkCancel(std::string content, Caption title, Callback callback);
    /// The untitled box for a request that the server did not answer.
    static Handle<QZMsgBox> ShowNetworkError(Callback callback = nullptr);
    /// OK works only once the player has typed the word, in any letter case.
    static Handle<QZMsgBox> ShowInputConfirm(std::string content, std::string word, Callback callback);
    /// The text stands in a field, selected, for the player to copy.
    static Handle<QZMsgBox> ShowCopyable(std::string content, std::string text);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    /// For a question whose figures change while it is open.
    void SetContent(std::string content);
    void ShowImage(Sprite sprite, float height);
    /// Keeps the text at one size, for a long text that would otherwise shrink to fit.
    void FixContentFontSize(float size);
    /// For a white picture that belongs to the text.
    void TintImageLikeText();
    /// For a box whose answer something that outlives the scene is waiting for.
    void KeepAcrossScenes();

private:
    void TouchedOkButton() { Answer(true); }
    void TouchedCancelButton() { Answer(false); }
    Handle<Text> okText() const;
    Handle<Text> cancelText() const;
    void ChangedInput(const std::string& typed);
    void Answer(bool ok);

    Handle<Text> titleText;
    Handle<Text> contentText;
    Handle<Image> contentImage;
    Handle<InputField> inputField;
    Handle<Button> okButton;
    Handle<Button> cancelButton;
    Callback callback;
    /// Only a confirmation awaits a word.
    std::optional<std::string> awaitedWord;
};
