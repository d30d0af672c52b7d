/*
 * Puts the purchase as a question and passes the answer to `done`; nothing is paid or granted
 * here, so the caller must act on a true.
 */
#include "core/app/AskingStore.h"

#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"

void AskingStore::Purchase(const StoreProduct& product, std::function<void(bool isBought)> done) {
    const std::string question =
        product.title + "\n" + product.price + "\n\n" +
        Localization::Format("이 기기에는 결제할 스토어가 없어 무료로 지급됩니다. 구매하시겠습니까?");
    QZMsgBox::Show(
        question, Localization::Format("스토어"), [done = std::move(done)](bool isOk) { done(isOk); },
        Localization::Format("구매"), Localization::Format("취소"))
        ->KeepAcrossScenes();
}
