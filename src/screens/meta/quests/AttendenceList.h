#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Text;

/// The attendance board: 28 days of rewards, one taken a day, with a gold box on the last day of each week.
class AttendenceList : public Component {
public:
    static constexpr int attendanceCount = 28;

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateNotice();

    Handle<Node> grid;
    Handle<Text> noticeText;
    Sprite goldBox;
    Sprite silverBox;
};

/// Makes the attendance state refresh once a minute while the world runs, so that a new day shows without a tap.
class AttendenceAlarm : public Component {
public:
    /// While true, an attendance day lasts a minute. The developer panel switches it.
    static inline bool isDebugMode = false;

protected:
    void OnActivated() override;

private:
    Task Alarm();
};
