#pragma once

// What the player health suite builds its world from: the game's mode with a player that carries
// the attribute set and camera-shake table its blueprint gives it, an AI attacker with an AI
// component, a weapon whose damage category the test chooses, a healing item, a damage type with
// a screen effect, a notify that counts how often it fired, and a listener of the health's events.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"
#include "Camera/CameraShakeBase.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Framework/MyGameMode.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "UObject/Object.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Weapon.h"

#include "PlayerHealthTestTypes.generated.h"

class UAIComponent;
class UAttributeSetBase;

UCLASS()
class APlayerHealthTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	APlayerHealthTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The player with an attribute set (regeneration cap 0.5, room for healing items) and shakes for
// hits above 10, 30 and 60 damage (authored out of order) and for humanoid attackers.
UCLASS()
class APlayerHealthTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	APlayerHealthTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The glitch curves before begin play, where the health reads the cycle's length: the hit
	// layer rises from 0 to 1 over a second, the death layer falls from 1 to 0.
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAttributeSetBase> Attributes;
};

UCLASS()
class UPlayerHealthTestShakeSmall : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class UPlayerHealthTestShakeMedium : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class UPlayerHealthTestShakeLarge : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class UPlayerHealthTestShakeHumanoid : public UCameraShakeBase
{
	GENERATED_BODY()
};

// An attacker the AI controller possesses; its type decides the shake of its hits.
UCLASS()
class APlayerHealthTestEnemy : public AAICharacter
{
	GENERATED_BODY()

public:
	APlayerHealthTestEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

};

// A damage causer of the category the test sets.
UCLASS()
class APlayerHealthTestWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	EWeaponDamageCategory GetWeaponDamageCategory() const override { return Category; }

	EWeaponDamageCategory Category = EWeaponDamageCategory::Undefined;
};

UCLASS()
class UPlayerHealthTestDamageType : public UMyDamageType
{
	GENERATED_BODY()
};

UCLASS()
class UPlayerHealthTestCurveDamageType : public UMyDamageType
{
	GENERATED_BODY()
};

// Counts its firings, in every instance of the process.
UCLASS()
class UPlayerHealthTestNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	static int32 Fired;
};

UCLASS()
class UPlayerHealthTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UFPPHealthComponent& Health);

	UFUNCTION()
	void OnHealingStateChanged(bool bState) { HealingStates.Add(bState); }

	UFUNCTION()
	void OnActualDamageTaken(const FFPPDamageInfo& DamageInfo) { Applied.Add(DamageInfo.Damage); }

	UFUNCTION()
	void OnDeath(APawn* /*Pawn*/) { ++Deaths; }

	TArray<bool> HealingStates;
	TArray<float> Applied;
	int32 Deaths = 0;
};
