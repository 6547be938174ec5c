// The takedown: detection at takedown places (nearest enemy, the pawns that never count, the
// thrower's state, the held enemy), the prompt, the activation steps, the cutscene that hides and
// protects the player and gives everything back, the forced death and the achievement.

#include "TakedownTestTypes.h"

#include "AI/BaseAIController.h"
#include "AbilitySystemComponent.h"
#include "Blueprint/UserWidget.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/DataTable.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Online/GameAchievements.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/GameplayTask_TakedownDetection.h"
#include "Player/FPPHealthComponent.h"
#include "Player/GameNativeTags.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
// The one log that all recording widgets write to. It is made on first use and outlives each
// test's world, so the fixture empties it before and after every test.
TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

// A widget class whose events named here write "Event(true|false)" to Calls().
UClass* RecordingWidgetClass(UClass* Parent, const TCHAR* Name, const TCHAR* Event)
{
	UClass* Made = UClass::CreateDerivedClass(Parent, nullptr, Name);
	// Looked up on the parent, whose declaration gives the parameter layout that the handler reads
	// Parms with.
	const UFunction* Function = Parent->FindFunctionByName(Event);
	const FString EventName(Event);
	// Both captures are copies, because the handler runs long after this function has returned.
	Made->SetFunctionHandler(Event, [Function, EventName](UObject*, void* Parms)
	{
		bool bValue = false;
		// Walks the function's properties and keeps the value of the last bool. An event without a
		// bool is logged as "false".
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (const FBoolProperty* Bool = CastField<FBoolProperty>(*It))
			{
				bValue = Bool->GetPropertyValue_InContainer(Parms);
			}
		}
		Calls().Add(FString::Printf(TEXT("%s(%s)"), *EventName, bValue ? TEXT("true") : TEXT("false")));
	});
	// Rooted because the only other reference is a plain static pointer, which garbage collection
	// does not see; without this the class could be collected between tests.
	Made->AddToRoot();
	return Made;
}

// The place's box spans x 1100 to 1900 around this point, so OutsideLocation at x 0 is well clear
// of it.
const FVector PlaceLocation(1500.0, 0.0, 150.0);
const FVector OutsideLocation(0.0, 0.0, 150.0);

// Gives each test a running world with a player outside one takedown place, the takedown ability
// granted, both prompt widgets recorded and an achievement to count. Tests then spawn enemies,
// move the player in and step the world so that detection can catch up.
class FTakedownTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// An earlier test may have left entries, and the tests compare the whole log.
		Calls().Reset();
		// Comes before the world, since the place's sequence path lies under the mounted root.
		MountTestFixtureContent();
		FTestWorldOptions Options;
		Options.GameModeClass = ATakedownTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A failed ASSERT leaves SetUp and skips the test body, though TearDown still runs. The
		// pointers checked here can therefore be used in the bodies without further checks.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<ATakedownTestPlayer>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// The floor's half height is 50, so at z -50 its top is at z 0, below both test locations.
		World->Spawn<ATakedownTestFloor>(ATakedownTestFloor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		Player->SetActorLocation(OutsideLocation);

		// Static, so each class is made once per process and not again under the same name for
		// every test. The widgets are new each time.
		static UClass* HUDClass = RecordingWidgetClass(UHUDWidget::StaticClass(), TEXT("TakedownTestHUD_C"), TEXT("OnTakedownPossibilityShown"));
		static UClass* PlayerHUDClass = RecordingWidgetClass(UFPPHudWidget::StaticClass(), TEXT("TakedownTestPlayerHUD_C"), TEXT("ShowTakedownPossibility"));
		// Replaces both widgets the prompt goes to, so each change of the prompt shows up in
		// Calls() twice, once per widget.
		Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, HUDClass);
		Player->FPPHUDWidget = CreateWidget<UFPPHudWidget>(Controller, PlayerHUDClass);

		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(State, nullptr);
		ASSERT_NE(State->GameAchievements, nullptr);
		Achievements = NewObject<UDataTable>(State->GameAchievements);
		// The table needs its row type before AddRow, which uses it to allocate the row.
		Achievements->RowStruct = FAchievementParameters::StaticStruct();
		FAchievementParameters Row;
		// AchievementProgress looks the saved data up by this name and not by the row name, so the
		// two texts must match.
		Row.APIName = TEXT("Ostrelle");
		Row.MaxProgress = 10;
		Achievements->AddRow(FName(TEXT("Takedowns")), Row);
		State->GameAchievements->AchievementDataTable = Achievements;

		Place = World->Spawn<ATakedownTestPlace>(ATakedownTestPlace::StaticClass(), FTransform(PlaceLocation));
		ASSERT_NE(Place, nullptr);

		Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		const FGameplayAbilitySpecHandle Handle = Abilities->GiveAbility(FGameplayAbilitySpec(UTakedownTestAbility::StaticClass()));
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		ASSERT_NE(Spec, nullptr);
		// A primary instance exists only for an ability instanced per actor. Tests read detection
		// and activity from this one object.
		Takedown = Cast<UTakedownTestAbility>(Spec->GetPrimaryInstance());
		ASSERT_NE(Takedown, nullptr);
		ASSERT_NE(Takedown->GetDetectionTask(), nullptr) << "detection runs from the grant on";
		World->Step(2);
	}

	void TearDown() override
	{
		// The world goes first, so a prompt call made during its teardown is still cleared from
		// the log by the next line.
		World.Reset();
		Calls().Reset();
	}

	// Offset is relative to the place, not to the player. The team goes to the controller, because
	// that is where an enemy's team is read from.
	ATakedownTestEnemy* SpawnEnemy(const FVector& Offset, uint8 Team = TakedownTestTeams::Enemy)
	{
		FActorSpawnParameters Params;
		// Keeps the exact position even when something overlaps it; a shifted or refused spawn
		// would upset the distances the tests depend on.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		ATakedownTestEnemy* Enemy = World->Spawn<ATakedownTestEnemy>(ATakedownTestEnemy::StaticClass(), FTransform(PlaceLocation + Offset), Params);
		EXPECT_NE(Enemy, nullptr);
		// A missing enemy or controller leaves the team unset and does not crash; the EXPECT above
		// reports only a missing enemy.
		if (ABaseAIController* AI = Enemy ? Cast<ABaseAIController>(Enemy->GetController()) : nullptr)
		{
			AI->SetGenericTeamId(FGenericTeamId(Team));
		}
		return Enemy;
	}

	// The default offset puts the player at x 1200, 100 inside the box's edge at 1100. The steps
	// give overlaps and detection time to update.
	void EnterPlace(const FVector& Offset = FVector(-300.0, 0.0, 0.0))
	{
		Player->SetActorLocation(PlaceLocation + Offset);
		World->Step(2);
	}

	AActor* Detected() const
	{
		const UGameplayTask_TakedownDetection* Task = Takedown->GetDetectionTask();
		// The task is null while a takedown runs, so a null result can mean either no target or no
		// detection. Tests that care check the task itself.
		return Task ? Task->GetDetectedTarget() : nullptr;
	}

	// The player grabs Enemy: both sides know it and the thrower holds it.
	void Grab(ATakedownTestEnemy* Enemy)
	{
		// Writes the held state straight into the fields, so no grab has to play out. HeldReceiver
		// and Holder form a pair: setting just one would leave the two sides disagreeing about who
		// is held.
		Player->Thrower->bUseEnhancedGrabbing = true;
		Player->Thrower->bAllowObjectReleasing = true;
		Player->Thrower->HeldReceiver = Enemy->Receiver;
		Player->Thrower->bHoldsTarget = true;
		Player->Thrower->SetState(EThrowingState::HOLDING);
		Enemy->Receiver->Holder = Player->Thrower;
	}

	bool ActivateTakedown()
	{
		FGameplayTagContainer Tags;
		Tags.AddTag(TAG_Ability_Takedown_Ability);
		// True means the activation was let through, not that the takedown is still running: one
		// that finds no target cancels at once and still returns true here.
		return Abilities->TryActivateAbilitiesByTag(Tags);
	}

	int32 AchievementProgress() const
	{
		const FAchievementSavedData* Saved = State->GameAchievements->FindSavedData(TEXT("Ostrelle"));
		// Nothing saved yet counts as no progress.
		return Saved ? Saved->Progress : 0;
	}

	// Owns the world that the raw pointers below refer into, so they are valid only until TearDown
	// resets it. A new fixture object per test starts them at null again.
	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	ATakedownTestPlayer* Player = nullptr;
	AMyGameState* State = nullptr;
	UDataTable* Achievements = nullptr;
	ATakedownTestPlace* Place = nullptr;
	UAbilitySystemComponent* Abilities = nullptr;
	UTakedownTestAbility* Takedown = nullptr;
};

// Follows the prompt through three changes of target: none to Near, Near to Far, Far to none. Each
// change adds two log entries, hence the counts of 2, 4 and 6.
TEST_F(FTakedownTest, DetectsTheNearestEnemyInThePlaceAndShowsThePromptWhileThePlayerIsThere)
{
	// Spawned first although it is farther, so order of spawning cannot explain the result. From
	// the player's spot at x 1200 it is about 632 away and Near 300.
	ATakedownTestEnemy* Far = SpawnEnemy(FVector(300.0, 200.0, 0.0));
	ATakedownTestEnemy* Near = SpawnEnemy(FVector(0.0, 0.0, 0.0));
	World->Step(2);
	EXPECT_EQ(Detected(), nullptr) << "the player is not in the place yet";
	EXPECT_TRUE(Calls().IsEmpty());

	EnterPlace();
	EXPECT_EQ(Detected(), Near);
	EXPECT_TRUE(Takedown->IsTakedownDetected());
	// The player's own widget is told before the HUD, and the exact comparison fixes that order.
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("ShowTakedownPossibility(true)"), TEXT("OnTakedownPossibilityShown(true)")}));

	// The nearer one walks off: the other one is next, announced as a new target.
	Near->SetActorLocation(FVector(-5000.0, 0.0, 150.0));
	World->Step(2);
	EXPECT_EQ(Detected(), Far);
	// Another pair is logged with no "false" pair in between: the prompt is announced anew, not
	// hidden first.
	ASSERT_EQ(Calls().Num(), 4);
	EXPECT_EQ(Calls()[2], TEXT("ShowTakedownPossibility(true)"));

	Player->SetActorLocation(OutsideLocation);
	World->Step(2);
	EXPECT_EQ(Detected(), nullptr);
	EXPECT_FALSE(Takedown->IsTakedownDetected());
	EXPECT_EQ(Calls().Last(), TEXT("OnTakedownPossibilityShown(false)"));
	EXPECT_EQ(Calls().Num(), 6);
	// Leaving must also drop the place from the candidates, not just the target.
	EXPECT_TRUE(Takedown->GetDetectionTask()->GetCandidateSequences().IsEmpty());
}

// Runs every reason to skip a pawn against the same setup: a nearer enemy is chosen, then spoilt,
// and the choice has to move to the farther one.
TEST_F(FTakedownTest, PawnsThatCannotBeTakenDownAreSkipped)
{
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void(ATakedownTestEnemy&)> Spoil;
	};
	const FCase Cases[] = {
		{TEXT("immune"), [](ATakedownTestEnemy& Enemy) { Enemy.Tags.Add(FName(TEXT("TakedownImmunity"))); }},
		{TEXT("hidden"), [](ATakedownTestEnemy& Enemy) { Enemy.SetActorHiddenInGame(true); }},
		{TEXT("fainted"), [](ATakedownTestEnemy& Enemy) { Enemy.HealthComponent->MakeFainted(FDamageInfo(), true); }},
		{TEXT("getting up"), [](ATakedownTestEnemy& Enemy) {
			// A long time, so the enemy is still getting up when detection is checked one step
			// later.
			Enemy.HealthComponent->StandingUpFromFaintTime = 30.f;
			Enemy.HealthComponent->PlayGetUpMontage();
		}},
		{TEXT("inactive"), [](ATakedownTestEnemy& Enemy) {
			UGameplayActivationComponent* Activation = Enemy.FindComponentByClass<UGameplayActivationComponent>();
			// An ASSERT inside a lambda returns from the lambda only; the loop over the cases
			// carries on after the failure.
			ASSERT_NE(Activation, nullptr) << "AI characters carry their activation";
			Activation->DeactivateOwner(true);
			ASSERT_FALSE(Activation->IsOwnerActive());
		}},
		{TEXT("friendly"), [](ATakedownTestEnemy& Enemy) {
			// Changes the controller's team, as the pawn's team comes from there.
			Cast<ABaseAIController>(Enemy.GetController())->SetGenericTeamId(FGenericTeamId(TakedownTestTeams::Player));
		}},
		{TEXT("dead"), [](ATakedownTestEnemy& Enemy) { Enemy.HealthComponent->Health = 0.f; }},
		{TEXT("without AI health"), [](ATakedownTestEnemy& Enemy) { Enemy.HealthComponent->DestroyComponent(); }},
	};
	EnterPlace();
	for (const FCase& Case : Cases)
	{
		// With the player at offset -300, this one is 150 away and the other 650.
		ATakedownTestEnemy* Spoilt = SpawnEnemy(FVector(-150.0, 0.0, 0.0));
		ATakedownTestEnemy* Fine = SpawnEnemy(FVector(350.0, 0.0, 0.0));
		World->Step(1);
		// Shows that the nearer enemy qualifies to begin with, so the later switch can be due to
		// Spoil alone.
		ASSERT_EQ(Detected(), Spoilt) << Case.Name << ": before it is spoilt the nearer one counts";
		Case.Spoil(*Spoilt);
		World->Step(1);
		EXPECT_EQ(Detected(), Fine) << Case.Name;
		// Both are removed so that the next case starts from an empty place, which the last check
		// of the loop confirms.
		Spoilt->Destroy();
		Fine->Destroy();
		World->Step(1);
		EXPECT_EQ(Detected(), nullptr) << Case.Name;
	}
}

TEST_F(FTakedownTest, OnlyAnIdleOrHoldingThrowerLetsTheTakedownBeDetected)
{
	const struct
	{
		EThrowingState State;
		bool bDetected;
	} Cases[] = {
		{EThrowingState::IDLE, true},
		{EThrowingState::HOLDING, true},
		{EThrowingState::PREPARING, false},
		{EThrowingState::THROWING, false},
		{EThrowingState::RELEASING, false},
		{EThrowingState::COOLDOWN, false},
	};
	// The same enemy stays in place for all cases, so the thrower's state is the only thing that
	// changes.
	ATakedownTestEnemy* Enemy = SpawnEnemy(FVector::ZeroVector);
	EnterPlace();
	for (const auto& Case : Cases)
	{
		Player->Thrower->SetState(Case.State);
		World->Step(1);
		// Compares two bools, so one line covers both the states that allow detection and those
		// that must suppress it.
		EXPECT_EQ(Detected() == Enemy, Case.bDetected) << int32(Case.State);
	}
}

// The held enemy is a fallback: a pawn that counts in the place wins over it, and being friendly,
// dead or far away does not rule it out. Immunity does.
TEST_F(FTakedownTest, TheHeldEnemyIsTheTargetWhenNoOtherPawnCountsUnlessItIsImmune)
{
	// Friendly and dead: it would never count in the place on its own.
	ATakedownTestEnemy* Held = SpawnEnemy(FVector(-5000.0, 0.0, 0.0), TakedownTestTeams::Player);
	Held->HealthComponent->Health = 0.f;
	Grab(Held);
	EnterPlace();
	EXPECT_EQ(Detected(), Held) << "held outside the trigger, the place is still usable";

	// A hostile enemy inside the place is preferred.
	ATakedownTestEnemy* Other = SpawnEnemy(FVector(300.0, 0.0, 0.0));
	World->Step(1);
	EXPECT_EQ(Detected(), Other);
	// With the preferred enemy gone the choice returns to the held one, so the target is worked
	// out anew and not kept from before.
	Other->Destroy();
	World->Step(1);
	EXPECT_EQ(Detected(), Held);

	Held->Tags.Add(FName(TEXT("TakedownImmunity")));
	World->Step(1);
	EXPECT_EQ(Detected(), nullptr);
	EXPECT_FALSE(Takedown->IsTakedownDetected());
}

// Goes through a whole takedown in three phases: activation, cutscene started, cutscene finished.
// The test broadcasts the cutscene's events itself, so the phases change exactly where it says and
// what each one does can be checked separately.
TEST_F(FTakedownTest, ATakedownPlaysThePlacesSequenceAndTheCutsceneHidesProtectsAndRestoresThePlayer)
{
	ATakedownTestEnemy* Target = SpawnEnemy(FVector(0.0, 0.0, 0.0));
	// On the player's team, so it is no rival target, yet it stands inside the place and should be
	// hidden with the player.
	ATakedownTestEnemy* Bystander = SpawnEnemy(FVector(300.0, 250.0, 0.0), TakedownTestTeams::Player);
	// Well away from the player at x 1200, so being moved to the stand cannot be mistaken for
	// staying put.
	ATakedownTestStand* Stand = World->Spawn<ATakedownTestStand>(ATakedownTestStand::StaticClass(), FTransform(FVector(900.0, 600.0, 200.0)));
	Stand->Tags.Add(FName(TEXT("TakedownStand")));
	// Switched on first, so that finding it off at the end proves the takedown did it. The hit
	// effect below is enabled for the same reason.
	Target->HealthComponent->bActivateRagdollOnForceDeath = true;
	UFPPHealthComponent* Health = Player->HealthComponent;
	ASSERT_NE(Health, nullptr);
	ASSERT_NE(Health->GetPostProcessHitEffect(), nullptr);
	Health->GetPostProcessHitEffect()->bIsEnabled = true;
	Grab(Target);
	EnterPlace();
	ASSERT_EQ(Detected(), Target);
	// Taken before activation; the player has to be back at this spot once the cutscene ends.
	const FVector PlayerLocation = Player->GetActorLocation();
	// Drops the entries from the prompt appearing, leaving only those that activation adds.
	Calls().Reset();

	ASSERT_TRUE(ActivateTakedown());
	EXPECT_TRUE(Takedown->IsActive());
	EXPECT_TRUE(Target->Receiver->bReleasedByTakedown);
	EXPECT_EQ(Player->Thrower->GetThrowingState(), EThrowingState::RELEASING);
	EXPECT_EQ(Player->Thrower->LastReleaseReason, 3);
	const ABaseAIController* AI = Cast<ABaseAIController>(Target->GetController());
	ASSERT_NE(AI, nullptr);
	EXPECT_TRUE(AI->IsDeactivated());
	EXPECT_EQ(AI->GetLastDeactivationReason(), EDeactivationReason::NotSpecified);
	EXPECT_EQ(Target->Helmet->GetAttachParent(), nullptr) << "the tagged part falls off";
	EXPECT_TRUE(Target->Helmet->IsSimulatingPhysics());
	ASSERT_FALSE(State->GameStatistics->SentEvents.IsEmpty());
	EXPECT_EQ(State->GameStatistics->SentEvents.Last().EventType, TEXT("skill_events"));
	EXPECT_EQ(State->GameStatistics->SentEvents.Last().StringFields.FindRef(TEXT("skill_used")), TEXT("takedown"));

	ASSERT_NE(Place->Sequence->GetSequenceActor(), nullptr) << "the place's sequence was handed to its cutscene";
	const FDynamicSequenceConfig Played = Place->Sequence->GetPlayedConfig();
	// Just the enemy and the destructible are bound dynamically, in that order, and the
	// destructible is the place itself. The player's binding is not in this list.
	ASSERT_EQ(Played.DynamicBindings.Num(), 2);
	EXPECT_EQ(Played.DynamicBindings[0].BindingTag, FName(TEXT("Enemy")));
	EXPECT_EQ(Played.DynamicBindings[0].ActorRef, Target);
	EXPECT_EQ(Played.DynamicBindings[1].BindingTag, FName(TEXT("Destructible")));
	EXPECT_EQ(Played.DynamicBindings[1].ActorRef, Place);
	EXPECT_EQ(Played.CameraBindingTags, (TArray<FName>{FName(TEXT("CameraA")), FName(TEXT("CameraB"))}));
	EXPECT_EQ(Takedown->GetDetectionTask(), nullptr) << "no detection while the takedown runs";
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("ShowTakedownPossibility(false)"), TEXT("OnTakedownPossibilityShown(false)")}));

	Place->Cutscene->OnCutsceneStarted.Broadcast();
	EXPECT_TRUE(Player->IsHidden());
	EXPECT_TRUE(Bystander->IsHidden());
	EXPECT_FALSE(Target->IsHidden()) << "the enemy plays its part";
	EXPECT_TRUE(Place->Trigger->bDynamicObstacle);
	EXPECT_TRUE(Player->GetActorLocation().Equals(Stand->Mesh->GetComponentLocation(), 0.01))
		<< "without the bone the player waits at the stand's mesh";
	EXPECT_FALSE(Health->bCanHealthBeDecreased);
	EXPECT_FALSE(Health->bCanProcessHitEffectsWhileImmortal);
	EXPECT_FALSE(Health->GetPostProcessHitEffect()->bIsEnabled);
	// Time passing must not end the takedown: after five steps without the finished event it is
	// still active, the target lives and nothing has been counted.
	World->Step(5);
	EXPECT_TRUE(Takedown->IsActive()) << "the takedown lasts as long as its cutscene";
	EXPECT_TRUE(Target->HealthComponent->IsAlive());
	EXPECT_EQ(AchievementProgress(), 0);

	Place->Cutscene->OnCutsceneFinished.Broadcast();
	// The death belongs to the finish, not to activation, and comes without ragdoll and with the
	// dying effects blocked.
	EXPECT_FALSE(Target->HealthComponent->IsAlive());
	EXPECT_FALSE(Target->HealthComponent->bActivateRagdollOnForceDeath);
	EXPECT_TRUE(Target->HealthComponent->AreDyingEffectsBlocked());
	EXPECT_FALSE(Player->IsHidden());
	EXPECT_FALSE(Bystander->IsHidden());
	EXPECT_FALSE(Place->Trigger->bDynamicObstacle);
	EXPECT_TRUE(Player->GetActorLocation().Equals(PlayerLocation, 0.01));
	EXPECT_TRUE(Health->bCanHealthBeDecreased);
	EXPECT_TRUE(Health->bCanProcessHitEffectsWhileImmortal);
	EXPECT_TRUE(Health->GetPostProcessHitEffect()->bIsEnabled);
	// Giving the hit effect back must not switch the death effect on as well.
	EXPECT_FALSE(Health->GetPostProcessDeath()->bIsEnabled);
	EXPECT_FALSE(Takedown->IsActive());
	EXPECT_NE(Takedown->GetDetectionTask(), nullptr) << "detection runs again";
	EXPECT_EQ(AchievementProgress(), 1);
}

// Repeats the hiding check with the order of grant and possession reversed, so the ability cannot
// rely on a controller being there when it is given.
TEST_F(FTakedownTest, ATakedownGivenBeforeThePlayerWasPossessedStillHidesThePlayer)
{
	// The game grants the player's abilities when it spawns, before the controller possesses it.
	Controller->UnPossess();
	// Removes the ability SetUp granted. Takedown still points to that old instance until it is
	// fetched again below.
	Abilities->ClearAllAbilities();
	const FGameplayAbilitySpecHandle Handle = Abilities->GiveAbility(FGameplayAbilitySpec(UTakedownTestAbility::StaticClass()));
	Takedown = Cast<UTakedownTestAbility>(Abilities->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance());
	ASSERT_NE(Takedown, nullptr);
	Controller->Possess(Player);
	ATakedownTestEnemy* Target = SpawnEnemy(FVector(0.0, 0.0, 0.0));
	EnterPlace();
	ASSERT_EQ(Detected(), Target);

	ASSERT_TRUE(ActivateTakedown());
	Place->Cutscene->OnCutsceneStarted.Broadcast();
	EXPECT_TRUE(Player->IsHidden());
	Place->Cutscene->OnCutsceneFinished.Broadcast();
	EXPECT_FALSE(Player->IsHidden());
}

// Broadcasts the same cutscene events a second time after the takedown has ended. The ability must
// no longer react to them, although the place and its cutscene are the same objects.
TEST_F(FTakedownTest, ALaterCutsceneOfThePlaceIsNoTakedown)
{
	ATakedownTestEnemy* Target = SpawnEnemy(FVector::ZeroVector);
	EnterPlace();
	ASSERT_TRUE(ActivateTakedown());
	Place->Cutscene->OnCutsceneStarted.Broadcast();
	Place->Cutscene->OnCutsceneFinished.Broadcast();
	ASSERT_FALSE(Takedown->IsActive());
	ASSERT_EQ(AchievementProgress(), 1);

	// The place plays its sequence again for some other scene: the player is neither hidden, moved
	// nor made immortal by it.
	ATakedownTestStand* Stand = World->Spawn<ATakedownTestStand>(ATakedownTestStand::StaticClass(), FTransform(FVector(900.0, 600.0, 200.0)));
	// With a tagged stand present there is somewhere to move the player to, so the unchanged
	// location below means something.
	Stand->Tags.Add(FName(TEXT("TakedownStand")));
	Player->SetActorLocation(OutsideLocation);
	Place->Cutscene->OnCutsceneStarted.Broadcast();
	EXPECT_FALSE(Player->IsHidden());
	EXPECT_TRUE(Player->GetActorLocation().Equals(OutsideLocation, 0.01));
	EXPECT_TRUE(Player->HealthComponent->bCanHealthBeDecreased);
	Place->Cutscene->OnCutsceneFinished.Broadcast();
	EXPECT_FALSE(Player->IsHidden());
	EXPECT_TRUE(Player->GetActorLocation().Equals(OutsideLocation, 0.01));
	// Still 1 from the first run: the second finish adds nothing.
	EXPECT_EQ(AchievementProgress(), 1);
	EXPECT_FALSE(Target->HealthComponent->IsAlive());
}

// The world is not stepped between the enemy leaving and the activation, so the ability still
// believes in its last detection. Activation is let through, looks for the target again, finds
// none and cancels.
TEST_F(FTakedownTest, WithoutATargetAtActivationTheTakedownCancelsAndCountsNothing)
{
	ATakedownTestEnemy* Enemy = SpawnEnemy(FVector::ZeroVector);
	EnterPlace();
	ASSERT_TRUE(Takedown->IsTakedownDetected());
	// It walks off between the last detection and the press.
	Enemy->SetActorLocation(FVector(-5000.0, 0.0, 150.0));
	Calls().Reset();

	EXPECT_TRUE(ActivateTakedown());
	EXPECT_FALSE(Takedown->IsActive());
	// No sequence actor means the place never began to play.
	EXPECT_EQ(Place->Sequence->GetSequenceActor(), nullptr);
	EXPECT_FALSE(Takedown->IsTakedownDetected());
	// The outdated prompt is taken back by the cancelled activation itself, without waiting for a
	// step.
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("ShowTakedownPossibility(false)"), TEXT("OnTakedownPossibilityShown(false)")}));
	EXPECT_EQ(AchievementProgress(), 0);
	// Cancelling has to start detection again, or the enemy's return below would go unnoticed.
	EXPECT_NE(Takedown->GetDetectionTask(), nullptr);

	// Back in the place: found again.
	Enemy->SetActorLocation(PlaceLocation);
	World->Step(1);
	EXPECT_EQ(Detected(), Enemy);
}

// Here activation returns false, unlike the cancelled case, because the ability is refused before
// it starts.
TEST_F(FTakedownTest, ItIsRefusedWithoutADetectedEnemyAndForADeadPlayer)
{
	EXPECT_FALSE(ActivateTakedown()) << "nothing detected";
	SpawnEnemy(FVector::ZeroVector);
	EnterPlace();
	ASSERT_TRUE(Takedown->IsTakedownDetected());
	// Set while a takedown is still detected and without a step, so the dead player is the only
	// reason left to refuse.
	Player->HealthComponent->Health = 0.f;
	EXPECT_FALSE(ActivateTakedown());
	EXPECT_FALSE(Takedown->IsActive());
}

// Checks the game's own blueprint where the other tests use a class set up in code. It needs no
// player or place, hence no fixture.
TEST(TakedownContent, TheAbilityBlueprintCarriesTheActivationTagAndTheBindings)
{
	FTestWorld World;
	UClass* Blueprint = StaticLoadClass(UGameplayAbilityTakedown::StaticClass(), nullptr,
		TEXT("/Game/Characters/Player/Abilities/GA_Takedown.GA_Takedown_C"));
	ASSERT_NE(Blueprint, nullptr);
	// The default object holds the values edited in the blueprint, so they can be read without
	// granting the ability.
	const UGameplayAbilityTakedown* Defaults = Cast<UGameplayAbilityTakedown>(Blueprint->GetDefaultObject());
	ASSERT_NE(Defaults, nullptr);
	// The exact match means a more specific child tag would not pass.
	EXPECT_TRUE(Defaults->GetAssetTags().HasTagExact(TAG_Ability_Takedown_Ability));
	EXPECT_EQ(Defaults->BindingTag_Enemy, FName(TEXT("Enemy")));
	// The tests and their enemy type write this tag and the next one as literal text, so a changed
	// name in the blueprint would part it from what they check.
	EXPECT_EQ(Defaults->TakedownImmunityTag, FName(TEXT("TakedownImmunity")));
	EXPECT_EQ(Defaults->PrimitiveToDetachTag, FName(TEXT("DetachOnTakedown")));
}
} // namespace
