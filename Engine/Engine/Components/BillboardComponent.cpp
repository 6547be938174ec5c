/*
 * Sets up a marker without collision and gives it cube-shaped bounds that ignore rotation.
 */
#include "Components/BillboardComponent.h"

UBillboardComponent::UBillboardComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bIsScreenSizeScaled(false)
{
	SetCollisionProfileName(FName(TEXT("NoCollision")));
	bHiddenInGame = true;
	bGenerateOverlapEvents = false;
}

void UBillboardComponent::SetUV(int32 NewU, int32 NewUL, int32 NewV, int32 NewVL)
{
	U = float(NewU);
	UL = float(NewUL);
	V = float(NewV);
	VL = float(NewVL);
}

FBoxSphereBounds UBillboardComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// Without a sprite texture the marker is one unit across (times the largest scale axis).
	const double Scale = LocalToWorld.GetScale3D().GetAbsMax() * (bIsScreenSizeScaled ? ScreenSize : 1.0f);
	// The sphere radius is the cube's half diagonal: scale (1, -2, 1) without screen scaling gives
	// half extents of 2 and a radius of about 3.46.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector(Scale), FMath::Sqrt(3.0 * Scale * Scale));
}
