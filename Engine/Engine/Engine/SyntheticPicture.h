#pragma once

// FSyntheticPicture: what a capture sees when there is no renderer. Viewport read-backs, scene
// captures and widget renders all paint the same deterministic picture, so a test can tell a
// captured frame from an empty one and compare it pixel by pixel. By default it is a gradient
// (red across, green down, blue fixed); a test may install its own painter and reset it after.

#include "CoreMinimal.h"
#include "Templates/Function.h"

class UTextureRenderTarget2D;

struct FSyntheticPicture
{
	// The colour of pixel (X, Y) of a Width x Height picture.
	using FPainter = TFunction<FColor(int32 X, int32 Y, int32 Width, int32 Height)>;

	// The default gradient; opaque everywhere.
	static FColor Gradient(int32 X, int32 Y, int32 Width, int32 Height);

	// Replaces the painter (game thread, between frames); an unbound painter restores the gradient.
	static void SetPainter(FPainter InPainter);
	static void ResetPainter();

	static FColor Sample(int32 X, int32 Y, int32 Width, int32 Height);
	// Width x Height pixels, row by row from the top-left; empty for a zero size.
	static void Paint(int32 Width, int32 Height, TArray<FColor>& OutPixels);
	// Every pixel of the target, stored so that reading the target back gives the painted bytes.
	static void Paint(UTextureRenderTarget2D& Target);
};
