#pragma once

// What the robot anim tests stand in the world: a floor, and a robot-like player character with two weapon sets
// under a sync component whose body mesh runs the anim class the test chose.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Player/FPPCharacter.h"
#include "PlayerTestGameMode.h"
#include "Weapons/Weapon.h"

#include "GorranAnimTestTypes.generated.h"

class UBoxComponent;
class UFPPWeaponsSyncComponent;
class UWeaponComponent;

UCLASS()
class AGorranAnimTestFloor : public AActor
{
	GENERATED_BODY()

public:
	AGorranAnimTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class AGorranAnimTestGun : public AWeapon
{
	GENERATED_BODY()

public:
	AGorranAnimTestGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGorranAnimTestLauncher : public AWeapon
{
	GENERATED_BODY()

public:
	AGorranAnimTestLauncher(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Two gun arms and one launcher arm, player weapon holders as on the robot. With bWithSync cleared before the spawn it has no sync
// component.
UCLASS()
class AGorranAnimTestRobot : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AGorranAnimTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The mesh and its anim class go in before begin play, so the anim instance begins play.
	void PostInitializeComponents() override;

	UPROPERTY()
	TArray<TObjectPtr<UWeaponComponent>> Arms;

	UPROPERTY()
	TObjectPtr<UFPPWeaponsSyncComponent> WeaponSyncComponent;

	static UClass* AnimClass;
	static bool bRemoveSync;
};
