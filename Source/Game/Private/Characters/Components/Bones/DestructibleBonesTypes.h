#pragma once

// The records of the destructible-bones component: how a bone goes, the bones of a setup with
// their threshold and effects, and the bone lists hidden at start or together with a bone.

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "UObject/SoftObjectPtr.h"

#include "DestructibleBonesTypes.generated.h"

class UNiagaraSystem;
class UParticleSystem;
class USoundBase;

UENUM(BlueprintType)
enum class EBoneRemovalActionType : uint8
{
	// Hide the bone and terminate its physics body.
	HideBone = 0,
	// Break the bone's constraint so the part falls off.
	BreakConstraint = 1,
};

USTRUCT(BlueprintType)
struct FDestructibleBones
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	FName BoneName;

	// Bones held up by this one: they go when their last holder has gone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FName> SupportBones;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	EBoneRemovalActionType BoneRemovalActionType = EBoneRemovalActionType::HideBone;

	// Use this bone's own particle lists instead of the setup's particle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bOverrideConfigParticles = false;

	// Preferred when not empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<TSoftObjectPtr<UNiagaraSystem>> OverriddenNiagaraParticleToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<TSoftObjectPtr<UParticleSystem>> OverriddenParticleToSpawn;
};

USTRUCT(BlueprintType)
struct FDestructibleBonesSetup
{
	GENERATED_BODY()

	// Compared as a float with a bone's damage total.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	int32 DamageToHide = 50;

	// Preferred over ParticleToSpawn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TSoftObjectPtr<UNiagaraSystem> NiagaraParticleToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TSoftObjectPtr<UParticleSystem> ParticleToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	FVector ParticleScale = FVector(1.0, 1.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TSoftObjectPtr<USoundBase> SoundToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bOnlyPlayerCanDestroy = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FDestructibleBones> Bones;
};

USTRUCT(BlueprintType)
struct FBonesToHide
{
	GENERATED_BODY()

	// The owner's skeletal mesh component of that name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	FName MeshComponentName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FName> Bones;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TEnumAsByte<EPhysBodyOp> PhysicsBodyOption = PBO_None;
};

USTRUCT(BlueprintType)
struct FBoneArray
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FName> Bones;
};
