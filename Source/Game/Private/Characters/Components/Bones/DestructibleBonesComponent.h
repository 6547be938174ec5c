#pragma once

// UDestructibleBonesComponent: bones of a character that are shot off. A bone of a setup goes
// (hidden with its body, or its constraint broken) once its damage reaches the setup's threshold.
// A swap entry first shows a damaged bone in place of the intact one; a terminate entry hides
// further bones with it; bones held up by others fall when their last holder has gone. Blasts are
// processed bone by bone and hand their removals to the destructible manager. The removed bones
// are saved and re-applied (without effects) at begin play and on every activation of the owner.

#include "CoreMinimal.h"
#include "Characters/Components/Bones/DestructibleBonesTypes.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/TimerHandle.h"
#include "Save/SaveLoadObjectInterface.h"

#include "DestructibleBonesComponent.generated.h"

class AController;
class UDestructibleManager;
class UHealthComponent;
class USkeletalMeshComponent;

// A node of the support graph: a destructible bone, the nodes it holds up and the nodes holding it.
// A removed node stays in place, marked gone, so that the indices of the others hold.
struct FDestructibleBoneSupportNode
{
	FName BoneName;
	TArray<int32> Supported;
	TArray<int32> Holders;
	bool bInGraph = true;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnBoneDestruction, FName, Bone, EBoneRemovalActionType, BoneRemovalActionType);

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UDestructibleBonesComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UDestructibleBonesComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void UninitializeComponent() override;
	void Activate(bool bReset = false) override;
	void Deactivate() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Swaps and terminates every mapped bone not yet removed, with effects; records nothing.
	// bExplosion changes nothing.
	UFUNCTION(BlueprintCallable, Category = "Bones")
	void ForceDestroyOnGivenBones(bool bExplosion);

	// Re-applies DestroyedBones on every skeletal mesh of the owner, without effects.
	UFUNCTION(BlueprintCallable, Category = "Bones")
	void HideDestroyedBones();

	UFUNCTION(BlueprintCallable, Category = "Bones")
	void HideProvidedBones(USkeletalMeshComponent* Mesh, const TArray<FName>& BonesToHide, TEnumAsByte<EPhysBodyOp> PhysicsBodyOptionForBonesToHide);

	// The removal with the swap rules; the destructible manager serves its requests through it.
	void RemoveBoneWithSwap(FName Bone, bool bAlreadyHidden, EBoneRemovalActionType RemovalType, bool bOverride, bool bExplosive, bool bSpawnEffects);

	const TSet<FName>& GetDestroyedBones() const { return DestroyedBones; }
	float GetAccumulatedBoneDamage(FName Bone) const;
	int32 GetPendingRadialEventCount() const { return PendingRadialEvents.Num(); }
	// The bones still in the support graph, in node order.
	TArray<FName> GetSupportGraphBones() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FDestructibleBonesSetup> DestructibleConfig;

	UPROPERTY(BlueprintAssignable, Category = "Bones")
	FOnBoneDestruction OnBoneDestruction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	float ExplosionDamageScaleFactor = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bProcessSupportedBones = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bHideBonesAtInit = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FBonesToHide> HiddenBonesAtInit;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bSwapBoneVisibility = false;

	// The intact bone to the damaged bone shown in its place.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TMap<FName, FName> SwapBoneVisibilityMap;

	// A later hit on a swapped (hidden) bone removes it for good.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bTerminateHiddenBone = false;

	// Bones hidden together with a bone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TMap<FName, FBoneArray> TerminateBoneMap;

private:
	UFUNCTION()
	void OnDamage(const FDamageInfo& DamageInfo);

	UFUNCTION()
	void OnOwnerActivated(AActor* ActivatedActor);

	UFUNCTION()
	void OnRadialDamageEventReceived(const FRadialDamageEvent& RadialDamageEvent, float DamageAmount, AController* EventInstigator, AActor* DamageCauser);

	void ProcessRadialEvent(TWeakObjectPtr<USkeletalMeshComponent> OwnerMeshWeakPtr, int32 CurrentIndex);
	void ScheduleNextRadialStep(TWeakObjectPtr<USkeletalMeshComponent> OwnerMesh, int32 Index);

	void DamageBone(const FDestructibleBonesSetup& Setup, const FDamageInfo& Hit, const FDestructibleBones& Entry);
	void DestroyBoneWithCategory(EWeaponDamageCategory Category, FName Bone, bool bAlreadyHidden, EBoneRemovalActionType RemovalType, bool bOverride);
	void RemoveBone(FName Bone, bool bExplosive, bool bSpawnEffects, EBoneRemovalActionType RemovalType, bool bOverride);
	void SpawnBoneEffects(FName Bone, bool bOverride);
	void ShowSwapBone(FName Bone, EPhysBodyOp Option);
	void HideTerminatedBones(FName Bone, EPhysBodyOp Option);

	void BindHealth();
	void UnbindHealth();

	void BuildSupportGraph();
	TArray<FName> DetachFromSupportGraph(FName Bone);
	int32 FindSupportNode(FName Bone) const;

	// Removed bones; written to and read from the save game.
	UPROPERTY(SaveGame)
	TSet<FName> DestroyedBones;

	FTimerHandle RadialProcessingTimer;
	FTimerHandle NextBoneTimer;
	TWeakObjectPtr<UDestructibleManager> DestructibleManager;
	TWeakObjectPtr<UHealthComponent> HealthComponent;
	TWeakObjectPtr<USkeletalMeshComponent> LastHitMesh;
	TArray<FDestructibleBoneSupportNode> SupportGraph;
	TMap<FName, float> AccumulatedBoneDamage;
	TArray<FRadialDamageEvent> PendingRadialEvents;
};
