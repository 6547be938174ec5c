/*
 * Homes on a world point by parking its own box there and handing that box to the base class as
 * target. Until homing starts, an update does nothing.
 */
#include "Weapons/Projectiles/BoxHomingProjectile.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"

ABoxHomingProjectile::ABoxHomingProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bCanChangeTarget = false;
	TargetComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("TargetBox"));
	TargetComponent->SetupAttachment(GetRootComponent());
	// A point to steer at, not a body.
	TargetComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	TargetComponent->SetGenerateOverlapEvents(false);
	TargetComponent->SetCanEverAffectNavigation(false);
	if (UpdateComponent)
	{
		UpdateComponent->bTraceComplexOnMove = true;
	}
}

void ABoxHomingProjectile::UpdateHoming(float /*DeltaTime*/)
{
	if (!bHomingStarted)
	{
		return;
	}
	if (!TargetLocation.IsZero() && TargetComponent)
	{
		// The box is attached to the root and moves with the projectile, so each update must put
		// it back before the distance is measured.
		TargetComponent->SetWorldLocation(TargetLocation, false);
		UpdateTargetInfo(TargetComponent);
	}
	// UpdateTargetInfo may have just stopped homing and cleared the target; without this test
	// SetHomingTarget would switch steering on again.
	if (HomingTarget.IsValid())
	{
		if (FMath::Square(MaxDistanceToTargetToHoming) > CurrentDistanceSq)
		{
			StopHoming();
		}
		else
		{
			SetHomingTarget(TargetComponent);
		}
	}
}
