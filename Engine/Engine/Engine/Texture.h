#pragma once

// UTexture: an image that materials and canvases read. Pixels are kept on the CPU as linear
// colours, so drawing and reading back work without a GPU.

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "PixelFormat.h"
#include "UObject/Object.h"

#include "Texture.generated.h"

UCLASS(Abstract, BlueprintType)
class UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual float GetSurfaceWidth() const { return 0.0f; }
	virtual float GetSurfaceHeight() const { return 0.0f; }

	// The texel under (U, V) (0..1 across the image, clamped at the edges; nearest texel).
	// Transparent black for an empty image.
	virtual FLinearColor SampleNearest(float U, float V) const;

	// The texel at (X, Y); transparent black outside the image.
	virtual FLinearColor GetPixel(int32 X, int32 Y) const;

	// Texel storage, row by row from the top-left.
	const TArray<FLinearColor>& GetPixels() const { return Pixels; }

	// sRGB textures hold colour values; off for masks and data.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Texture")
	bool SRGB = true;

protected:
	// Image size in texels; Pixels holds Width * Height entries.
	int32 PixelWidth = 0;
	int32 PixelHeight = 0;
	TArray<FLinearColor> Pixels;
	EPixelFormat PixelFormat = PF_Unknown;

	// Resizes the storage, filling it with Fill.
	void AllocatePixels(int32 InWidth, int32 InHeight, const FLinearColor& Fill);
	// Stores Colour at (X, Y), rounded to the format's precision; false outside the image.
	bool StorePixel(int32 X, int32 Y, const FLinearColor& Colour);
	FLinearColor QuantizeForFormat(const FLinearColor& Colour) const;
};
