#pragma once

// FImageUtils: work on images held as arrays of FColor, row by row from the top-left. Nothing
// here touches engine state, so every function may run on any thread (the save system scales
// its thumbnails on a pool thread).

#include "CoreMinimal.h"

class FImageUtils
{
public:
	// Scales SrcData (SrcWidth x SrcHeight) to DstWidth x DstHeight into DstData. Each output
	// pixel is the area-weighted average of the source pixels it covers, so shrinking averages
	// and growing repeats. With bLinearSpace the bytes are averaged as they are; without it they
	// are sRGB-encoded colours, decoded to light, averaged and encoded again (alpha is always
	// averaged as it is). bForceOpaqueOutput makes every alpha 255.
	// False, with DstData empty and a warning, for a size below one pixel or source data that
	// does not hold SrcWidth x SrcHeight pixels.
	static bool ImageResize(int32 SrcWidth, int32 SrcHeight, const TArray<FColor>& SrcData, int32 DstWidth, int32 DstHeight,
		TArray<FColor>& DstData, bool bLinearSpace, bool bForceOpaqueOutput = true);
};
