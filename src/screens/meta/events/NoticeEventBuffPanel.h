#pragma once

#include <vector>

#include "screens/meta/events/NoticeEventContentPanel.h"

class Text;

/// The weekday buff's page: what each day of the week brings, from Monday.
class NoticeEventBuffPanel : public NoticeEventContentPanel {
public:
    void Bind(Binder& bind) override;

protected:
    void ShowContent() override;

private:
    std::vector<Handle<Text>> buffDescriptionTexts;
};
