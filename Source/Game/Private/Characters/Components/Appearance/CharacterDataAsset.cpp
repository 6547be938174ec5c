#include "Characters/Components/Appearance/CharacterDataAsset.h"
