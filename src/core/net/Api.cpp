#include "core/net/Api.h"

#include "core/app/GameManager.h"

namespace Api {

std::string ServerUrl() {
    return GameManager::GetServerUrl();
}

}  // namespace Api
