#pragma once

// FSlateDynamicImageBrush: a brush over pixels made at run time (a save thumbnail, a captured
// picture) rather than over a texture asset. Its resource is a transient texture named after the
// brush whose texels hold the given bytes exactly, so whoever shows the brush reads them back.

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Templates/SharedPointer.h"

class UTexture2D;

struct FSlateDynamicImageBrush : public FSlateBrush
{
	// ImageData holds 4 bytes per pixel, B, G, R, A, row by row, for Size (whole pixels). Null
	// when the bytes do not match the size.
	static TSharedPtr<FSlateDynamicImageBrush> CreateWithImageData(const FName InTextureName, const FVector2D& Size, const TArray<uint8>& ImageData,
		const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	// The name the brush was made under.
	FName ResourceName;
};
