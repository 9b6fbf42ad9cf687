// The pictures drawn in art/images.
#pragma once

#include "bake/picture/picture.h"
#include "bake/svg/library.h"

namespace torvela::bake {

std::vector<Picture> drawnPictures(const Sources& sources, Library& library);

} // namespace torvela::bake
