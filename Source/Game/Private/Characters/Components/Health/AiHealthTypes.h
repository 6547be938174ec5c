#pragma once

// The records of the AI health's body side: hit-animation sets as designers fill them in, the
// per-bone lookup built from them, directional heavy hits, and the collision a mesh had before it
// went into ragdoll.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AiHealthTypes.generated.h"

class UALSAnimationPreset;
class UAnimMontage;
class UAnimSequence;
class USkinnedMeshComponent;

// One set of hit animations: the damage categories it serves, the bones it is for (none: the
// key "default"), the smallest damage that plays it and the chance that it plays.
USTRUCT(BlueprintType)
struct FHitAnimationWrapper
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TArray<TObjectPtr<UAnimMontage>> Animations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	bool bMelee = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	bool bSmallAmmo = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	bool bShotgunAmmo = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	bool bExplosion = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TArray<FName> Bones;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	float DamageThreshold = 0.f;

	// 0 to 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	float ChanceToPlay = 1.f;
};

// A heavy-hit animation for one direction: Angle in degrees around the character, 180 = from
// the front.
USTRUCT(BlueprintType)
struct FHitAnimationDirectional
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TSubclassOf<UALSAnimationPreset> AnimPreset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TObjectPtr<UAnimSequence> AnimSequence = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	float Angle = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	FName SlotName;
};

// The montages of one damage threshold.
USTRUCT(BlueprintType)
struct FArrayAnimProxy
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TArray<TObjectPtr<UAnimMontage>> Montages;

	float ChanceToPlay = 1.f;
};

// The hit animations of one bone by damage category, each map keyed by damage threshold and kept
// sorted largest first.
USTRUCT(BlueprintType)
struct FHitAnimationsByAmmoType
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TMap<float, FArrayAnimProxy> MeleeAnimations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TMap<float, FArrayAnimProxy> SmallAmmoAnimations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TMap<float, FArrayAnimProxy> ShotgunAmmoAnimations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hit")
	TMap<float, FArrayAnimProxy> ExplosionAnimations;
};

// The collision of one mesh as it was before the ragdoll.
struct FRagdollMeshCollision
{
	FName CollisionProfileName;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
	bool bGenerateOverlapEvents = false;
};

// The main mesh's collision before the ragdoll, and that of every other skeletal mesh of the owner
// by component name.
USTRUCT(BlueprintType)
struct FBeforeRagdollCollisionData
{
	GENERATED_BODY()

	// Something was saved and not yet given back.
	bool bSaved = false;
	FName CollisionProfileName;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
	bool bGenerateOverlapEvents = false;
	TMap<FName, FRagdollMeshCollision> OtherMeshes;
	// The leader pose each of those meshes followed (none: it followed nothing), by component name.
	TMap<FName, TWeakObjectPtr<USkinnedMeshComponent>> LeaderComponents;
};
