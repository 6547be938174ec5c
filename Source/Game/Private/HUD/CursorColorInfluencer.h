#pragma once

// ICursorColorInfluencer: actors that change the reticle's colour when the crosshair rests on them
// (the enemies); the player's aim at an enemy considers only these.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "CursorColorInfluencer.generated.h"

UINTERFACE(BlueprintType)
class UCursorColorInfluencer : public UInterface
{
	GENERATED_BODY()
};

class ICursorColorInfluencer
{
	GENERATED_BODY()
};
