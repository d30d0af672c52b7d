/*
 * Puts the text on SDL's clipboard, and on failure logs SDL's reason and returns false.
 */
#include "platform/services/ShareSheet.h"

#include <SDL.h>

#include "engine/base/Log.h"

bool ClipboardShareSheet::ShareText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("The clipboard is not available: ") + SDL_GetError());
    return false;
}
