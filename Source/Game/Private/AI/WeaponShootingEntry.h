#pragma once

// FWeaponShootingEntry: the shooting control's book of one AI weapon: its latest can-shoot verdict and
// the asynchronous traces in flight for it, with the values each was issued with.

#include "CoreMinimal.h"
#include "AI/CanShootResult.h"
#include "WorldCollision.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class ULookAtComponent;
class UAIWeaponComponent;

struct FWeaponShootingEntry
{
	TWeakObjectPtr<UAIWeaponComponent> WeaponComponent;
	ECanShootResult Result = ECanShootResult::WeaponNotReady;

	// Bound exactly while a trace of that kind is in flight for this entry; unbinding abandons it.
	FTraceDelegate LineOfSightTraceDelegate;
	FTraceDelegate ShootingLineTraceDelegate;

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
