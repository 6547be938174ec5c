#pragma once

// What the repair-kit and throwing suite builds its world from: the game's mode with a player that
// carries a thrower, and a crate that can be grabbed and thrown.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Weapon.h"

#include "RepairKitThrowingTestTypes.generated.h"

class UThrowingMechanicReceiverComponent;

UCLASS()
class ARepairKitThrowingTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ARepairKitThrowingTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ARepairKitThrowingTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class ARepairKitThrowingTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ARepairKitThrowingTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ARepairKitThrowingTestCrate : public AActor
{
	GENERATED_BODY()

public:
	ARepairKitThrowingTestCrate(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UThrowingMechanicReceiverComponent> Receiver;
};
