/*
 * Carries out one stomp as a fixed sequence: announce, deal radial damage, shake and push, then
 * start the lock timer. PerformStomp resolves the origin once and passes it on, so damage, shake
 * and push range share the same centre. The lock is only a timer that ends in UnlockStomping.
 */
#include "Characters/Components/StompComponent.h"

#include "Camera/CameraShakeBase.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"

UStompComponent::UStompComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UStompComponent::PerformStomp()
{
	// Broadcast before the target is checked, so a listener that sets the target or origin here
	// still affects this stomp.
	OnStompStarted.Broadcast();
	if (!StompTarget || !StompDamageType || !StompDamageType->IsChildOf(UDamageType::StaticClass()))
	{
		return;
	}
	AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	const FVector Origin = bOwnersRootAsOriginLocation ? (Root ? Root->GetComponentLocation() : FVector::ZeroVector) : StompOriginLocation;
	TArray<AActor*> Ignored;
	if (Owner)
	{
		Ignored.Add(Owner);
	}
	UGameplayStatics::ApplyRadialDamage(this, Damage, Origin, AffectedAreaRadius, StompDamageType, Ignored, Owner,
		Owner ? Owner->GetInstigatorController() : nullptr, bScaleDamageWithDistanceFromOrigin, ECC_Visibility);
	ApplyShakeAndPush(Origin);
	StartStompBlock();
}

void UStompComponent::ApplyShakeAndPush(const FVector& Origin)
{
	if (bPlayCameraShake && CameraShake && CameraShake->IsChildOf(UCameraShakeBase::StaticClass()))
	{
		UGameplayStatics::PlayWorldCameraShake(this, CameraShake, Origin, CameraShakeInnerRadius, CameraShakeOuterRadius, 1.f, false);
	}
	// Checked again because the damage dealt before this runs other code, which can change the
	// target.
	if (!StompTarget)
	{
		return;
	}
	const double RadiusSquared = double(AffectedAreaRadius) * double(AffectedAreaRadius);
	const FVector TargetLocation = StompTarget->GetActorLocation();
	const double DistanceSquared = FVector::DistSquared(Origin, TargetLocation);
	// Also covers a radius of 0, which would otherwise be a divisor below.
	if (DistanceSquared >= RadiusSquared)
	{
		return;
	}
	double Force = PushForce;
	if (bScalePushForceWithDistanceFromOrigin)
	{
		// The fade uses squared distances: with radius 500 and force 500, a target 250 away gets
		// (250000 - 62500) / 250000 = 0.75, a push of 375.
		Force *= FMath::Max(RadiusSquared - DistanceSquared, 0.0) / RadiusSquared;
	}
	if (Force <= 0.0)
	{
		return;
	}
	// Away from the owner's body, even when the stomp was centred elsewhere (a foot, a collider).
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	FVector Direction = TargetLocation - (Root ? Root->GetComponentLocation() : FVector::ZeroVector);
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction.Normalize();
	}
	// The launch replaces the target's horizontal velocity but adds to its vertical one.
	StompTarget->LaunchCharacter(Direction * Force, true, false);
}

void UStompComponent::StartStompBlock()
{
	UWorld* World = GetWorld();
	if (!bShouldBlockNextStomp || !World)
	{
		return;
	}
	// Reusing the handle restarts a lock that is still running. A duration of zero or less sets no
	// timer, so no unlock follows from it.
	World->GetTimerManager().SetTimer(StompBlockTimer, this, &UStompComponent::UnlockStomping, StompBlockDuration, false);
}

void UStompComponent::UnlockStomping()
{
	OnUnlockStomping.Broadcast();
	if (UWorld* World = GetWorld())
	{
		// UnlockStomping can also be called early; clearing the timer keeps the pending one from
		// broadcasting again.
		World->GetTimerManager().ClearTimer(StompBlockTimer);
	}
}

void UStompComponent::SetStompOriginLocation(FVector NewStompOriginLocation)
{
	StompOriginLocation = NewStompOriginLocation;
}

void UStompComponent::SetStompTarget(ACharacter* NewTarget)
{
	StompTarget = NewTarget;
}
