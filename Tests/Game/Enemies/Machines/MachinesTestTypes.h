#pragma once

// The machines suite's own types: the game's game mode with the player, a rifle whose damage the
// tests read, turrets of each kind with a look-at head and a quiet controller, a damage type pair
// for the disable map, a door and a block.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Enemies/Machines/AutonomousTurret.h"
#include "Enemies/Machines/BaseEnemyTurretController.h"
#include "Enemies/Machines/EnemyTurretWithGunner.h"
#include "Enemies/Machines/EnemyTurretWithGunnerController.h"
#include "Enemies/Machines/TankTrackPlacementComponent.h"
#include "Enemies/Machines/SkarnTankController.h"
#include "Enemies/M62Character.h"
#include "Enemies/M62Controller.h"
#include "Enemies/SkarnAerial.h"
#include "Enemies/SkarnAerialController.h"
#include "Enemies/SkarnTank.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Firearms/AIRifle.h"

#include "MachinesTestTypes.generated.h"

class UBoxComponent;
class UHealthComponent;
class UM62HealthComponent;
class UStompComponent;
class UBreachableComponent;
class UInteractiveComponent;

UCLASS()
class AMachinesTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AMachinesTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AMachinesTestRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	AMachinesTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The turret controllers with their senses quiet: the tests drive the AI state themselves.
UCLASS()
class AMachinesTestTurretController : public ABaseEnemyTurretController
{
	GENERATED_BODY()

public:
	AMachinesTestTurretController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

UCLASS()
class AMachinesTestGunnerController : public AEnemyTurretWithGunnerController
{
	GENERATED_BODY()

public:
	AMachinesTestGunnerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

// An enemy turret with a head (MaxHealth 100, the test rifle), possessed when spawned.
UCLASS()
class AMachinesTestTurret : public AAutonomousTurret
{
	GENERATED_BODY()

public:
	AMachinesTestTurret(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

// The same turret on the player's side from the start.
UCLASS()
class AMachinesTestFriendlyTurret : public AMachinesTestTurret
{
	GENERATED_BODY()

public:
	AMachinesTestFriendlyTurret(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AMachinesTestGunnerTurret : public AEnemyTurretWithGunner
{
	GENERATED_BODY()

public:
	AMachinesTestGunnerTurret(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The pawn that mans a gunner turret.
UCLASS()
class AMachinesTestGunner : public ACharacter
{
	GENERATED_BODY()

public:
	AMachinesTestGunner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent;
};

// An EMP-like damage type and one derived from it, for the disable map's subclass rule.
UCLASS()
class UMachinesTestShockDamage : public UMyDamageType
{
	GENERATED_BODY()
};

UCLASS()
class UMachinesTestStrongShockDamage : public UMachinesTestShockDamage
{
	GENERATED_BODY()
};

UCLASS()
class UMachinesTestOtherDamage : public UMyDamageType
{
	GENERATED_BODY()
};

UCLASS()
class AMachinesTestTankController : public ASkarnTankController
{
	GENERATED_BODY()

public:
	AMachinesTestTankController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

// The tracked machine with a one-bone body that plays montages, possessed when spawned.
UCLASS()
class AMachinesTestTank : public ASkarnTank
{
	GENERATED_BODY()

public:
	AMachinesTestTank(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

UCLASS()
class AMachinesTestAerialController : public ASkarnAerialController
{
	GENERATED_BODY()

public:
	AMachinesTestAerialController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

UCLASS()
class AMachinesTestAerial : public ASkarnAerial
{
	GENERATED_BODY()

public:
	AMachinesTestAerial(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AMachinesTestWalkerController : public AM62Controller
{
	GENERATED_BODY()

public:
	AMachinesTestWalkerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};

// The walker with its machine health and a stomp, possessed when spawned.
UCLASS()
class AMachinesTestWalker : public AM62Character
{
	GENERATED_BODY()

public:
	AMachinesTestWalker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UM62HealthComponent> Health;
	UPROPERTY()
	TObjectPtr<UStompComponent> Stomp;
};

// A plain actor to aim at.
UCLASS()
class AMachinesTestMarker : public AActor
{
	GENERATED_BODY()

public:
	AMachinesTestMarker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A door that can be opened or breached; ShapeOnly has neither component.
UCLASS()
class AMachinesTestDoor : public AActor
{
	GENERATED_BODY()

public:
	AMachinesTestDoor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UInteractiveComponent> Interactive;
	UPROPERTY()
	TObjectPtr<UBreachableComponent> Breachable;
};

// Hears the events the tests listen to, as text in order: "Battle(true)", "Disable(Shock, false)".
UCLASS()
class UMachinesTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnBattle(bool bInBattle);
	UFUNCTION()
	void OnDisable(const UDamageType* DamageType, bool bDisabled);
	UFUNCTION()
	void OnTankOverloaded();
	UFUNCTION()
	void OnTankOverloadFinished();
	UFUNCTION()
	void OnBehaviorState(EGorranBehaviorState BehaviorState);
	UFUNCTION()
	void OnOverloaded();
	UFUNCTION()
	void OnOverloadedFinished(bool bInterrupted);

	TArray<FString> Heard;
};

// A tracked body: four body pivots 60 above the mesh origin (front and back 200 out, sides 150),
// four track pivots 30 above it; the mesh sits 90 below the capsule centre.
UCLASS()
class AMachinesTestTrackedBody : public ACharacter
{
	GENERATED_BODY()

public:
	AMachinesTestTrackedBody(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UTankTrackPlacementComponent> TrackPlacement;
	UPROPERTY()
	TArray<TObjectPtr<USceneComponent>> BodyPivots;
	UPROPERTY()
	TArray<TObjectPtr<USceneComponent>> TrackPivots;
};

UCLASS()
class AMachinesTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AMachinesTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};
