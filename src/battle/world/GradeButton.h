#pragma once

#include "engine/scene/Component.h"

class Text;

/// One step of the offline log's filter, named and coloured after its grade.
class GradeButton : public Component {
public:
    /// 0 lets everything through.
    int grade = 0;

    void Bind(Binder& bind) override;
    /// Whether finds of its grade are in the log.
    void SetLit(bool isLit);

protected:
    void OnCreated() override;

private:
    Handle<Text> text;
    Handle<Node> activeImage;
};
