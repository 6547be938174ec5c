#pragma once

// UMySkeletalMeshComponent: the skeletal mesh of the AI characters. A radial impulse that reaches
// it is not applied at once when the owner has an AI health: the health keeps it and applies it
// to the ragdoll once the bodies simulate, so a blast that kills also throws the body.

#include "CoreMinimal.h"
#include "Components/SkeletalMeshComponent.h"

#include "MySkeletalMeshComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Rendering", meta = (BlueprintSpawnableComponent))
class UMySkeletalMeshComponent : public USkeletalMeshComponent
{
	GENERATED_BODY()

public:
	// Handed to the owner's AI health as its pending radial impulse (the velocity-change flag is
	// dropped); the engine's radial impulse for any other owner.
	void AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange = false) override;

	// The engine's radial impulse, never handed on: how the AI health applies what it kept.
	void AddRadialImpulseForRagdoll(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange);
};
