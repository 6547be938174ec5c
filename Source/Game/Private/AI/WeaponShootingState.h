#pragma once

// FWeaponShootingState: the shooting control's book of one AI weapon: its latest can-shoot verdict,
// the cone cosines it is judged with, the countdown that keeps it firing briefly after sight is
// lost, and the asynchronous traces in flight for it, with the values each was issued with.

#include "CoreMinimal.h"
#include "AI/CanShootResult.h"
#include "WorldCollision.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class AAIRifle;
class ULookAtComponent;
class UAIWeaponComponent;

struct FWeaponShootingState
{
	TWeakObjectPtr<UAIWeaponComponent> WeaponComponent;
	// The component's equipped weapon while it is an AI rifle.
	TWeakObjectPtr<AAIRifle> Rifle;
	ECanShootResult Result = ECanShootResult::WeaponNotReady;

	// Bound exactly while a trace of that kind is in flight for this entry; unbinding abandons it.
	FTraceDelegate LineOfSightTraceDelegate;
	FTraceDelegate ShootingLineTraceDelegate;

	// Seconds left to keep firing after the eye line of sight was lost.
	float StopShootingTimer = 0.f;
	float AllyConeCos = 1.f;
	// The ally cone, widened to half the rifle's current spread when that is wider.
	float AllyCheckConeCos = 1.f;
	float EnemyConeCos = 1.f;

	// What the line-of-sight trace in flight was issued with.
	FTraceHandle LineOfSightHandle;
	FVector LineOfSightStart = FVector::ZeroVector;
	FVector LineOfSightEnd = FVector::ZeroVector;
	TWeakObjectPtr<AActor> LineOfSightTarget;
	float LineOfSightDistSq = 0.f;
	TWeakObjectPtr<ULookAtComponent> LineOfSightLookAt;

	// What the shooting-line trace in flight was issued with.
	FTraceHandle ShootingLineHandle;
	FVector ShootingLineStart = FVector::ZeroVector;
	FVector ShootingLineEnd = FVector::ZeroVector;

	bool IsTraceInFlight() const { return LineOfSightTraceDelegate.IsBound() || ShootingLineTraceDelegate.IsBound(); }

	void ReleaseTraces()
	{
		LineOfSightTraceDelegate.Unbind();
		ShootingLineTraceDelegate.Unbind();
		LineOfSightHandle.Invalidate();
		ShootingLineHandle.Invalidate();
	}
};
