/*
 * Constructs the cube map object and sets up no texel storage.
 */
#include "Engine/TextureCube.h"

UTextureCube::UTextureCube(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
