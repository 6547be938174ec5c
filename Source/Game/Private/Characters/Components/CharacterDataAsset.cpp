#include "Characters/Components/CharacterDataAsset.h"
