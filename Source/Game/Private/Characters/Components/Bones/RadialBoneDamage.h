#pragma once

// RadialBoneDamage: one step of a blast processed bone by bone, shared by the damageable and the
// destructible bones: the bone at an index of the mesh, whether the blast sees it (a trace on the
// blast-visibility channel) and the hit record it gets.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/DamageEvents.h"

class AActor;
class UWorld;
class USkeletalMeshComponent;
struct FTimerHandle;

namespace RadialBoneDamage
{
	// The first component hit of the event when it is a skeletal mesh.
	USkeletalMeshComponent* GetFirstHitMesh(const FRadialDamageEvent& Event);

	// Appends a copy of an event whose first hit is a skeletal mesh to Pending. Returns that mesh
	// when the caller is to start processing it, null when the event is ignored or the processing
	// under ProcessingTimer (set and not paused) will reach it.
	USkeletalMeshComponent* QueueEvent(const FRadialDamageEvent& Event, TArray<FRadialDamageEvent>& Pending, const FTimerHandle& ProcessingTimer, const UWorld* World);

	// Fills OutInfo for bone number BoneIndex of Mesh and returns true when the blast reaches it.
	// A trace that hits the mesh hands the damage to the bone it hit; one that hits anything else
	// leaves the bone unharmed.
	bool ComputeBoneDamage(const FRadialDamageEvent& Event, USkeletalMeshComponent* Mesh, int32 BoneIndex, float ScaleFactor, AActor* DamagedActor, FDamageInfo& OutInfo);
}
