#pragma once

#include <functional>
#include <string>

class BuyButton;
inline namespace Datas {
class Player;
}

/// Binds the button that restocks a shop to its timed row, whose first timer starts free. The question is already
/// translated. The new stock is stored on the server before `showStock` runs.
void InitStockRefresh(BuyButton& button, const std::string& rowCode, std::string question, void (Player::*restock)(),
                      std::function<void()> showStock);
