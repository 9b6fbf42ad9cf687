// Contact sheets, for looking over the art: each motion as a strip of frames, and the pictures side by side.
#pragma once

#include "bake/pets/pet.h"
#include "bake/picture/picture.h"

namespace torvela::bake {

/// pet<kind>_<motion>.png. Prints each motion's count of cells, and draws it even when that count is wrong.
Jobs motionSheetJobs(const Pets& pets);

/// effect_<name>.png.
Jobs effectSheetJobs(const Sources& sources, const std::vector<Picture>& pictures);

/// pet<kind>_poses.png, _rooms.png, _secrets.png and _pictures.png, and pictures_<n>.png for all the rest.
Jobs pictureSheetJobs(const Pets& pets, const std::vector<Picture>& pictures, Library& library);

} // namespace torvela::bake
