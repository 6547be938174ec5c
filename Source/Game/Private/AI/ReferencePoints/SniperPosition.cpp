/*
 * Each tick turns the nest's arrow toward the current target and stretches the laser mesh to the
 * first thing on the arrow's line. The beam is measured before the arrow turns, so its length
 * belongs to the direction reached on the previous tick.
 */
#include "AI/ReferencePoints/SniperPosition.h"

#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "Enemies/FriendlyAICharacter.h"

ASniperPosition::ASniperPosition(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ASniperPosition::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UWorld* World = GetWorld();
	// A nest whose blueprint has not handed it its sniper, arrow and laser has nothing to aim.
	if (!CurrentTarget || !bShouldAimPrecisely || !Sniper || !ArrowRef || !LaserMeshRef || !World)
	{
		return;
	}
	const FVector Start = GetActorLocation();
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Sniper);
	FHitResult Hit;
	const bool bHit = World->LineTraceSingleByChannel(Hit, Start, Start + ArrowRef->GetForwardVector() * SniperLaserRange, ECC_Visibility, Params);
	const float Length = bHit ? Hit.Distance : SniperLaserRange;
	LaserMeshRef->SetRelativeScale3D(FVector(LaserSizeMultiplier, LaserSizeMultiplier, Length));
	const FRotator Desired = (CurrentTarget->GetActorLocation() - Sniper->GetActorLocation()).Rotation();
	// RInterpTo closes a share of the remaining angle, DeltaSeconds times the speed: at 0.02 s and
	// 3.5 that is 7%, so the laser trails a moving target.
	ArrowRef->SetWorldRotation(FMath::RInterpTo(ArrowRef->GetComponentRotation(), Desired, DeltaSeconds, SniperLaserInterpSpeed), false);
}
