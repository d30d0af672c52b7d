#pragma once

#include <string>

#include "core/framework/SceneSingleton.h"

/// The logo, shown for a moment before the title.
class CompanyScene : public SceneSingleton<CompanyScene> {
protected:
    void OnFirstFrame() override;

private:
    Task AsynchronousLoad(std::string scene);
};
