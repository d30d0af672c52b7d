/*
 * Answers from the wrapped picture, or with empty values when there is none.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/PictureLibrary.h"

Sprite Sprite::Find(std::string_view path) {
    return Sprite(PictureLibrary::Find(path));
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return picture ? picture->path : none;
}

std::string_view Sprite::Name() const {
    // Without a slash, npos + 1 wraps to 0.
    return std::string_view(Path()).substr(Path().rfind('/') + 1);
}

Rect Sprite::Bounds() const {
    return picture ? picture->bounds : Rect();
}
