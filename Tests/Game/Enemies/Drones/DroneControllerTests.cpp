// The drone controllers: their substituted components, the blackboard keys they publish from the
// drone's record (and the big drone's rocket keys), a pawn that is no drone, the swarm's set
// following the AI state, and the plasma drone's two guns taking turns.

#include "DroneTestFixture.h"
#include "DroneTestTypes.h"

#include "AI/DroneSndMoveToComponent.h"
#include "AI/Navigation/MyFloatingPathFollowingComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Enemies/Drones/BigDrone.h"
#include "Enemies/Drones/BigDroneController.h"
#include "Enemies/Drones/DroneHiveComponent.h"
#include "Enemies/Drones/PlasmaDroneController.h"
#include "Weapons/Firearms/AutoTargetingRocketLauncher.h"

// The class defaults are enough here, as the components are already chosen at construction;
// nothing is spawned. The derived controllers are checked too, since a subclass could replace a
// component again.
TEST_F(FDronesTest, EveryDroneControllerFliesWithTheDronesComponents)
{
	for (UClass* Class : {ADroneController::StaticClass(), ABigDroneController::StaticClass(), APlasmaDroneController::StaticClass()})
	{
		const ADroneController* Controller = Cast<ADroneController>(Class->GetDefaultObject());
		ASSERT_NE(Controller, nullptr);
		EXPECT_TRUE(Controller->GetPathFollowingComponent() && Controller->GetPathFollowingComponent()->IsA<UMyFloatingPathFollowingComponent>())
			<< *Class->GetName();
		EXPECT_TRUE(Controller->AISecondaryMoveToComponent && Controller->AISecondaryMoveToComponent->IsA<UDroneSndMoveToComponent>()) << *Class->GetName();
		EXPECT_TRUE(Controller->bUseConfirmationForTargetVisibility) << *Class->GetName();
	}
	// Starting at 1 makes the first fire request switch to 0, the order that the plasma drone's
	// test expects.
	EXPECT_EQ(GetDefault<APlasmaDroneController>()->GetNextGun(), 1);
}

TEST_F(FDronesTest, TheControllerPublishesTheDronesRecordAfterTheCommonKeys)
{
	ADrone* Drone = SpawnDrone(FVector(0.0, 0.0, 500.0));
	ASSERT_NE(Drone, nullptr);
	// The record is changed before possession, because taking the pawn is what publishes it; 35
	// must arrive on the blackboard as ChanceToDodge.
	Drone->DroneParams.ChanceToDodge = 35;
	Drone->DroneParams.bAllowAttackAndMove = true;
	ADroneController* Controller = Possess(Drone);
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetDrone(), Drone);
	const UBlackboardComponent* Board = Controller->GetBrainBlackboard();
	ASSERT_NE(Board, nullptr);
	struct FFloatKey
	{
		const TCHAR* Key;
		float Value;
	};
	// None of these values is set in the test, so they pin the defaults of the drone's record.
	for (const FFloatKey& Key : {FFloatKey{TEXT("MaxDistanceToSprintToPlayerWhileIntigued"), 1000.f}, FFloatKey{TEXT("MaxDistance"), 1000.f},
			 FFloatKey{TEXT("MinDistance"), 100.f}, FFloatKey{TEXT("MinDistanceDispersion"), 50.f}, FFloatKey{TEXT("AttackDodgeWaitTime"), 0.5f},
			 FFloatKey{TEXT("AttackIdleTime"), 3.f}})
	{
		EXPECT_FLOAT_EQ(Board->GetValueAsFloat(Key.Key), Key.Value) << Key.Key;
	}
	EXPECT_EQ(Board->GetValueAsInt(TEXT("ChanceToDodge")), 35);
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("WasOpposite")));
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("AllowAttackAndMove")));
	EXPECT_EQ(Board->GetValueAsObject(TEXT("IntroMontage")), nullptr);
	EXPECT_EQ(Board->GetValueAsObject(TEXT("SelfActor")), Drone) << "the common keys come too";

	// A pawn that is no drone gets the common keys only.
	ANotADroneTestPawn* Other = World->Spawn<ANotADroneTestPawn>(ANotADroneTestPawn::StaticClass(), FTransform(FVector(800.0, 0.0, 500.0)));
	ADroneController* OtherController = Possess(Other);
	ASSERT_NE(OtherController, nullptr);
	// The call is repeated directly with the foreign pawn: it must get through without a drone and
	// still write the common keys.
	OtherController->AssignBlackboardValues(Other);
	EXPECT_EQ(OtherController->GetDrone(), nullptr);
	const UBlackboardComponent* OtherBoard = OtherController->GetBrainBlackboard();
	ASSERT_NE(OtherBoard, nullptr);
	EXPECT_EQ(OtherBoard->GetValueAsObject(TEXT("SelfActor")), Other);
	// A float key that was not written reads as 0 and a bool key as false, which shows that the
	// drone's part was skipped.
	EXPECT_FLOAT_EQ(OtherBoard->GetValueAsFloat(TEXT("MaxDistance")), 0.f);
	EXPECT_FALSE(OtherBoard->GetValueAsBool(TEXT("WasOpposite")));
}

TEST_F(FDronesTest, TheBigDroneControllerAddsTheRocketKeys)
{
	ABigDrone* Big = SpawnDrone<ABigDrone>(FVector(0.0, 0.0, 500.0));
	ASSERT_NE(Big, nullptr);
	FActorSpawnParameters Params;
	Params.Owner = Big;
	AAutoTargetingRocketLauncher* Launcher =
		World->Spawn<AAutoTargetingRocketLauncher>(AAutoTargetingRocketLauncher::StaticClass(), Big->GetActorTransform(), Params);
	ASSERT_NE(Launcher, nullptr);
	Launcher->RocketCD = 4.5f;
	// The launcher has to be in the component before the controller takes the drone, since the
	// cooldown key comes from the equipped weapon: RocketCD 4.5 becomes RocketsCooldownDuration
	// 4.5.
	Big->RocketWeaponComponent->SwitchWeaponTo(Launcher);
	Big->RocketsTriggerDistance = 1800.f;
	ABigDroneController* Controller = Possess<ABigDroneController>(Big);
	ASSERT_NE(Controller, nullptr);
	const UBlackboardComponent* Board = Controller->GetBrainBlackboard();
	ASSERT_NE(Board, nullptr);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("CanShootRockets")));
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("RocketsTriggerRange")), 1800.f);
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("RocketsCooldownDuration")), 4.5f);
	// The big drone's controller extends the common drone keys and does not replace them, so
	// MaxDistance is still there beside the rocket keys.
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("MaxDistance")), 1000.f) << "the drone's keys first";
}

// The swarm's parameters follow the controller's AI state, and every state other than AGGRESIVE in
// the table must give the default set.
TEST_F(FDronesTest, TheSwarmTakesTheAggressiveSetOnlyWhileTheDroneFights)
{
	ADrone* Drone = SpawnDrone(FVector(0.0, 0.0, 500.0));
	ASSERT_NE(Drone, nullptr);
	ADroneController* Controller = Possess(Drone);
	ASSERT_TRUE(Controller && Controller->AIStateComponent);
	World->Step(1);
	const UDroneHiveComponent* Hive = Drone->DroneHiveComponent;
	ASSERT_NE(Hive, nullptr);
	EXPECT_EQ(Hive->GetCurrentParameters(), Hive->DefaultParameters);
	struct FCase
	{
		EAIState State;
		bool bAggressive;
	};
	// AGGRESIVE is entered twice, from ALERT and from FLEEING, so the set has to be taken up again
	// after it was dropped, and dropped a second time on IDLE.
	for (const FCase& Case : {FCase{EAIState::ALERT, false}, FCase{EAIState::AGGRESIVE, true}, FCase{EAIState::FLEEING, false}, FCase{EAIState::AGGRESIVE, true},
			 FCase{EAIState::IDLE, false}})
	{
		Controller->SetAIState(Case.State, false);
		// The comparison comes after a step, so the swarm has had a tick in which to follow the
		// new state.
		World->Step(1);
		EXPECT_EQ(Hive->GetCurrentParameters(), Case.bAggressive ? Hive->AggressiveParameters : Hive->DefaultParameters) << int32(Case.State);
	}
}

TEST_F(FDronesTest, ThePlasmaDroneSwitchesGunsOnEachFireRequest)
{
	// Spawning is deferred so that the second weapon component is on the drone before
	// FinishSpawning runs construction and begin play, and well before the controller takes the
	// drone.
	ADrone* Drone = Cast<ADrone>(World->GetWorld()->SpawnActorDeferred<AActor>(ADrone::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0))));
	ASSERT_NE(Drone, nullptr);
	UAIWeaponComponent* Left = NewObject<UAIWeaponComponent>(Drone, TEXT("WeaponComponentL"));
	Left->RegisterComponent();
	Drone->FinishSpawning(FTransform(FVector(0.0, 0.0, 500.0)));
	APlasmaDroneController* Controller = Possess<APlasmaDroneController>(Drone);
	ASSERT_NE(Controller, nullptr);
	TArray<int32> Turns;
	for (int32 Request = 0; Request < 4; ++Request)
	{
		// The request names the same component each time; the controller itself decides which gun
		// has the turn.
		Controller->StartFire(Drone->WeaponComponent);
		Turns.Add(Controller->GetNextGun());
	}
	// The turn starts at 1 and each request flips it first, so the four readings are 0, 1, 0, 1.
	EXPECT_EQ(Turns, (TArray<int32>{0, 1, 0, 1}));
	// The last reading was 1. Had this request counted as a turn, the next gun would now be 0.
	Controller->StartFire(Left);
	EXPECT_EQ(Controller->GetNextGun(), 1) << "a request for the left gun itself is ignored";
}
