#pragma once

// UDamageableBonesComponent: bone sets of a character that break off (their bone hidden) once the
// damage counted on the set's bone reaches a threshold while the owner's health is low enough.
// Breaking a set can take the owner's named weapons away, plays a sound and a particle, and by
// default ends the listening: one set per character unless more are allowed. Blasts can be
// processed bone by bone, one bone a frame.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/TimerHandle.h"

#include "DamageableBonesComponent.generated.h"

class AController;
class UHealthComponent;
class UParticleSystem;
class USkeletalMeshComponent;
class USoundBase;

USTRUCT(BlueprintType)
struct FDamgaeableBonesData
{
	GENERATED_BODY()

	// Hidden when the set breaks; the set's damage total is the one counted on this bone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	FName BoneName;

	// Hit bones that belong to the set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FName> DamageHandlerBones;

	// Only hits of the player character count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bOnlyFPPCanDamage = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	float HideBoneThreshold = 500.f;

	// The set breaks only while health / max health is at most this.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	float MinPercentageOfHealthToActivate = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bDamageableAfterDead = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TObjectPtr<USoundBase> DestructionSound = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TObjectPtr<UParticleSystem> DestructionParticle = nullptr;

	// Weapon components of the owner put into no-weapon mode when the set breaks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FName> WeaponComponentsNames;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBoneDamaged, FName, Bone);

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UDamageableBonesComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDamageableBonesComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void InitializeComponent() override;
	void Activate(bool bReset = false) override;
	void Deactivate() override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	TArray<FDamgaeableBonesData> Config;

	// After a first set broke, keep breaking other sets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bCanDamageMoreThanOneSet = false;

	UPROPERTY(BlueprintAssignable, Category = "Bones")
	FOnBoneDamaged OnBoneDamaged;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	bool bProcessRadialDamageEventForMultipleBones = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	float ExplosionDamageScaleFactor = 1.0f;

	// Blasts play the destruction effects at most once every this many bone steps plus one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bones")
	int32 ParticleEachNthFrame = 10;

	float GetAccumulatedBoneDamage(FName Bone) const;
	int32 GetPendingRadialEventCount() const { return PendingRadialEvents.Num(); }

private:
	UFUNCTION()
	void OnDamage(const FDamageInfo& DamageInfo);

	UFUNCTION()
	void OnRadialDamageEventReceived(const FRadialDamageEvent& RadialDamageEvent, float DamageAmount, AController* EventInstigator, AActor* DamageCauser);

	UFUNCTION()
	void ProcessRadialEvent(USkeletalMeshComponent* OwnerMesh, int32 CurrentIndex);

	void ProcessBoneSetDamage(const FDamgaeableBonesData& Set, const FDamageInfo& Hit);
	void DestroyBoneSet(const FDamgaeableBonesData& Set, EWeaponDamageCategory Category);
	void ScheduleRadialStep(USkeletalMeshComponent* OwnerMesh, int32 Index);

	TWeakObjectPtr<UHealthComponent> HealthComponent;
	TWeakObjectPtr<USkeletalMeshComponent> SkeletalMesh;
	FTimerHandle RadialProcessingTimer;
	TMap<FName, float> AccumulatedBoneDamage;
	bool bAnySetDestroyed = false;
	int32 RadialStepsSinceEffect = 0;
	bool bExplosiveEffectAllowed = false;
	TArray<FRadialDamageEvent> PendingRadialEvents;
};
