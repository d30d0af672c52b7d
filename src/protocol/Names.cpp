/*
 * Maps each name fault to its fixed Korean hint, a string literal that callers must not free.
 */
#include "protocol/Names.h"

namespace protocol {

const char* HintOf(NameFault fault) {
    switch (fault) {
        case NameFault::None: return nullptr;
        case NameFault::TooShort: return "이름이 너무 짧습니다";
        case NameFault::TooLong: return "이름이 너무 깁니다";
        case NameFault::NotLettersOrDigits: return "특수문자나 공백은 사용할 수 없습니다";
        case NameFault::OnlyDigits: return "이름이 숫자로만 이루어져 있습니다. 1자 이상은 문자를 입력해주세요";
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
}

}  // namespace protocol
