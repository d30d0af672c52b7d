#pragma once

#include <functional>
#include <map>
#include <string>

/// A notification that the player opened.
struct PushNotification {
    std::string body;
    std::map<std::string, std::string> additionalData;
};

/// Messages sent to the device from outside the game.
class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    virtual void SendTag(const std::string& name, const std::string& value) = 0;
    virtual bool hasPermission() const = 0;
    virtual void RequestPermission() = 0;

    /// The game sets these and the service calls them, on the main thread. A test may call them too.
    std::function<void(const PushNotification&)> onOpened;
    std::function<void(const std::string& userId, const std::string& pushToken)> onSubscriptionChanged;
};

/// The desktop has no push service: nothing subscribes and nothing arrives.
class NoPushNotifications : public PushNotifications {
public:
    void Initialize(const std::string&) override {}
    void SendTag(const std::string&, const std::string&) override {}
    bool hasPermission() const override { return true; }
    void RequestPermission() override {}
};
