#pragma once

struct PushNotification;

/// Shows an opened notification that carries a gift, and pays the gift when its box is closed: once for each key.
void OfferNotificationReward(const PushNotification& notification);
