#pragma once

// The game module: registered as the program's primary game module under the name "Game".

#include "CoreMinimal.h"
