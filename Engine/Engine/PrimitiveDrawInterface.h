#pragma once

// FPrimitiveDrawInterface: where a scene proxy draws its lines. Nothing is rendered headless: the
// lines are kept, so tools and tests read what a proxy drew for a view. DrawCircle and DrawWireBox
// build their shapes from lines, as the renderer's helpers do.

#include "CoreMinimal.h"
#include "Math/Box.h"
#include "Math/Color.h"

class FPrimitiveDrawInterface
{
public:
	struct FLine
	{
		FVector Start = FVector::ZeroVector;
		FVector End = FVector::ZeroVector;
		FLinearColor Color;
		uint8 DepthPriority = 0;
		float Thickness = 0.0f;
	};

	void DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 DepthPriority, float Thickness = 0.0f);

	const TArray<FLine>& GetLines() const { return Lines; }
	void Reset() { Lines.Reset(); }

private:
	TArray<FLine> Lines;
};

// A circle of Radius around Base in the plane of X and Y, as NumSides lines (at least 2).
void DrawCircle(FPrimitiveDrawInterface* PDI, const FVector& Base, const FVector& X, const FVector& Y, const FLinearColor& Color, double Radius, int32 NumSides, uint8 DepthPriority, float Thickness = 0.0f);
// The twelve edges of Box (local space) placed by Transform.
void DrawWireBox(FPrimitiveDrawInterface* PDI, const FTransform& Transform, const FBox& Box, const FLinearColor& Color, uint8 DepthPriority, float Thickness = 0.0f);
