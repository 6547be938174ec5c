/*
 * Keeps the overlap events of one collision component, chosen by the target's type, in step with
 * bActive, and reports the box's size in the world. BeginPlay finds the components and applies the
 * flag set in the level; later changes come through SetObjectiveTargetActive, which stores the
 * flag and applies it again.
 */
#include "LevelFlow/ObjectiveTarget.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "HUD/HUDWidget.h"

AObjectiveTarget::AObjectiveTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void AObjectiveTarget::BeginPlay()
{
	Super::BeginPlay();
	BoxComponent = FindComponentByClass<UBoxComponent>();
	SphereComponent = FindComponentByClass<USphereComponent>();
	// Has to follow the two lookups: until they run both pointers are null and nothing would be
	// switched.
	ApplyActive();
}

void AObjectiveTarget::SetObjectiveTargetActive(bool bEnabled)
{
	bActive = bEnabled;
	ApplyActive();
}

void AObjectiveTarget::ApplyActive()
{
	UPrimitiveComponent* Collision = nullptr;
	switch (ObjectiveTargetType)
	{
	case EObjectiveTargetType::Area:
	case EObjectiveTargetType::SphereCollision:
		Collision = SphereComponent.Get();
		break;
	case EObjectiveTargetType::BoxCollision:
		Collision = BoxComponent.Get();
		break;
	default:
		break;
	}
	if (Collision)
	{
		Collision->SetGenerateOverlapEvents(bActive);
	}
}

FVector2D AObjectiveTarget::GetAreaBoxExtent() const
{
	const UBoxComponent* Box = BoxComponent.Get();
	if (!Box)
	{
		return FVector2D::ZeroVector;
	}
	const FVector Extent = Box->GetUnscaledBoxExtent();
	const FVector Scale = Box->GetComponentScale();
	// The extent comes without scale, so a half size of 100 by 50 at scale 2 by 1 gives 200 by 50.
	return FVector2D(Extent.X * Scale.X, Extent.Y * Scale.Y);
}

void AObjectiveTarget::SetAreaOfInvestigationUI(bool bEnable)
{
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetHUD(this))
	{
		HUD->ChangeAreaOfInvestigationRequests(bEnable);
	}
}
