/*
 * Records lines in call order; the circle and box helpers break their shapes into DrawLine calls
 * and draw nothing when given no interface.
 */
#include "PrimitiveDrawInterface.h"

void FPrimitiveDrawInterface::DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 DepthPriority, float Thickness)
{
	FLine& Line = Lines.AddDefaulted_GetRef();
	Line.Start = Start;
	Line.End = End;
	Line.Color = Color;
	Line.DepthPriority = DepthPriority;
	Line.Thickness = Thickness;
}

void DrawCircle(FPrimitiveDrawInterface* PDI, const FVector& Base, const FVector& X, const FVector& Y, const FLinearColor& Color, double Radius, int32 NumSides, uint8 DepthPriority, float Thickness)
{
	if (!PDI)
	{
		return;
	}
	// Keeps the division below away from zero; 2 sides collapse to one diameter drawn out and
	// back.
	const int32 Sides = FMath::Max(NumSides, 2);
	const double AngleDelta = 2.0 * UE_DOUBLE_PI / Sides;
	FVector LastVertex = Base + X * Radius;
	for (int32 SideIndex = 0; SideIndex < Sides; ++SideIndex)
	{
		// The angle 0 vertex is already in LastVertex, so 4 sides end at 90, 180, 270 and 360
		// degrees, the last closing the ring.
		const double Angle = AngleDelta * (SideIndex + 1);
		const FVector Vertex = Base + (X * FMath::Cos(Angle) + Y * FMath::Sin(Angle)) * Radius;
		PDI->DrawLine(LastVertex, Vertex, Color, DepthPriority, Thickness);
		LastVertex = Vertex;
	}
}

void DrawWireBox(FPrimitiveDrawInterface* PDI, const FTransform& Transform, const FBox& Box, const FLinearColor& Color, uint8 DepthPriority, float Thickness)
{
	if (!PDI)
	{
		return;
	}
	FVector Corners[8];
	for (int32 Index = 0; Index < 8; ++Index)
	{
		// Bits 1, 2 and 4 pick max over min on X, Y and Z: corner 5 is max X, min Y, max Z.
		const FVector Local((Index & 1) ? Box.Max.X : Box.Min.X, (Index & 2) ? Box.Max.Y : Box.Min.Y, (Index & 4) ? Box.Max.Z : Box.Min.Z);
		Corners[Index] = Transform.TransformPosition(Local);
	}
	// Each edge joins two corners that differ in one axis bit.
	for (int32 Index = 0; Index < 8; ++Index)
	{
		for (int32 Bit = 1; Bit < 8; Bit <<= 1)
		{
			// Starting only where the bit is clear draws each edge once: corner 0 draws three,
			// corner 7 none.
			if ((Index & Bit) == 0)
			{
				PDI->DrawLine(Corners[Index], Corners[Index | Bit], Color, DepthPriority, Thickness);
			}
		}
	}
}
