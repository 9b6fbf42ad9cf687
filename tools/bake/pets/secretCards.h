// The cards that tell a pet's secrets: its words from content/pets, set into art/pets/secret.svg.
#pragma once

#include "bake/pets/pet.h"
#include "bake/picture/picture.h"

namespace torvela::bake {

std::vector<Picture> secretCards(const Sources& sources, const Rig& rig, Library& library);

} // namespace torvela::bake
