#pragma once

// The game's frame-generation choice (EDLSSFrameGenerationMode, as an int) as the vendor plugin's
// mode of the same name; Off for anything else.

#include "CoreMinimal.h"
#include "StreamlineLibraryDLSSG.h"

EStreamlineDLSSGMode StreamlineFrameGenerationMode(int32 Mode);
