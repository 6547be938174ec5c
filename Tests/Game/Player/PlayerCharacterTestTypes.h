#pragma once

// Classes the player character suites build worlds from: the game mode with the game's classes,
// the player as its blueprint makes it, a player without any optional component, weapons for the
// alias slots (one with a scope), a vent receiver that records what it heard and a wall.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Interaction/VentNotificationInterface.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Weapon.h"

#include "PlayerCharacterTestTypes.generated.h"

UCLASS()
class APlayerCharacterTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	APlayerCharacterTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// With the thrower and the bullet-time resource, as the player blueprint adds them.
UCLASS()
class APlayerCharacterTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	APlayerCharacterTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Suppresses every optional component, as a heavier body deriving from the player does.
UCLASS()
class ABarePlayerCharacter : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ABarePlayerCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const TArray<FName>& OptionalComponentNames();
};

UCLASS()
class APlayerCharacterTestWeapon : public AWeapon
{
	GENERATED_BODY()
};

// Spawned apart from its item: a bomb stands in its alias slot as a class.
UCLASS()
class APlayerCharacterTestBombWeapon : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class APlayerCharacterTestBombItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	APlayerCharacterTestBombItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AVentReceiverProbe : public AActor, public IVentNotificationInterface
{
	GENERATED_BODY()

public:
	AVentReceiverProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnVentNotification(const FVector& Location, const FVector& Direction, float VentWaitTime) override;
	void OnVentNotChosen() override { ++NotChosen; }

	int32 Chosen = 0;
	int32 NotChosen = 0;
	FVector LastLocation = FVector::ZeroVector;
	FVector LastDirection = FVector::ZeroVector;
	float LastWaitTime = 0.0f;
};

UCLASS()
class APlayerCharacterTestScopedWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	APlayerCharacterTestScopedWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<class UScopeComponent> Scope;
};

// A solid box that blocks sight.
UCLASS()
class APlayerCharacterTestWall : public AActor
{
	GENERATED_BODY()

public:
	APlayerCharacterTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};
