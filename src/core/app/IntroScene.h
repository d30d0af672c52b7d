/*
 * Declares the title scene's component, whose private methods form a chain: StartLogin,
 * BeginLogin, LoginSuccessEvent, then LoadPlayer if needed, and EnterWorld. OfferRetry leads back
 * to BeginLogin.
 */
#pragma once

#include <string>

#include "core/framework/SceneSingleton.h"
#include "engine/assets/Sprite.h"

class FadeInOutPanel;
class Image;
class InputField;
class Text;
inline namespace Datas {
class Account;
}

/// The title. It starts the application, shows the login's progress, loads the player and enters the world.
class IntroScene : public SceneSingleton<IntroScene> {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void TouchedServerButton(const std::string& serverName);
    void TouchedLoginButton();

    Sprite TitleOfLanguage() const;
    Task StartLogin(std::string server);
    void BeginLogin(const std::string& server);
    void UpdateProgress(float progress, const std::string& text, const std::string& info);
    void LoginSuccessEvent(const Account& account);
    void LoadPlayer();
    void OfferRetry(const std::string& problem);
    void EnterWorld();
    Task AsynchronousLoad(std::string scene);

    Handle<FadeInOutPanel> fadeInOutPanel;
    // Shown only in debug mode, and hidden again by the login button.
    Handle<Node> debugPanel;
    Handle<InputField> serverInputField;
    // Its text goes to the login as the custom player id.
    Handle<InputField> copyPlayerInputField;
    Handle<Image> titleImage;
    Sprite koreaTitle;
    Sprite englishTitle;
    Sprite japanTitle;
    Sprite chineseTitle;
    Handle<Box> loadingBarParent;
    Handle<Box> loadingBar;
    Handle<Text> loadingText;
    Handle<Text> infoText;
    // Kept as a member because it must last from BeginLogin until the success arrives, which
    // cancels it.
    Subscription loginSubscription;
};
