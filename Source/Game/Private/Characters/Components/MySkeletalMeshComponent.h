#pragma once

// UMySkeletalMeshComponent: the skeletal mesh of the AI characters. Impulses are weakened while the
// body is a ragdoll; a radial impulse that reaches it is not applied at once when the owner has an
// AI health: the health keeps it and applies it to the ragdoll once the bodies simulate, so a blast
// that kills also throws the body. Its velocity follows the physics body while the pelvis
// simulates, and the radial damage's line of sight looks for a bone it can see rather than the
// centre of the bounds.

#include "CoreMinimal.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/DamageableCheckInterface.h"

#include "MySkeletalMeshComponent.generated.h"

class UAiHealthComponent;

UCLASS(Blueprintable, ClassGroup = "Rendering", meta = (BlueprintSpawnableComponent))
class UMySkeletalMeshComponent : public USkeletalMeshComponent, public IDamageableCheckInterface
{
	GENERATED_BODY()

public:
	void InitializeComponent() override;
	// Switching on waits for a mesh asset: without one there is nothing to tick.
	void SetComponentTickEnabled(bool bEnabled) override;
	// The root body's velocity while the pelvis simulates.
	FVector GetComponentVelocity() const override;
	// Scaled by the AI health's ImpulseMultiplierWhileInRagdoll while in ragdoll.
	void AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName = NAME_None) override;
	// Handed to the owner's AI health as its pending radial impulse (the velocity-change flag is
	// dropped); the engine's radial impulse for any other owner.
	void AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange = false) override;

	// The engine's radial impulse, never handed on: how the AI health applies what it kept.
	void AddRadialImpulseForRagdoll(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange);

	// Traces to the bone nearest Origin, then up its parents while something is in the way; true
	// with OutHitResult on the first bone seen (or when the last blocking hit is this mesh).
	bool CheckDamageableFrom(const FVector& Origin, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHitResult) override;

	UFUNCTION()
	void OnRagdollStart();
	UFUNCTION()
	void OnRagdollEnd();

	bool IsInRagdoll() const { return bInRagdoll; }

	// Bones tried by the line-of-sight test, the nearest included.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	uint8 MaxNumberOfChecksPerformedToFindBone = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	TArray<FName> BonesToBeIgnoredWhenCheckingForDamageableBone;

protected:
	// Kinematic bodies follow the animated pose at once, not on the next pose refresh.
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

private:
	// The bone nearest WorldLocation that is neither ignored nor scaled to zero; INDEX_NONE when none is.
	int32 FindClosestEligibleBone(const FVector& WorldLocation) const;
	// The bone's component-space transform, read from the leader pose when the mesh follows one.
	FTransform GetPoseTransform(int32 BoneIndex) const;

	TWeakObjectPtr<UAiHealthComponent> OwnerAIHealthComponent;
	bool bInRagdoll = false;
	float RagdollImpulseMultiplier = 1.f;
};
