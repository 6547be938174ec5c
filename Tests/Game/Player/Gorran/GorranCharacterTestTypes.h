#pragma once

// What the robot suite builds its world from: the game's mode whose default pawn is a test robot
// (a placeholder weapon in each of its four holders and a HUD widget class of its own), abilities
// answering the stomp's and the repair kit's activation tags, and a floor.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "HUD/FPPHudWidget.h"
#include "Player/Gorran/GorranCharacter.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Weapon.h"

#include "GorranCharacterTestTypes.generated.h"

UCLASS()
class AGorranTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AGorranTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGorranTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

// A rifle whose aim field of view and rate of fire the tests set. Its trigger is the weapon's own:
// the robot's tests follow its weapon sets, not the rifle's firing cycle.
UCLASS()
class AGorranTestMachineGun : public AFPPRifle
{
	GENERATED_BODY()

public:
	AGorranTestMachineGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StartShooting_Implementation() override { AWeapon::StartShooting_Implementation(); }
	void StopShooting_Implementation(bool bImmediately) override { AWeapon::StopShooting_Implementation(bImmediately); }
};

UCLASS()
class AGorranTestRocketLauncher : public AFPPRifle
{
	GENERATED_BODY()

public:
	AGorranTestRocketLauncher(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StartShooting_Implementation() override { AWeapon::StartShooting_Implementation(); }
	void StopShooting_Implementation(bool bImmediately) override { AWeapon::StopShooting_Implementation(bImmediately); }
};

UCLASS()
class UGorranTestHud : public UFPPHudWidget
{
	GENERATED_BODY()
};

UCLASS()
class AGorranTestRobot : public AGorranCharacter
{
	GENERATED_BODY()

public:
	AGorranTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Stands for abilities the player character's own setup would leave on the component before
	// begin play; given at post-initialisation when set.
	static TSubclassOf<UGameplayAbility> GrantedBeforeBeginPlay;

	void PostInitializeComponents() override;
};

// Counts its activations and ends at once.
UCLASS()
class UGorranTestAbility : public UGameplayAbility
{
	GENERATED_BODY()

public:
	UGorranTestAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	static int32 Activations;
};

UCLASS()
class UGorranTestStomp : public UGorranTestAbility
{
	GENERATED_BODY()

public:
	UGorranTestStomp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UGorranTestRepairKit : public UGorranTestAbility
{
	GENERATED_BODY()

public:
	UGorranTestRepairKit(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGorranTestFloor : public AActor
{
	GENERATED_BODY()

public:
	AGorranTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};
