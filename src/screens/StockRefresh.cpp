/*
 * Starts the row's timer when the row is at level 0, then gives the button a step that asks the
 * question, restocks the main player and shows the stock.
 */
#include "screens/StockRefresh.h"

#include "battle/hud/BuyButton.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

void InitStockRefresh(BuyButton& button, const std::string& rowCode, std::string question, void (Player::*restock)(),
                      std::function<void()> showStock) {
    const auto row = UpgradeBase::Require(rowCode);
    // A first timer that is already running is left alone.
    if (row->currentDoubleLevel() == 0) row->StartLevelUpProgress(true);
    // The step can run after this call has returned, so it holds a handle and copies.
    button.Init(row, [button = Handle(&button), question, restock, showStock] {
        button->ConfirmQuestionWithAfterAction(
            question, [restock] { (Player::main().*restock)(); }, showStock, true);
    });
}
