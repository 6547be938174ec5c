#pragma once

// The AI controller suite's world: the game's game mode, a floor, AI characters with the AI
// health, a look-at, the AI movement, two AI weapon holders and a fight-area membership, a bare
// character without any of them, and a controller that writes down its calls.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "AI/FindNextTargetStrategy.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Character.h"

#include "Enemies/FriendlyAICharacter.h"
#include "Enemies/FriendlyAIController.h"
#include "Enemies/Motorbike.h"
#include "ControllerTestTypes.generated.h"

class UAIWeaponComponent;
class UAiHealthComponent;
class UBoxComponent;
class UCoverComponent;
class AAIWaypoint;
class UFightAreaUserComponent;
class ULookAtComponent;
class UPlayerDetectionComponent;
class USplineComponent;

UCLASS()
class AControllerTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AControllerTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The game's controller; it writes down the calls of its virtual steps the tests follow.
UCLASS()
class AControllerTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AControllerTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	void AssignBlackboardValues(APawn* InPawn) override;
	void StartPawnComponents() override;
	void StopPawnComponents() override;
	void ActivateLookAround() override;
	void RespondToAIStateChange(EAIState OldState, EAIState NewState) override;

	TArray<FString> Calls;
};

// An AI pawn with what the controller connects to; tests possess it themselves.
UCLASS()
class AControllerTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AControllerTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;

	UPROPERTY()
	TObjectPtr<UAIWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<UAIWeaponComponent> SecondWeapons;

	UPROPERTY()
	TObjectPtr<UFightAreaUserComponent> FightAreas;

	UPROPERTY()
	TObjectPtr<UPlayerDetectionComponent> Detection;
};

// A reference-point claimant that may refuse to leave its point.
UCLASS()
class UControllerTestClaimant : public UManageAIRefPointComponent
{
	GENERATED_BODY()

public:
	bool LeaveReferencePoint() override;
	bool bRefuseLeave = false;
	int32 Leaves = 0;
};

// A reference point that hands itself to the claimant of the pawn that claims it.
UCLASS()
class AControllerTestPoint : public AReferencePointOnMap
{
	GENERATED_BODY()

public:
	void ClaimForPawn(APawn* Pawn) override;
};

// A next-target plan over a fixed list of targets, one per Execute; finished after the last.
UCLASS()
class UControllerTestStrategy : public UFindNextTargetStrategy
{
	GENERATED_BODY()

public:
	void Execute_Implementation() override;
	TArray<FWaypointProperties> Plan;
	int32 Next = 0;
};

// A patrolling AI pawn: a reference-point claimant, and a mesh that plays the waypoints' montages.
UCLASS()
class AControllerTestPatrolCharacter : public AControllerTestCharacter
{
	GENERATED_BODY()

public:
	AControllerTestPatrolCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UControllerTestClaimant> Claimant;
};

// A character with none of the AI's own components.
UCLASS()
class AControllerTestBareCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AControllerTestBareCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A box that blocks everything; tests size it.
UCLASS()
class AControllerTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AControllerTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A spline tests lay out.
UCLASS()
class AControllerTestSpline : public AActor
{
	GENERATED_BODY()

public:
	AControllerTestSpline(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USplineComponent> Spline;
};

// A drone's controller: the drones' secondary move-to in place of the common one.
UCLASS()
class AControllerTestDroneController : public AControllerTestController
{
	GENERATED_BODY()

public:
	AControllerTestDroneController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Records what the controller re-broadcasts.
UCLASS()
class UControllerTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSecondaryMovementFinished(int32 RequestType, uint8 Result);
	UFUNCTION()
	void OnPawnGetWaypoint(APawn* Pawn) { (void)Pawn; ++PawnGetWaypoint; }
	UFUNCTION()
	void OnWaypointReached(AAIWaypoint* Waypoint);
	UFUNCTION()
	void OnPawnGetWaypointWithRotation() { ++TurnsEnded; }
	UFUNCTION()
	void OnPathFinished(AAIWaypoint* Waypoint) { PathsFinished.Add(Waypoint); }
	UFUNCTION()
	void OnWaypointSystemStateChanged(EWaypointSystemState NewState) { States.Add(NewState); }

	int32 PawnGetWaypoint = 0;
	int32 TurnsEnded = 0;
	// The patrol's flags at the last arrival of Watched.
	TWeakObjectPtr<UWaypointSystem> Watched;
	bool bReadyAtReach = false;
	bool bRotatingAtReach = false;
	EGameplaySystemControlScheme SchemeAtReach = EGameplaySystemControlScheme::NotDefined;
	TArray<AAIWaypoint*> Reached;
	TArray<AAIWaypoint*> PathsFinished;
	TArray<EWaypointSystemState> States;

	TArray<TPair<int32, uint8>> Finished;
};

class UM62HealthComponent;
class UThrowerComponent;

// A walker machine: its health overloads.
UCLASS()
class AHooksTestWalker : public AAICharacter
{
	GENERATED_BODY()

public:
	AHooksTestWalker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UM62HealthComponent> Health;
};

// A robot soldier with a thrower.
UCLASS()
class AHooksTestThrower : public AControllerTestCharacter
{
	GENERATED_BODY()

public:
	AHooksTestThrower(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UThrowerComponent> Thrower;
};

// A bike with a mesh that collides.
UCLASS()
class AHooksTestBike : public AMotorbike
{
	GENERATED_BODY()

public:
	AHooksTestBike(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

class UALSComponent;

// An ally's controller that starts AWARE, so its pawn's begin play has a state to copy.
UCLASS()
class AHooksTestFriendController : public AFriendlyAIController
{
	GENERATED_BODY()

public:
	AHooksTestFriendController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An ally with its locomotion, taken by its own controller when it is spawned.
UCLASS()
class AHooksTestFriend : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AHooksTestFriend(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UALSComponent> ALS;
};
