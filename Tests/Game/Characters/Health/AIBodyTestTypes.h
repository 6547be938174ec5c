#pragma once

// What the ragdoll and hit-reaction suites are built from: an AI character on the game's skeletal
// mesh, movement and AI controller, with an AI health that lets the tests read and set its
// reaction state; blocks to lie on (one the floor trace does not see); a listener of the AI
// health's notifications; and the small skeleton, ragdoll and animations they play.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"
#include "UObject/StrongObjectPtr.h"

#include "AIBodyTestTypes.generated.h"

class UAnimMontage;
class UAnimSequence;
class UBoxComponent;
class UPhysicsAsset;
class USkeletalMesh;
class USkeleton;
class UWeaponComponent;

UCLASS()
class UAIBodyTestHealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	void RebuildHitAnimations() { BuildHitAnimationsByBone(); }
	const TMap<FName, FHitAnimationsByAmmoType>& GetHitAnimationsByBone() const { return HitAnimationsByBone; }

	bool IsHitAnimationPlaying() const { return bHitAnimationPlaying; }
	bool IsHeavyHitActive() const { return bHeavyHitActive; }
	bool IsHeavyHitPlaying() const { return bHeavyHitPlaying; }
	int32 GetHeavyHitMontageCount() const { return HeavyHitMontages.Num(); }
	bool AreReactionsAllowed() const { return bReactionsAllowed; }
	void SetDamageReactChainDamage(float Damage) { DamageReactChainDamage = Damage; }
	void SetForceHeavyHit(bool bForce) { bForceHeavyHit = bForce; }

	FVector GetPendingRadialOrigin() const { return RadialOrigin; }
	float GetPendingRadialRadius() const { return RadialRadius; }
	float GetPendingRadialStrength() const { return RadialStrength; }
	float GetLastRagdollImpulseTime() const { return LastRagdollImpulseTime; }

	// An alive AI put into ragdoll by hand runs no after-dead actions (as the faint road leaves it).
	void SetRunAfterDeadActions(bool bRun) { bRunAfterDeadActions = bRun; }
	// Fainted, waiting GetUpWait seconds of lying still (for plays of the get-up montage by hand).
	void SetFaintedWithWait(float Wait)
	{
		bIsFainted = true;
		GetUpWait = Wait;
	}
	bool IsGettingUp() const { return bGettingUp; }
	UAnimMontage* GetChosenGetUpMontage() const { return ChosenGetUpMontage; }
	const FBeforeRagdollCollisionData& GetBeforeRagdollData() const { return BeforeRagdollData; }
	float GetAccumulatedDamage() const { return AccumulatedDamage; }
	void SetAccumulatedDamage(float Damage) { AccumulatedDamage = Damage; }
};

// Capsule 34 x 88 on its feet; the mesh sits 88 below the capsule centre, facing the capsule's way.
UCLASS()
class AAIBodyTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AAIBodyTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIBodyTestHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;
};

UCLASS()
class AAIBodyTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AAIBodyTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Records the AI health's notifications.
UCLASS()
class UAIBodyTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UAiHealthComponent* Health);

	UFUNCTION()
	void OnStartRagdoll() { ++RagdollStarts; }
	UFUNCTION()
	void OnRagdollEnd() { ++RagdollEnds; }
	UFUNCTION()
	void OnFaintEnd() { ++FaintEnds; }
	UFUNCTION()
	void OnGetUpFinished() { ++GetUpsFinished; }
	UFUNCTION()
	void OnHeavyHit(bool bState) { HeavyHitStates.Add(bState); }
	UFUNCTION()
	void OnBeforeRagdollData(FBeforeRagdollCollisionData AfterRagdollData) { SavedData.Add(AfterRagdollData); }

	int32 RagdollStarts = 0;
	int32 RagdollEnds = 0;
	int32 FaintEnds = 0;
	int32 GetUpsFinished = 0;
	TArray<bool> HeavyHitStates;
	TArray<FBeforeRagdollCollisionData> SavedData;
};

// The skeleton root - pelvis - spine - head, standing on the mesh origin: the pelvis 95 up with its
// X axis up the spine and its Y axis out of the belly (so the mesh's forward), the spine 25 and
// the head 60 above it. Every bone but the root has a sphere body of radius 10, joined spine to
// pelvis and head to spine.
struct FAIBodyTestAssets
{
	FAIBodyTestAssets();

	// The pelvis lying on its back (face up) and on its front, head towards the mesh's +X; standing.
	static FRotator PelvisFaceUp();
	static FRotator PelvisFaceDown();
	static FRotator PelvisStanding();

	// Length seconds; the pelvis held at PelvisRotation, the spine bending by SpinePitch at the end.
	UAnimSequence* MakeSequence(float Length, const FRotator& PelvisRotation = PelvisStanding(), double SpinePitch = -30.0) const;
	// The sequence in "DefaultSlot" with the blend times.
	UAnimMontage* MakeMontage(UAnimSequence* Sequence, float BlendIn = 0.f, float BlendOut = 0.f) const;

	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<UPhysicsAsset> Ragdoll;
	TStrongObjectPtr<USkeletalMesh> Mesh;
	// Keeps what MakeSequence and MakeMontage made.
	TStrongObjectPtr<UObject> Keeper;
};
