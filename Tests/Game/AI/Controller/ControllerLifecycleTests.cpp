// The AI controller's shell: its subobjects, possession and unpossession, activation and
// deactivation by reason, the faint's way back, and the save record.

#include "ControllerTestFixture.h"
#include "CallLog.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIBTControlComponent.h"
#include "AI/AICircleSectorComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/AIWaypoint.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/BaseAIController_Base.h"
#include "AI/Navigation/MyPathFollowingComponent.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "HUD/PlayerDetectionComponent.h"
#include "Perception/AIPerceptionComponent.h"

// Both halves read class default objects, so no world, pawn or possession is involved and the
// checks see what construction alone sets up. The first half looks at the base class and the
// second at the derived controller, so moving a subobject from one class to the other changes the
// result.
TEST_F(FControllerTest, TheBaseMakesItsElevenSubobjectsInOrderAndTheControllerTwoMore)
{
	TArray<UObject*> Subobjects;
	GetDefault<ABaseAIController_Base>()->GetDefaultSubobjects(Subobjects);
	TArray<FString> Names;
	// Path following is left out with IsA, which covers subclasses too, while the root is left out
	// by exact class. A component of a class derived from USceneComponent would therefore still be
	// listed and would break the comparison.
	for (const UObject* Subobject : Subobjects)
	{
		// The engine's controller brings its path following and its root; the rest is the game's.
		if (!Subobject->IsA<UPathFollowingComponent>() && Subobject->GetClass() != USceneComponent::StaticClass())
		{
			// Name and class are recorded together because they can differ:
			// AISecondaryMoveToComponent is an AISndMoveToComponent. Renaming a subobject is
			// caught just as a change of its class is.
			Names.Add(Subobject->GetName() + TEXT(":") + Subobject->GetClass()->GetName());
		}
	}
	const TArray<FString> Expected = {TEXT("BehaviorTree:BehaviorTreeComponent"), TEXT("AIGroupComponent:AIGroupComponent"),
		TEXT("AITargetsComponent:AITargetsComponent"), TEXT("AIStateComponent:AIStatesComponent"), TEXT("AIAlertComponent:AIAlertComponent"),
		TEXT("AICircleSectorComponent:AICircleSectorComponent"), TEXT("AILookAtControlComponent:AILookAtControlComponent"),
		TEXT("AISecondaryMoveToComponent:AISndMoveToComponent"), TEXT("AIBTControlComponent:AIBTControlComponent"),
		TEXT("AISensesControlComponent:AISensesControlComponent"), TEXT("AIShootingControlComponent:AIShootingControlComponent")};
	// Joining the lists turns names, classes, order and count into one comparison, and a failure
	// prints both lists whole instead of the first differing entry.
	EXPECT_EQ(FString::Join(Names, TEXT(" ")), FString::Join(Expected, TEXT(" ")));

	const ABaseAIController* Controller = GetDefault<ABaseAIController>();
	EXPECT_TRUE(Controller->GetPathFollowingComponent() && Controller->GetPathFollowingComponent()->IsA<UMyPathFollowingComponent>());
	// The engine drives an AI's logic through BrainComponent, so it has to point at the same
	// object as BehaviorTreeComponent; otherwise generic stop or restart calls would miss the
	// tree.
	EXPECT_EQ(Controller->BrainComponent.Get(), Controller->BehaviorTreeComponent.Get());
	EXPECT_EQ(Controller->GetAIGroupComponent(), Controller->AIGroupComponent.Get());
	const UAIPerceptionComponent* Perception = Controller->GetAIPerceptionComponent();
	ASSERT_NE(Perception, nullptr);
	EXPECT_EQ(Perception->GetFName(), FName(TEXT("PerceptionComponent")));
	// With bAutoRegister off, the perception component is not registered along with the actor's
	// other components; it takes an explicit registration to bring it to life.
	EXPECT_FALSE(Perception->bAutoRegister);
	ASSERT_NE(Controller->WaypointSystem.Get(), nullptr);
	EXPECT_EQ(Controller->WaypointSystem->GetFName(), FName(TEXT("WaypointSystem")));
	EXPECT_TRUE(Controller->bLOSflag);
	EXPECT_FALSE(Controller->IsActive());
	EXPECT_FALSE(Controller->IsDeactivated());
	// WeaponNotReady is also the mode a deactivation goes back to, so a fresh controller and a
	// switched-off one look alike here.
	EXPECT_EQ(Controller->GetAIMode(), ECanShootResult::WeaponNotReady);
	EXPECT_TRUE(Controller->IsStrafeLogicUnlocked());
}

// This follows one possession from start to end: the pawn's record reaches the controller and then
// the blackboard, the components go on, the pawn's events get bound, and unpossession takes it
// back. The stance matters, because the senses are expected to be on for a watchful AI.
TEST_F(FControllerTest, PossessionConnectsEveryComponentAndStartsThemAsOne)
{
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params)
	{
		Params.Stance = EStance::WATCHFUL;
		Params.TooCloseDist = 222.f;
		Params.WaypointSystem = EWaypointSystem::RANDOM;
	});
	ASSERT_NE(Pawn, nullptr);
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);

	EXPECT_TRUE(Controller->IsActive());
	EXPECT_FLOAT_EQ(Controller->AIParams.TooCloseDist, 222.f) << "the pawn's record is the controller's";
	// Exactly one call shows that possession fills the blackboard a single time; a second pass
	// could overwrite keys changed in between.
	EXPECT_EQ(CountCalls(Controller->Calls, TEXT("AssignBlackboardValues")), 1);
	UBlackboardComponent* Board = BoardOf(Pawn);
	ASSERT_NE(Board, nullptr);
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("TooCloseDist")), 222.f);
	// Blackboard enum keys hold a plain byte, so the movement mode is unwrapped from its byte
	// wrapper and cast before it is compared.
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("MovementMode")), uint8(Pawn->GetCharacterMovement()->MovementMode.GetValue()));

	// The list is taken once and kept, so the loop after UnPossess checks the very same components
	// for being off.
	const TArray<UActorComponent*> Switched = Controller->GetSwitchedAIComponents();
	// The count is asserted rather than expected because the lines below index up to 8, and
	// reading past the end of a TArray would halt the whole run. The three spot checks at 0, 5 and
	// 8 pin the order.
	ASSERT_EQ(Switched.Num(), 9);
	EXPECT_EQ(Switched[0], Controller->AITargetsComponent.Get());
	EXPECT_EQ(Switched[5], Controller->AISecondaryMoveToComponent.Get());
	EXPECT_EQ(Switched[8], Controller->GetAIPerceptionComponent());
	for (const UActorComponent* Component : Switched)
	{
		EXPECT_TRUE(Component->IsActive()) << *Component->GetName();
	}
	// The senses are checked on their own since their state follows the stance: possession of a
	// pawn without a stance leaves them off even though the controller is active.
	EXPECT_TRUE(Controller->AISensesControlComponent->IsActive()) << "a watchful AI senses";
	EXPECT_TRUE(Controller->IsActorTickEnabled());
	EXPECT_EQ(Controller->AIShootingControlComponent->GetConnectedPawn(), Pawn);
	EXPECT_FALSE(Controller->GetPathFollowingComponent()->IsStopMovementOnFinishActive());

	// The pawn's events reach the controller.
	EXPECT_TRUE(Pawn->OnActorBeginOverlap.IsAlreadyBound(Controller, &ABaseAIController::OnCharacterBeginOverlap));
	// IsAlreadyBound looks for the exact pair of object and handler without firing the event.
	// Broadcasting OnDeath here instead would deactivate the AI and spoil the checks that follow.
	EXPECT_TRUE(Pawn->Health->OnDeath.IsAlreadyBound(Controller, &ABaseAIController::OnPawnDeath));
	EXPECT_TRUE(Pawn->Health->OnDamageReceived.IsAlreadyBound(Controller, &ABaseAIController::DamageReceived));
	EXPECT_TRUE(Pawn->Health->OnEnterDyingState.IsAlreadyBound(Controller, &ABaseAIController::EnterDyingState));
	EXPECT_TRUE(Pawn->LookAt->RotInPlaceAnimChangeDelegate.IsAlreadyBound(Controller, &ABaseAIController::OnRotationInPlaceChanged));
	EXPECT_TRUE(Pawn->Weapons->OnAIWeaponReload.IsAlreadyBound(Controller, &ABaseAIController::OnAIWeaponReload));
	EXPECT_EQ(Controller->DetectionComponent.Get(), Pawn->Detection.Get());
	// This event is tested by its effect instead of its binding. The flag it raises is still up
	// when UnPossess runs, so finding it down afterwards shows that unpossession clears it without
	// a second broadcast.
	Pawn->FightAreas->OnActiveFightAreasChanged.Broadcast(true);
	EXPECT_TRUE(Controller->IsInFightArea());

	// Tick writes the detection widget; unpossession zeroes it and switches everything off.
	Pawn->Detection->SetSoundDetectionLevel(55.f);
	// The level was set to 55 just before, so the zero below has to come from unpossession. It is
	// read through the pawn because the controller has dropped its own pointer by then.
	Controller->UnPossess();
	EXPECT_FLOAT_EQ(Pawn->Detection->GetSoundDetectionLevel(), 0.f);
	EXPECT_EQ(Controller->DetectionComponent.Get(), nullptr);
	EXPECT_FALSE(Controller->IsActive());
	EXPECT_FALSE(Controller->IsInFightArea());
	for (const UActorComponent* Component : Switched)
	{
		EXPECT_FALSE(Component->IsActive()) << *Component->GetName();
	}
	EXPECT_FALSE(Controller->AISensesControlComponent->IsActive());
	EXPECT_FALSE(Pawn->OnActorBeginOverlap.IsAlreadyBound(Controller, &ABaseAIController::OnCharacterBeginOverlap));
}

// Possession has two separate parts: applying the pawn's record and switching the components on. A
// pawn that has no record skips the first and still gets the second, so code that needs parameters
// cannot take IsActive as proof that they were applied.
TEST_F(FControllerTest, APawnWithoutTheAIsComponentsIsPossessedWithoutParameters)
{
	AControllerTestBareCharacter* Pawn = SpawnAI<AControllerTestBareCharacter>();
	ASSERT_NE(Pawn, nullptr);
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	EXPECT_TRUE(Controller->IsActive()) << "possession switches the components on";
	EXPECT_EQ(CountCalls(Controller->Calls, TEXT("AssignBlackboardValues")), 0) << "no record was applied";
	EXPECT_FALSE(Controller->AISensesControlComponent->IsActive()) << "no stance asked for the senses";
	EXPECT_EQ(Controller->DetectionComponent.Get(), nullptr);
	Controller->UnPossess();
	EXPECT_FALSE(Controller->IsActive());

	// Without any pawn only the engine's steps run.
	AControllerTestController* Empty = SpawnController();
	// This controller never had a pawn, so UnPossess has to get through its own cleanup without
	// touching one.
	Empty->UnPossess();
	EXPECT_FALSE(Empty->IsActive());
	EXPECT_FALSE(Empty->IsInFightArea());
}

TEST_F(FControllerTest, ActivatingTwiceStartsOnceAndDeactivatingAnInactiveAIOnlyRecordsTheReason)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	// Possession has already activated the AI, so it is switched off first; otherwise both
	// Activate calls below would find it on and the count would be 0, not 1.
	Controller->Deactivate(EDeactivationReason::NotSpecified);
	EXPECT_FALSE(Controller->IsActive());
	Controller->Calls.Reset();

	// Activate is called without removing the recorded reason first and still switches the AI on:
	// the reasons are weighed in RemoveDeactivationReason, not here.
	Controller->Activate();
	Controller->Activate();
	EXPECT_TRUE(Controller->IsActive());
	EXPECT_EQ(CountCalls(Controller->Calls, TEXT("StartPawnComponents")), 1) << "the second call finds the AI on";

	Controller->Deactivate(EDeactivationReason::Grabbed);
	Controller->Calls.Reset();
	// ALERT serves as a marker. A full deactivation resets the state to IDLE, so if ALERT survives
	// the next call, that call stopped after recording its reason.
	Controller->AIStateComponent->AIState = EAIState::ALERT;
	Controller->Deactivate(EDeactivationReason::CharacterDespawn);
	EXPECT_TRUE(Controller->HasDeactivationReason(EDeactivationReason::CharacterDespawn));
	// Reasons add up instead of replacing each other. If the second one were dropped on an
	// inactive AI, lifting Grabbed would leave no reason at all and wake a character that is being
	// despawned.
	EXPECT_TRUE(Controller->HasDeactivationReason(EDeactivationReason::Grabbed));
	EXPECT_EQ(CountCalls(Controller->Calls, TEXT("StopPawnComponents")), 0) << "nothing more on an inactive AI";
	EXPECT_EQ(Controller->AIStateComponent->AIState, EAIState::ALERT);
}

// Each case gets a fresh pawn, is put into a state that differs from the resting one, and is then
// deactivated for one reason. The cleanup checks are the same for all reasons; the targets are
// where the faint differs.
TEST_F(FControllerTest, EachReasonDeactivatesAndOnlyTheFaintKeepsTheTargets)
{
	struct FCase
	{
		EDeactivationReason Reason;
		// True for Fainted alone: that AI is expected to wake again and still needs to know whom
		// it was fighting.
		bool bKeepsTargets;
		bool bTreeStopped;
	};
	const FCase Cases[] = {
		{EDeactivationReason::NotSpecified, false, false},
		{EDeactivationReason::CharacterDeath, false, true},
		{EDeactivationReason::CharacterDespawn, false, false},
		{EDeactivationReason::ForceDestroyed, false, false},
		{EDeactivationReason::Fainted, true, false},
		{EDeactivationReason::Grabbed, false, false},
	};
	AControllerTestCharacter* Enemy = SpawnAI(FVector(800.0, 0.0, 100.0));
	// Y grows by 300 before each spawn, so the six pawns stand at -700, -400, -100, 200, 500 and
	// 800. Nothing removes the earlier ones, and the spacing keeps them from spawning inside each
	// other.
	double Y = -1000.0;
	for (const FCase& Case : Cases)
	{
		// The loop runs the same checks six times, so the trace adds the reason's number to a
		// failure message to tell which round failed.
		SCOPED_TRACE(int32(Case.Reason));
		Y += 300.0;
		AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, Y, 100.0));
		AControllerTestController* Controller = ControllerOf(Pawn);
		ASSERT_NE(Controller, nullptr);
		// From here to the reset of the call log the AI is given a target, an alert state, a
		// reloading key and a move block. Without them the checks below could pass on values that
		// were never touched.
		Controller->AITargetsComponent->SetNewTarget(Enemy, true, false, false, false);
		Controller->AIStateComponent->BP_SetAIState(EAIState::ALERT, false);
		UBlackboardComponent* Board = BoardOf(Pawn);
		Board->SetValueAsBool(TEXT("IsReloading"), true);
		Controller->AISecondaryMoveToComponent->SetBlockSecondaryMoveToRequests(true, EBlockSecondaryMoveToReason::DuringStaticAnimation);
		Controller->Calls.Reset();

		Controller->Deactivate(Case.Reason);
		EXPECT_FALSE(Controller->IsActive());
		EXPECT_TRUE(Controller->HasDeactivationReason(Case.Reason));
		EXPECT_EQ(Controller->GetLastDeactivationReason(), Case.Reason);
		EXPECT_EQ(Controller->AITargetsComponent->GetNumTargets() > 0, Case.bKeepsTargets);
		// The state falls back to IDLE for the faint as well, although its targets stay; keeping
		// targets does not mean keeping the alert.
		EXPECT_EQ(Controller->AIStateComponent->AIState, EAIState::IDLE);
		EXPECT_EQ(CountCalls(Controller->Calls, TEXT("StopPawnComponents")), 1);
		EXPECT_FALSE(Board->GetValueAsBool(TEXT("IsReloading")));
		EXPECT_FALSE(Controller->AISecondaryMoveToComponent->IsBlockedByReason(EBlockSecondaryMoveToReason::DuringStaticAnimation));
		EXPECT_EQ(Controller->GetAIMode(), ECanShootResult::WeaponNotReady);
		EXPECT_FALSE(Pawn->LookAt->IsComponentTickEnabled());
		EXPECT_FALSE(Pawn->GetCharacterMovement()->IsComponentTickEnabled()) << "no montage plays: the movement stops at once";
		EXPECT_EQ(Controller->WaypointSystem->State, EWaypointSystemState::STOPPED);
		EXPECT_FALSE(Controller->IsActorTickEnabled());
	}
}

TEST_F(FControllerTest, StackedReasonsKeepTheAIOffAndTheFaintWakesItLookingAround)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	// The faint is recorded first and lifted last. What decides how the AI comes back is the
	// reason removed last, not the one added last.
	Controller->Deactivate(EDeactivationReason::Fainted);
	Controller->Deactivate(EDeactivationReason::Grabbed);
	Controller->Calls.Reset();

	Controller->RemoveDeactivationReason(EDeactivationReason::Grabbed);
	EXPECT_FALSE(Controller->IsActive()) << "the faint still holds it";
	// An empty log shows that lifting one of two reasons triggers none of the recorded steps, not
	// even a partial start.
	EXPECT_TRUE(Controller->Calls.IsEmpty());

	// No damage is dealt in this test, so the location is put in by hand before the faint is
	// lifted.
	Controller->LastDamageCauserLocation = FVector(400.0, 0.0, 0.0);
	Controller->RemoveDeactivationReason(EDeactivationReason::Fainted);
	// Lifting the faint goes through ActivateLookAround, which leaves the AI active, the
	// LookAroundFull key set and the state AGGRESIVE, where a plain activation makes no such call.
	EXPECT_EQ(CountCalls(Controller->Calls, TEXT("ActivateLookAround")), 1);
	EXPECT_TRUE(Controller->IsActive());
	EXPECT_TRUE(Controller->IsStrafeLogicUnlocked());
	EXPECT_TRUE(BoardOf(Pawn)->GetValueAsBool(TEXT("LookAroundFull")));
	EXPECT_EQ(Controller->AIStateComponent->GetAIStateInForce(), EAIState::AGGRESIVE);

	// Removing any other last reason simply activates.
	Controller->Deactivate(EDeactivationReason::Grabbed);
	// The log still holds the ActivateLookAround call from the faint; without this reset the count
	// of 0 below would fail.
	Controller->Calls.Reset();
	Controller->RemoveDeactivationReason(EDeactivationReason::Grabbed);
	EXPECT_EQ(CountCalls(Controller->Calls, TEXT("ActivateLookAround")), 0);
	EXPECT_TRUE(Controller->IsActive());
}

TEST_F(FControllerTest, ADeathAndAForcedDestructionDeactivateWithTheirReasons)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	// Broadcasting the pawn's own event tests the binding and the handler together, unlike a
	// direct call to OnPawnDeath.
	Pawn->Health->OnDeath.Broadcast(Pawn);
	EXPECT_TRUE(Controller->HasDeactivationReason(EDeactivationReason::CharacterDeath));
	EXPECT_FALSE(Controller->IsActive());
	EXPECT_FALSE(Controller->BehaviorTreeComponent->IsRunning());

	AControllerTestCharacter* Other = SpawnAI(FVector(300.0, 0.0, 100.0));
	// The controller is already off from the death, so the recorded reason is the one visible sign
	// that this call did its work.
	Controller->MyPawnForceDestroyed(Other);
	EXPECT_TRUE(Controller->HasDeactivationReason(EDeactivationReason::ForceDestroyed));
}

// The four steps share one pawn and one Saved record and build on each other: save during a
// background walk, save after it stopped, load a random patrol, load a predefined one. Reordering
// them changes what the later steps start from.
TEST_F(FControllerTest, TheSaveRecordKeepsTransformStanceAndWaypointsByTheirRules)
{
	AAIWaypoint* Background = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	AAIWaypoint* Foreground = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(-500.0, 0.0, 0.0)));
	AControllerTestCharacter* Pawn = SpawnAI(FVector(100.0, 200.0, 100.0), [](FAIProperties& Params)
	{
		Params.Stance = EStance::CARELESS;
		Params.bSaveTransform = true;
	});
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);

	// A background walk is saved as the walked waypoint; the requested foreground one beside it.
	Controller->RequestNewBackgroundWaypoint(Background, false, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
	Controller->RequestNewWaypoint(Foreground, true, EStance::DEFAULT, EAIAttitude::DEFAULT);
	// The cache is filled by hand with a stance of SAFE, while both requests passed DEFAULT and
	// the pawn is CARELESS. SAFE in the saved parameters can therefore only have come from the
	// cache.
	Controller->WaypointSystem->CachedForegroundWaypoint = Foreground;
	Controller->WaypointSystem->CachedForegroundData.Stance = uint8(EStance::SAFE);
	FAIControllerSaveData Saved;
	Controller->PrepareSaveData(Saved);
	EXPECT_EQ(Saved.WaypointToSave, Background);
	EXPECT_EQ(Saved.ForegroundWaypointToSave, Foreground);
	EXPECT_EQ(Saved.CachedWaypointParams.Stance, uint8(EStance::SAFE));
	EXPECT_EQ(Saved.WaypointSystem, EWaypointSystem::EMPTY) << "the foreground request leaves the key alone while the background walk runs";
	// A request with DEFAULT leaves the pawn's stance as it was, so the record still holds the
	// CARELESS it was spawned with.
	EXPECT_EQ(Saved.StanceToSave, EStance::CARELESS);
	EXPECT_EQ(Saved.AttitudeToSave, EAIAttitude::DEFAULT);
	EXPECT_TRUE(Saved.TransformToSave.GetLocation().Equals(Pawn->GetActorLocation(), 0.01));

	// A stopped walk of another kind saves the blackboard's current waypoint and nothing else.
	Controller->WaypointSystem->Stop();
	Board->SetValueAsEnum(TEXT("WaypointSystem"), uint8(EWaypointSystem::RANDOM));
	// The key now names Foreground while the first save gave Background, so the next check shows
	// that the waypoint was read anew from the blackboard.
	Board->SetValueAsObject(TEXT("CurrentWaypoint"), Foreground);
	Controller->PrepareSaveData(Saved);
	EXPECT_EQ(Saved.WaypointToSave, Foreground);
	// Saved still carries the values of the first save. PrepareSaveData has to clear the fields
	// that no longer apply, or a later load would bring back a foreground walk that had ended.
	EXPECT_EQ(Saved.ForegroundWaypointToSave, nullptr);
	EXPECT_TRUE(Saved.CachedWaypointParams.IsEmpty());

	// Loading moves the pawn back and restores its stance; a random patrol restores no waypoint.
	Saved.TransformToSave = FTransform(FRotator(0.0, 90.0, 0.0), FVector(-300.0, 50.0, 100.0));
	// The pawn is CARELESS at this point, so finding it SAFE after loading proves that the stance
	// came from the record.
	Saved.StanceToSave = EStance::SAFE;
	// Loading takes two steps in this order: the record is put into SaveData, then
	// OnSaveDataLoaded reads it from there.
	Controller->SaveData = Saved;
	Controller->OnSaveDataLoaded();
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(-300.0, 50.0, 100.0), 0.01));
	EXPECT_EQ(Pawn->AIComponent->GetStance(), EStance::SAFE);
	EXPECT_EQ(Controller->AIParams.WaypointSystem, EWaypointSystem::RANDOM);
	EXPECT_FALSE(Controller->IsRestoreWaypointPending());

	// A predefined patrol is requested again once restored.
	Saved.WaypointSystem = EWaypointSystem::PREDEFINED;
	Saved.WaypointToSave = nullptr;
	Saved.ForegroundWaypointToSave = Foreground;
	Controller->SaveData = Saved;
	Controller->OnSaveDataLoaded();
	// Loading only marks the waypoint as pending; the request itself is made by
	// RestoreSavedWaypoint, called by hand here. With WaypointToSave null, the foreground waypoint
	// is the one that gets restored.
	ASSERT_TRUE(Controller->IsRestoreWaypointPending());
	Controller->RestoreSavedWaypoint();
	EXPECT_FALSE(Controller->IsRestoreWaypointPending());
	EXPECT_EQ(Controller->GetRequestedWaypoint(), Foreground);
	EXPECT_EQ(Board->GetValueAsObject(TEXT("CurrentWaypoint")), Foreground);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("WaypointSystem")), uint8(EWaypointSystem::PREDEFINED));

	// The save name is built from the pawn's name, not the controller's, so a pawn named Guard
	// gives Guard.Controller. Renaming the pawn changes the key its controller is saved under.
	EXPECT_EQ(Controller->GetSaveObjectName(), Pawn->GetName() + TEXT(".Controller"));
	EXPECT_TRUE(Controller->CanBeSaved());
}

TEST_F(FControllerTest, APawnWithoutARootIsSavedAtTheIdentity)
{
	AControllerTestController* Controller = SpawnController();
	APawn* Rootless = World->Spawn<APawn>(APawn::StaticClass());
	ASSERT_NE(Rootless, nullptr);
	Rootless->SetRootComponent(nullptr);
	Controller->Possess(Rootless);
	FAIControllerSaveData Saved;
	// A default FTransform is already the identity, so the record starts at (1, 2, 3); otherwise
	// the check would pass even if PrepareSaveData wrote nothing.
	Saved.TransformToSave = FTransform(FVector(1.0, 2.0, 3.0));
	Controller->PrepareSaveData(Saved);
	EXPECT_TRUE(Saved.TransformToSave.Equals(FTransform::Identity));
}
