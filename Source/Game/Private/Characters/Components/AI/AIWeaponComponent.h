#pragma once

// UAIWeaponComponent: the weapon holder of AI pawns. It carries the shooting cones the shooting
// decisions use, the factor that scales the damage of the pawn's AI weapons, and the tags of
// obstacles its shots pass. It overrides the configuration of rifles of given classes, fires only
// while the AI is aggressive, holds automatic reloads while crouching or while an action that may
// not be interrupted runs, suspends the weapon while the pawn has fainted, and drops the weapon as
// a pickup when the pawn dies or loses the bone that holds it.

#include "CoreMinimal.h"
#include "AI/AICommonActionInterface.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/AIRifleInstanceParams.h"
#include "Characters/Components/Bones/DestructibleBonesComponent.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "Characters/Components/WeaponComponent.h"
#include "Containers/Map.h"
#include "Engine/TimerHandle.h"

#include "AIWeaponComponent.generated.h"

class AAIRifle;
class ALootItemActor;
class ARifle;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnAIWeaponReload, bool, bReloaded, bool, bIsOwnerMoving);

// The interruption the weapon holder asks the pawn's other actions about before reloading.
namespace EAICommonActionReaction
{
constexpr uint8 AutomaticReload = 4;
}

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UAIWeaponComponent : public UWeaponComponent, public IAICommonActionInterface
{
	GENERATED_BODY()

public:
	UAIWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A reload started (bReloaded) or ended, and whether the pawn moves meanwhile.
	UPROPERTY(BlueprintAssignable, Category = "Weapons")
	FOnAIWeaponReload OnAIWeaponReload;

	// Half-angle of the cone in which a target may be fired at, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float EnemyShootingCone = 30.f;

	// Half-angle of the cone in which a friendly pawn blocks fire, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float AllyShootingCone = 1.f;

	// Multiplies the damage of the pawn's AI rifle and melee hits; the weapon's own damage stays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float DamageDealtMultiplier = 1.f;

	// A failed eye line of sight does not stop the shooting decision; the traced line decides.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	bool bCanShootThroughPenetrableObjects = false;

	// Obstacles carrying one of these actor tags do not block fire.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	TArray<FName> ShootPenetrableActorTags;

	// Per rifle class: what this holder changes of the rifle's AI configuration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	TMap<TSubclassOf<AAIRifle>, FAIRifleInstanceParams> RifleOverrideParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons|Drop")
	bool bShouldDropWeaponOnDeath = true;

	// The dropped pickup's class; unset (or not a pickup) means the plain pickup.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons|Drop")
	TSubclassOf<AActor> LootItemBaseClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons|Drop")
	int32 AmmoToDropMin = 20;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons|Drop")
	int32 AmmoToDropMax = 40;

	// Seconds from death to the drop; 0 or less drops at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons|Drop")
	float TimeToTriggerDropWeapon = 0.5f;

	// Cap of the dropped pickup's speed, cm/s.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons|Drop")
	float MaxDropVelocity = 200.f;

	// The cosines of the two cones, as the shooting decisions compare them.
	float GetEnemyConeCos() const { return FMath::Cos(EnemyShootingCone * UE_PI / 180.f); }
	float GetAllyConeCos() const { return FMath::Cos(AllyShootingCone * UE_PI / 180.f); }

	// ---- Weapon holder ----

	void InitializeComponent() override;
	void BeginPlay() override;
	void StartShooting() override;
	void EquipWeapon() override;
	void UnequipWeapon() override;
	bool ShouldReload() const override;
	bool CanStartAutomaticReload() const override;

	// ---- Common action: a reload in progress ----

	bool IsCommonActionActive() const override { return IsReloading(); }
	bool CanReactDuringCommonAction(uint8 /*ReactionKind*/) const override { return true; }
	void OnCommonActionReaction(uint8 ReactionKind) override;

	// ---- Delegate targets ----

	UFUNCTION()
	void OnAIAttitudeChanged(EAIAttitude AIAttitude);
	UFUNCTION()
	void OnMovementStyleChanged(EMovementStyle NewStyle);
	UFUNCTION()
	void OnRifleReloading(bool bIsReloading, bool bIsCurrentlyMoving);
	UFUNCTION()
	void OnFainted();
	UFUNCTION()
	void OnFaintEnd();
	UFUNCTION()
	void OnOwnerDeath(APawn* Pawn);
	UFUNCTION()
	void OnBoneDestruction(FName Bone, EBoneRemovalActionType BoneRemovalActionType);

	// Drops the current weapon as a pickup and destroys the held one.
	UFUNCTION()
	void DropWeapon();

	AAIRifle* GetCurrentAIRifle() const { return CurrentAIRifle.Get(); }
	const TArray<FName>& GetWeaponBoneChain() const { return WeaponBoneChain; }
	bool IsAggressive() const { return bIsAggressive; }
	EMovementStyle GetCurrentMovementStyle() const { return CurrentMovementStyle; }
	// The pickup the last drop made, if any.
	ALootItemActor* GetDroppedItem() const { return DroppedItem.Get(); }

private:
	void ApplyRifleOverrideParams();
	void BindRifleReloading(bool bBind);

	TWeakObjectPtr<AAIRifle> CurrentAIRifle;
	// The bone of WeaponAttachPoint and its parents up to the root.
	TArray<FName> WeaponBoneChain;
	bool bIsAggressive = true;
	EMovementStyle CurrentMovementStyle = EMovementStyle::DEFAULT;
	TArray<TWeakObjectPtr<UActorComponent>> CommonActionComponents;
	FTimerHandle DropWeaponTimer;
	TWeakObjectPtr<ALootItemActor> DroppedItem;
};
