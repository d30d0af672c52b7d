#pragma once

#include "engine/scene/Component.h"

class Button;
class GuildMark;
class Image;
class InputField;
class Text;

/// The guild's main page: mark, name, level and experience, members and coin, the about and notice texts with the
/// auto-join switch (the master edits them), the news, the day's attendance and the coins that members sent.
class GuildMainPanel : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateUI();
    /// The save button is usable while the fields differ from the guild.
    void ValueChangedCheck();
    bool ValidateInput(const InputField& field, const std::string& character) const;
    void TouchedAutoJoinButton();
    void TouchedSaveButton();
    void TouchedAttendanceButton();
    void TouchedGetNewsCoinButton();

    Handle<GuildMark> guildMark;
    Handle<Text> nameText;
    Handle<Text> subText;
    Handle<Text> descriptionText;
    Handle<Text> coinText;
    Handle<Text> expText;
    Handle<Image> expImage;
    Handle<InputField> aboutInputField;
    Handle<InputField> noticeInputField;
    Handle<Text> newsText;
    Handle<Node> autoJoinObject;
    Handle<Node> autoJoinCheck;
    Handle<Button> saveButton;
    Handle<Button> newsCoinButton;
    Handle<Text> newsCoinText;
    Handle<Button> attendanceButton;
    Handle<Text> attendanceText;
};
