#pragma once

// UTexture2D: a plain 2D image asset (a brush, a mask, a base-colour map).

#include "CoreMinimal.h"
#include "Engine/Texture.h"

#include "Texture2D.generated.h"

UCLASS(BlueprintType)
class UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	UTexture2D(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A new texture in the transient package, filled with transparent black. Null for a size
	// below 1.
	static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8, const FName InName = NAME_None);

	int32 GetSizeX() const { return PixelWidth; }
	int32 GetSizeY() const { return PixelHeight; }
	EPixelFormat GetPixelFormat() const { return PixelFormat; }

	float GetSurfaceWidth() const override { return float(PixelWidth); }
	float GetSurfaceHeight() const override { return float(PixelHeight); }

	// Replaces the image (content and code that builds textures); sizes below 1 are refused.
	bool InitImage(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, const FLinearColor& Fill);
	// False outside the image.
	bool SetPixel(int32 X, int32 Y, const FLinearColor& Colour) { return StorePixel(X, Y, Colour); }
};
