#pragma once

// UTextureCube: a cube map asset (six faces), used as a sky light's specified cubemap. Only the
// asset itself is needed headless; its faces are never sampled.

#include "CoreMinimal.h"
#include "Engine/Texture.h"

#include "TextureCube.generated.h"

UCLASS(BlueprintType)
class UTextureCube : public UTexture
{
	GENERATED_BODY()

public:
	UTextureCube(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
