// The shooting control's asynchronous checks on AI pawns in the game world: its weapon entries, the
// two trace completions with their nearest-hit rule, allies on the shooting line, completions for
// entries that are gone, and the stationary flag that follows move requests.

#include "AIPawnFixture.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "Components/BoxComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/FPPCharacter.h"
#include "Templates/Function.h"

namespace ShootingControlTestsPrivate
{
// Builds a shooter with one AI weapon holder in the fixture's world and lets tests drive its
// shooting control by hand. MakeShooter makes the bare pawn, and ArmAgainstPlayer builds on it
// with a rifle and a target. Tests then either call Decide for a whole update, or start a trace
// directly and let World->Step deliver its completion. Verdicts are read from two sides that have
// to agree: the control's own entry through EntryResult and the targets manager through
// ReportedResult. The helpers work on entry 0, so MakeShooter has to succeed first.
class FShootingControlTest : public FAIPawnTest
{
protected:
	// An enemy AI at the origin facing +X with one AI weapon holder, connected to its shooting control.
	bool MakeShooter(bool bOnlyStationary = false)
	{
		Shooter = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		if (!Shooter)
		{
			return false;
		}
		Shooter->SetActorRotation(FRotator::ZeroRotator);
		// Set before ConnectToPawn below. A test that changes this flag on a living shooter
		// connects the pawn again afterwards.
		Shooter->AIComponent->AIParams.bAttackOnlyIfStationary = bOnlyStationary;
		// A component created at run time has to be registered to take part in the world, and it
		// must exist before ConnectToPawn, which builds the weapon entries from what the pawn
		// carries.
		Weapon = NewObject<UAIWeaponComponent>(Shooter);
		Weapon->RegisterComponent();
		Controller = Cast<ABaseAIController>(Shooter->GetController());
		if (!Controller)
		{
			return false;
		}
		Control = Controller->AIShootingControlComponent;
		Control->ConnectToPawn(Shooter);
		// Exactly one entry is required because the tests index entry 0 without looking further.
		// Zero or two would make them read nothing or the wrong holder.
		return Control->GetWeaponStates().Num() == 1;
	}

	// A point Ahead units along the shooter's eye line (its eye sits off the capsule's centre).
	FVector OnEyeLine(double Ahead) const { return UPawnFunctionLibrary::GetEyePoint(Shooter) + FVector(Ahead, 0.0, 0.0); }

	// Reads the stored verdict and triggers no decision, so after a trace starts it still gives
	// the old value until the completion arrives.
	ECanShootResult EntryResult() const { return Control->GetWeaponStates()[0].Result; }

	// What the controller was last told about the weapon, if anything.
	const ECanShootResult* ReportedResult() const
	{
		// The results are keyed by the component's unique id, so this looks for the current
		// Weapon's key. A null return means nothing was ever reported for it, which differs from a
		// reported WeaponNotReady; callers check for null before dereferencing.
		for (const TPair<uint64, ECanShootResult>& Pair : Controller->AITargetsComponent->GetTargetsManager().GetWeaponShootResults())
		{
			if (Pair.Key == Weapon->GetUniqueID())
			{
				return &Pair.Value;
			}
		}
		return nullptr;
	}

	// A completed trace of one hit on Actor at Distance.
	static FTraceDatum OneHit(AActor* Actor, float Distance)
	{
		// Made by hand so a test can pick the hit distance to the last float bit, which a real
		// trace could not promise. Blocking flag, distance and actor are filled in; the other hit
		// fields keep their defaults.
		FTraceDatum Data;
		FHitResult& Hit = Data.OutHits.AddDefaulted_GetRef();
		Hit.bBlockingHit = true;
		Hit.Distance = Distance;
		Hit.HitObjectHandle = FActorInstanceHandle(Actor);
		return Data;
	}

	// The shooter's weapon holder gets a rifle, the player stands Ahead units down its eye line as
	// its target, and shooting is enabled with synchronous traces.
	bool ArmAgainstPlayer(double Ahead = 1000.0, bool bSynchronous = true)
	{
		if (!MakeShooter())
		{
			return false;
		}
		FActorSpawnParameters Params;
		// The rifle is owned by the shooter from the moment it spawns, before it is handed to the
		// weapon holder.
		Params.Owner = Shooter;
		Rifle = World->Spawn<AAIPawnTestRifle>(AAIPawnTestRifle::StaticClass(), Shooter->GetActorTransform(), Params);
		if (!Rifle)
		{
			return false;
		}
		Rifle->AssignWeaponComponent(Weapon);
		Weapon->SwitchWeaponTo(Rifle);
		// Gives the switch half a second of world time to finish equipping; the return value below
		// demands the Equipped state.
		World->AdvanceSeconds(0.5);
		// The player's centre goes 40 units under the eye line, so the line passes through the
		// upper body and not over the head.
		GetPlayer()->SetActorLocation(OnEyeLine(Ahead) - FVector(0.0, 0.0, 40.0));
		Controller->SetForcedTarget(GetPlayer(), 100.f, false);
		// With synchronous traces Decide returns the verdict of the very update it ran. With
		// asynchronous ones it returns the stored verdict, and the new one comes in a later frame.
		Control->bUseAnynchronousTraceChecks = !bSynchronous;
		// The target is forced before shooting is enabled, because the check below expects the
		// control to hold it already, with no update in between.
		Control->SetShootingEnabled(true);
		// All three conditions are checked here so that a half-armed shooter stops the test at its
		// first assertion and does not show up later as a puzzling verdict.
		return Weapon->GetCurrentWeapon() == Rifle && Weapon->GetWeaponEquipState() == EWeaponEquipState::Equipped
			&& Control->GetCurrentTarget() == GetPlayer();
	}

	// A wide wall across the line Ahead units in front of the shooter.
	AAIPawnTestBlock* SpawnWall(double Ahead)
	{
		AAIPawnTestBlock* Wall = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(OnEyeLine(Ahead)));
		if (Wall)
		{
			// Box extents are half sizes, so the wall is 40 deep, 800 wide and 600 high. With
			// Ahead at 500 its near face stands at 480 along the eye line.
			Wall->Box->SetBoxExtent(FVector(20.0, 400.0, 300.0));
		}
		return Wall;
	}

	// One decision update, then the entry's result.
	ECanShootResult Decide(float DeltaTime = 0.1f)
	{
		// Runs the update directly without stepping the world. Nothing moves, and no asynchronous
		// completion arrives, between two calls in a row.
		Control->UpdateShooting(DeltaTime);
		return EntryResult();
	}

	// Plain pointers to the latest shooter and its parts. A second MakeShooter replaces them but
	// leaves the earlier pawn in the world. Rifle stays null unless ArmAgainstPlayer has run.
	AAIPawnTestCharacter* Shooter = nullptr;
	AAIPawnTestRifle* Rifle = nullptr;
	UAIWeaponComponent* Weapon = nullptr;
	ABaseAIController* Controller = nullptr;
	UAIShootingControlComponent* Control = nullptr;
};
} // namespace ShootingControlTestsPrivate

using namespace ShootingControlTestsPrivate;

TEST_F(FShootingControlTest, EntriesStartNotReadyOnePerAIWeaponHolder)
{
	// These two read the class defaults, so they hold before any pawn exists and are not affected
	// by what the fixture sets on its own instance.
	EXPECT_TRUE(GetDefault<UAIShootingControlComponent>()->bUseAnynchronousTraceChecks);
	EXPECT_FALSE(GetDefault<UAIShootingControlComponent>()->bAutoActivate);
	ASSERT_TRUE(MakeShooter());
	const FWeaponShootingState& Entry = Control->GetWeaponStates()[0];
	EXPECT_EQ(Entry.WeaponComponent.Get(), Weapon) << "the plain weapon holders of the test pawn get no entry";
	EXPECT_EQ(Entry.Result, ECanShootResult::WeaponNotReady);
	EXPECT_FALSE(Entry.IsTraceInFlight());
	EXPECT_TRUE(Control->CanShootWhileMoving());
	EXPECT_FALSE(Control->IsStationary());
}

TEST_F(FShootingControlTest, AFriendlyPawnOnTheShootingLineBlocksFireOthersLeaveTheResult)
{
	ASSERT_TRUE(MakeShooter());
	AAIPawnTestCharacter* Friend = SpawnAI(EAITeamIdByType::ENEMY_AI, OnEyeLine(400.0));
	ASSERT_NE(Friend, nullptr);

	// Seeds a verdict that differs from both the starting WeaponNotReady and the expected
	// AllyOnShootingLine, so the checks can tell "not judged yet" from "judged".
	Control->SetWeaponShootResult(ECanShootResult::CanShoot, Weapon);
	// The first argument is a squared distance: 1000 * 1000 gives a line of 1000 units, so the
	// friend at 400 is well inside it.
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	EXPECT_TRUE(Control->GetWeaponStates()[0].ShootingLineTraceDelegate.IsBound()) << "in flight until a later frame";
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
	World->Step();
	EXPECT_FALSE(Control->GetWeaponStates()[0].IsTraceInFlight());
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine);
	ASSERT_NE(ReportedResult(), nullptr);
	EXPECT_EQ(*ReportedResult(), ECanShootResult::AllyOnShootingLine);

	// A hostile pawn or a wall on the line changes nothing.
	Friend->Destroy();
	// Stands exactly where the friend stood, so the team is what differs between the two cases.
	AAIPawnTestCharacter* Hostile = SpawnAI(EAITeamIdByType::PLAYER, OnEyeLine(400.0));
	ASSERT_NE(Hostile, nullptr);
	// The friend's verdict is still stored, and a hostile hit leaves the result alone, so it has
	// to be put back to CanShoot first. Null in place of the holder still reaches the one entry.
	Control->SetWeaponShootResult(ECanShootResult::CanShoot, nullptr);
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot) << "hostile";
	Hostile->Destroy();
	World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(OnEyeLine(400.0)));
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot) << "scenery";
}

TEST_F(FShootingControlTest, AHitExactlyAtTheEndCountsOnlyForTheLineOfSight)
{
	ASSERT_TRUE(MakeShooter());
	// Parked far off the line, so the real trace cannot meet it; it gets there only through the
	// hits made by hand below.
	AAIPawnTestCharacter* Friend = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(5000.0, 5000.0, 100.0));
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::PLAYER, FVector(1000.0, 0.0, 100.0));
	ASSERT_TRUE(Friend && Target);

	// Shooting line: a friend at exactly the line's length is not on it; one short of it is.
	Control->SetWeaponShootResult(ECanShootResult::CanShoot, Weapon);
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	// A reference into the control's entries. It stays good through this test because the pawn is
	// not connected again.
	const FWeaponShootingState& Entry = Control->GetWeaponStates()[0];
	// The completion is matched to its entry by this handle, so it is copied while the trace is
	// still in flight.
	const FTraceHandle LineHandle = Entry.ShootingLineHandle;
	// Derived from the stored end points and not written as 1000, since rounding may leave the
	// length slightly off and the test needs a hit at exactly the end. The cast matches the float
	// type of a hit's distance.
	const float Length = static_cast<float>((Entry.ShootingLineEnd - Entry.ShootingLineStart).Size());
	EXPECT_NEAR(Length, 1000.f, 0.01f);
	FTraceDatum AtEnd = OneHit(Friend, Length);
	Control->OnShootingLineTraceDone(LineHandle, AtEnd);
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
	EXPECT_FALSE(Entry.ShootingLineTraceDelegate.IsBound());
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot) << "the world's own completion of it is dropped";

	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	// At about 999 against a length of 1000 the hit is nearer than the end, so it counts, whereas
	// the one at exactly the length did not.
	FTraceDatum Nearer = OneHit(Friend, Length - 1.f);
	Control->OnShootingLineTraceDone(Control->GetWeaponStates()[0].ShootingLineHandle, Nearer);
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine);

	// Line of sight: the first hit stands when none is nearer than the end, so the friend there is
	// judged (not hostile: an ally on the line).
	Control->bCheckAlliesFire = false;
	// The previous check left AllyOnShootingLine stored. Without this reset the expectation below
	// would hold even if the sight completion did nothing.
	Control->SetWeaponShootResult(ECanShootResult::CanShoot, Weapon);
	Control->TraceLineOfSight(Target, 0, 1000.f * 1000.f, nullptr);
	const float SightLength = static_cast<float>((Entry.LineOfSightEnd - Entry.LineOfSightStart).Size());
	FTraceDatum SightAtEnd = OneHit(Friend, SightLength);
	Control->OnLineOfSightTraceDone(Control->GetWeaponStates()[0].LineOfSightHandle, SightAtEnd);
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine);
	ASSERT_NE(ReportedResult(), nullptr);
	EXPECT_EQ(*ReportedResult(), ECanShootResult::AllyOnShootingLine);

	// Ties keep the earlier hit: the target first, then a friend at the same distance.
	Control->TraceLineOfSight(Target, 0, 1000.f * 1000.f, nullptr);
	// Both hits are at 500 on a 1000 line. The first beats the end, and the second is not strictly
	// nearer than 500, so the target stays the judged hit. Had the friend won, the verdict would
	// be AllyOnShootingLine, not CanShoot.
	FTraceDatum Tie = OneHit(Target, 500.f);
	Tie.OutHits.Append(OneHit(Friend, 500.f).OutHits);
	Control->OnLineOfSightTraceDone(Control->GetWeaponStates()[0].LineOfSightHandle, Tie);
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
}

TEST_F(FShootingControlTest, TheLineOfSightJudgesWallsTagsAndGoesOnToTheShootingLine)
{
	ASSERT_TRUE(MakeShooter());
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::PLAYER, OnEyeLine(1000.0));
	ASSERT_NE(Target, nullptr);
	AAIPawnTestBlock* Wall = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(OnEyeLine(500.0)));
	ASSERT_NE(Wall, nullptr);

	Control->TraceLineOfSight(Target, 0, 1000.f * 1000.f, nullptr);
	EXPECT_TRUE(Control->GetWeaponStates()[0].LineOfSightTraceDelegate.IsBound());
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponLineOfSightFailed);
	EXPECT_FALSE(Control->GetWeaponStates()[0].IsTraceInFlight()) << "a failed sight issues no shooting line";

	// A wall the weapon shoots through: clear, and the shooting line is checked next.
	Wall->Tags.Add(TEXT("Glass"));
	// The tag has to be on both sides: the wall carries it and the weapon lists it as one it
	// shoots through.
	Weapon->ShootPenetrableActorTags.Add(TEXT("Glass"));
	Control->TraceLineOfSight(Target, 0, 1000.f * 1000.f, nullptr);
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
	// The sight completion itself issues the shooting line, so that second trace is already in
	// flight after a single step and needs another frame to finish.
	EXPECT_TRUE(Control->GetWeaponStates()[0].ShootingLineTraceDelegate.IsBound());
}

TEST_F(FShootingControlTest, CompletionsForRebuiltEntriesOrAGoneWeaponReportNothing)
{
	ASSERT_TRUE(MakeShooter());
	// With a friend on the line, a completion that got through would store AllyOnShootingLine.
	// That is what gives the unchanged WeaponNotReady below its meaning.
	ASSERT_NE(SpawnAI(EAITeamIdByType::ENEMY_AI, OnEyeLine(400.0)), nullptr);

	// The pawn connected again: the old trace's completion finds no entry.
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	Control->ConnectToPawn(Shooter);
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponNotReady);
	EXPECT_EQ(ReportedResult(), nullptr);

	// The weapon holder went: the completion unbinds, reports nothing.
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	// Saved while the component is still alive, because the search after its destruction must not
	// go through Weapon. This is also why ReportedResult is not used here.
	const uint64 WeaponKey = Weapon->GetUniqueID();
	Weapon->DestroyComponent();
	World->Step();
	EXPECT_FALSE(Control->GetWeaponStates()[0].IsTraceInFlight());
	// The entry outlives its holder and can still be read; its verdict is simply left as it was.
	EXPECT_EQ(Control->GetWeaponStates()[0].Result, ECanShootResult::WeaponNotReady);
	for (const TPair<uint64, ECanShootResult>& Pair : Controller->AITargetsComponent->GetTargetsManager().GetWeaponShootResults())
	{
		EXPECT_NE(Pair.Key, WeaponKey);
	}

	// Abandoned traces are dropped too.
	ASSERT_TRUE(MakeShooter());
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	// The friend from the start of the test is still standing on the line, so a completion that
	// was not dropped would change the verdict.
	Control->ClearPendingTraces();
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponNotReady);
}

TEST_F(FShootingControlTest, AStationaryOnlyPawnFollowsItsMoveRequests)
{
	ASSERT_TRUE(MakeShooter(true));
	EXPECT_FALSE(Control->CanShootWhileMoving());
	EXPECT_FALSE(Control->IsStationary()) << "not before its first move has finished";

	// Seeded so that the reset by the move request is visible; a new entry already holds
	// WeaponNotReady.
	Control->SetWeaponShootResult(ECanShootResult::CanShoot, nullptr);
	// The last argument turns path finding off, so the move needs no navigation data in the test
	// world.
	Controller->MoveToLocation(FVector(2000.0, 0.0, 100.0), 5.f, true, false);
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponNotReady) << "a move request resets every entry";
	EXPECT_FALSE(Control->IsStationary());
	Controller->StopMovement();
	EXPECT_TRUE(Control->IsStationary()) << "an aborted move counts as finished";

	// A second request has to take back the stationary state that the finished first move gave.
	Controller->MoveToLocation(FVector(2000.0, 500.0, 100.0), 5.f, true, false);
	EXPECT_FALSE(Control->IsStationary());

	// A pawn that may shoot while moving is not followed.
	ASSERT_TRUE(MakeShooter(false));
	Controller->MoveToLocation(FVector(2000.0, 0.0, 100.0), 5.f, true, false);
	Controller->StopMovement();
	EXPECT_FALSE(Control->IsStationary());
}

TEST_F(FShootingControlTest, TheChainGivesTheFirstFailingTestInOrder)
{
	ASSERT_TRUE(ArmAgainstPlayer());
	// The dodge component is created on the controller, while the movement component below belongs
	// to the pawn.
	UDodgeComponent* Dodge = NewObject<UDodgeComponent>(Controller);
	Dodge->RegisterComponent();
	UGameplayComponent* Gameplay = GetPlayer()->FindComponentByClass<UGameplayComponent>();
	if (!Gameplay)
	{
		Gameplay = NewObject<UGameplayComponent>(GetPlayer());
		Gameplay->RegisterComponent();
	}
	// The table's lambdas set sprint wish and velocity on this component directly. No frame runs
	// between the decisions, so the velocity stays as written.
	UBaseMovementComponent* Movement = Shooter->FindComponentByClass<UBaseMovementComponent>();
	ASSERT_NE(Movement, nullptr);
	UFPPThrowingMechanicReceiverComponent* Grab = Cast<AFPPCharacter>(GetPlayer())->ThrowMechanicReceiverComponent;
	ASSERT_NE(Grab, nullptr);
	UAISensesControlComponent* Senses = Controller->FindComponentByClass<UAISensesControlComponent>();
	ASSERT_NE(Senses, nullptr);
	AAIPawnTestBlock* Wall = nullptr;
	// Wall and Friend are null while the table is built. The lambdas capture them by reference and
	// fill them in when their Apply runs.
	APawn* Friend = nullptr;

	// Every condition holds at first; clearing them one by one walks the chain.
	struct FStep
	{
		const TCHAR* Name;
		ECanShootResult Expected;
		TFunction<void()> Apply;
		TFunction<void()> Clear;
	};
	// The row order is the order of the control's checks. Each row expects its own verdict while
	// the rows before it are cleared and those after it still fail, so a new check belongs at the
	// place where the control makes it.
	const FStep Steps[] = {
		{TEXT("no token"), ECanShootResult::LackOfShootingTokens, [&] { Control->bHasShootingToken = false; }, [&] { Control->bHasShootingToken = true; }},
		{TEXT("unequipping"), ECanShootResult::WeaponNotReady, [&] { Weapon->SetWeaponEquipState(EWeaponEquipState::Unequipping); },
			[&] { Weapon->SetWeaponEquipState(EWeaponEquipState::Equipped); }},
		{TEXT("reloading"), ECanShootResult::ReloadingWeapon, [&] { Rifle->bIsReloading = true; }, [&] { Rifle->bIsReloading = false; }},
		{TEXT("dodging"), ECanShootResult::Action, [&] { Dodge->SetState(EDodgeState::PerformingDodge); }, [&] { Dodge->SetState(EDodgeState::Inactive); }},
		// Just thrown by an enemy, the player may not be grabbed: the controller holds fire at it.
		{TEXT("the player just thrown"), ECanShootResult::BlockedByController,
			[&] {
				// The protection time is set before the throw sequence begins. Clear does not undo
				// the sequence; it shrinks the time to zero so that the protection is over.
				Grab->AfterThrowProtectionTime = 60.f;
				Grab->BeginSequence(nullptr);
			},
			[&] { Grab->AfterThrowProtectionTime = 0.f; }},
		{TEXT("blinded"), ECanShootResult::Blinded, [&] { Senses->Blind(); }, [&] { Senses->Unblind(); }},
		{TEXT("sprinting fast"), ECanShootResult::Sprinting,
			[&] {
				// Both the wish and the speed are needed to hold fire: Clear drops just the wish
				// and leaves the velocity, and the chain still moves on to the next verdict.
				Movement->SetWantsToSprint(true);
				Movement->Velocity = FVector(Movement->MaxSpeedRunning * 1.1, 0.0, 0.0);
			},
			[&] { Movement->SetWantsToSprint(false); }},
		{TEXT("inviolable"), ECanShootResult::TargetInviolable, [&] { Gameplay->bCanBeTargetForEnemy = false; }, [&] { Gameplay->bCanBeTargetForEnemy = true; }},
		{TEXT("out of range"), ECanShootResult::TargetNotInWeaponRange, [&] { Rifle->WeaponRange = 500.f; }, [&] { Rifle->WeaponRange = 3000.f; }},
		{TEXT("out of the cone"), ECanShootResult::TargetNotInCone, [&] { Shooter->SetActorRotation(FRotator(0.0, 90.0, 0.0)); },
			[&] { Shooter->SetActorRotation(FRotator::ZeroRotator); }},
		{TEXT("no eye contact"), ECanShootResult::EyesLineOfSightFailed,
			[&] { Wall = SpawnWall(500.0); },
			[&] { Weapon->bCanShootThroughPenetrableObjects = true; }},
		{TEXT("the traced line hits the wall"), ECanShootResult::WeaponLineOfSightFailed, [] {},
			[&] {
				// One wall serves two rows. Clearing the eye contact row leaves it standing and
				// lets the weapon consider penetrable objects, so the traced line fails on it
				// next, until the wall's tag and the weapon's list match.
				Wall->Tags.Add(TEXT("Glass"));
				Weapon->ShootPenetrableActorTags.Add(TEXT("Glass"));
			}},
		{TEXT("a friend in the ally cone nearer than the target"), ECanShootResult::CanHurtOtherAlliesByAccident,
			[&] {
				// The cone is set before the pawn is connected again. The friend stands 600 ahead
				// and 150 aside, about 14 degrees off the line and nearer than the player at 1000,
				// so the cone catches it while the traced line misses it.
				Weapon->AllyShootingCone = 20.f;
				Control->ConnectToPawn(Shooter);
				Friend = SpawnAI(EAITeamIdByType::ENEMY_AI, OnEyeLine(600.0) + FVector(0.0, 150.0, -40.0));
				Controller->AITargetsComponent->FriendliesInSightCone.Add(Friend);
			},
			[&] { Controller->AITargetsComponent->FriendliesInSightCone.Reset(); }},
	};
	// Every condition is made to fail before the first decision. Applying each row just before its
	// own check would show that it can fail, but not that it comes ahead of the later ones.
	for (const FStep& Step : Steps)
	{
		Step.Apply();
	}
	ASSERT_TRUE(Wall && Friend);
	for (const FStep& Step : Steps)
	{
		// The first pass sees all of them failing and expects LackOfShootingTokens; once the token
		// is back, the second expects WeaponNotReady, and so on down the table.
		EXPECT_EQ(Decide(), Step.Expected) << Step.Name;
		EXPECT_FALSE(Weapon->IsShooting()) << Step.Name;
		Step.Clear();
	}
	EXPECT_EQ(Decide(), ECanShootResult::CanShoot);
	EXPECT_TRUE(Weapon->IsShooting());
	EXPECT_EQ(Controller->AITargetsComponent->GetTargetInfoForActor(GetPlayer())->LastShootingLocation,
		UPawnFunctionLibrary::GetTargetPoint(GetPlayer(), Shooter, true));

	// Sprinting just under 1.1 times the running speed does not hold fire.
	Movement->SetWantsToSprint(true);
	// For a running speed of 500, the table's 550 held fire, and 545 here does not.
	Movement->Velocity = FVector(Movement->MaxSpeedRunning * 1.09, 0.0, 0.0);
	EXPECT_EQ(Decide(), ECanShootResult::CanShoot);
	Movement->SetWantsToSprint(false);

	// Disabling stops the weapon and resets the verdicts.
	Control->SetShootingEnabled(false);
	// No update runs after disabling, so the call itself has to stop the weapon, reset the entry
	// and drop the target.
	EXPECT_FALSE(Weapon->IsShooting());
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponNotReady);
	EXPECT_EQ(Control->GetCurrentTarget(), nullptr);
}

TEST_F(FShootingControlTest, EachFrameAimsAtWhereTheTargetAndFriendsAreNow)
{
	ASSERT_TRUE(ArmAgainstPlayer());
	Weapon->AllyShootingCone = 20.f;
	Control->ConnectToPawn(Shooter);
	// In the ally cone but beyond the target: no danger yet.
	APawn* Friend = SpawnAI(EAITeamIdByType::ENEMY_AI, OnEyeLine(1500.0) + FVector(0.0, 375.0, -40.0));
	ASSERT_NE(Friend, nullptr);
	Controller->AITargetsComponent->FriendliesInSightCone.Add(Friend);
	const FTargetInfo* Record = Controller->AITargetsComponent->GetTargetInfoForActor(GetPlayer());
	ASSERT_NE(Record, nullptr);

	ASSERT_EQ(Decide(), ECanShootResult::CanShoot);
	// Copied by value, because the next decision overwrites the location in the record that Record
	// points to.
	const FVector FirstPoint = Record->LastShootingLocation;

	// At 800 the player is still nearer than the friend, so the verdict stays CanShoot and only
	// the aim point moves.
	GetPlayer()->SetActorLocation(OnEyeLine(800.0) - FVector(0.0, 0.0, 40.0));
	ASSERT_EQ(Decide(), ECanShootResult::CanShoot);
	EXPECT_NE(Record->LastShootingLocation, FirstPoint);
	EXPECT_EQ(Record->LastShootingLocation, UPawnFunctionLibrary::GetTargetPoint(GetPlayer(), Shooter, true));

	// Now 500 ahead and 125 aside: the bearing is unchanged, but the friend is nearer than the
	// player at 800. Neither a frame nor a reconnect comes between, so the update has to read the
	// friend's current position.
	Friend->SetActorLocation(OnEyeLine(500.0) + FVector(0.0, 125.0, -40.0));
	EXPECT_EQ(Decide(), ECanShootResult::CanHurtOtherAlliesByAccident);
}

TEST_F(FShootingControlTest, WithoutAWeaponTheRangeIsMinusOneAndOnlyAIRunHoldersAreTouched)
{
	ASSERT_TRUE(MakeShooter());
	GetPlayer()->SetActorLocation(OnEyeLine(1000.0));
	Controller->SetForcedTarget(GetPlayer(), 100.f, false);
	Control->bUseAnynchronousTraceChecks = false;
	Control->SetShootingEnabled(true);
	// Set by hand because no rifle is spawned here. Otherwise the earlier readiness check would
	// answer with WeaponNotReady before the range is looked at.
	Weapon->SetWeaponEquipState(EWeaponEquipState::Equipped);
	EXPECT_EQ(Weapon->WeaponControlScheme, EGameplaySystemControlScheme::AI);
	EXPECT_EQ(Decide(), ECanShootResult::TargetNotInWeaponRange);

	// A holder under another scheme is neither decided for nor stopped.
	Weapon->WeaponControlScheme = EGameplaySystemControlScheme::Scripts;
	// Serves as a marker: a decision for this holder would replace it with TargetNotInWeaponRange,
	// as it did just above.
	Control->SetWeaponShootResult(ECanShootResult::Other, Weapon);
	EXPECT_EQ(Decide(), ECanShootResult::Other);
}

TEST_F(FShootingControlTest, AnotherHostileOnTheLineIsRememberedAndAnAllyBlocksTheLineOfSight)
{
	ASSERT_TRUE(ArmAgainstPlayer());
	AAIPawnTestCharacter* Hostile = SpawnAI(EAITeamIdByType::PLAYER, FVector(5000.0, 0.0, 100.0));
	AAIPawnTestCharacter* Friend = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(5000.0, 800.0, 100.0));
	ASSERT_TRUE(Hostile && Friend);
	// The accessor gives const entries while ProcessLineOfSightHit writes to the one it is given.
	// The reference is to the control's own entry, so EntryResult sees each verdict.
	FWeaponShootingState& Entry = const_cast<FWeaponShootingState&>(Control->GetWeaponStates()[0]);

	// The hit actor is passed in directly and no trace runs, so the verdict does not depend on
	// where these pawns stand.
	Control->ProcessLineOfSightHit(Hostile, GetPlayer(), Entry, 1000.f * 1000.f, nullptr);
	EXPECT_EQ(EntryResult(), ECanShootResult::AnotherTargetOnShootingLine);
	EXPECT_EQ(Controller->AITargetsComponent->GetTargetsManager().ActorOnShootingLine.Get(), Hostile);

	Control->ProcessLineOfSightHit(Friend, GetPlayer(), Entry, 1000.f * 1000.f, nullptr);
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine) << "even with allies' fire not checked";
	Control->SetConditionalShootOverride(false);
	Control->ProcessLineOfSightHit(Friend, GetPlayer(), Entry, 1000.f * 1000.f, nullptr);
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine);

	// Without the allies' check a friend in the cone does not hold fire.
	Controller->AITargetsComponent->FriendliesInSightCone.Add(Friend);
	// The target itself is the hit here, so the sight is clear, and CanShoot has to replace the
	// AllyOnShootingLine stored before.
	Control->ProcessLineOfSightHit(GetPlayer(), GetPlayer(), Entry, 1000.f * 1000.f, nullptr);
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
}

TEST_F(FShootingControlTest, LosingSightKeepsFiringForARandomTimeShorterAgainstAITargets)
{
	ASSERT_TRUE(ArmAgainstPlayer());
	// Equal bounds take the chance out of the random time: it can only be 1.0.
	Controller->AIParams.TimeToStopShootingMinMax = FVector2D(1.0, 1.0);
	ASSERT_EQ(Decide(), ECanShootResult::CanShoot);
	ASSERT_TRUE(Weapon->IsShooting());

	AAIPawnTestBlock* Wall = SpawnWall(500.0);
	ASSERT_NE(Wall, nullptr);
	// This update starts the countdown at its full 1.0; its own 0.4 is not taken off.
	EXPECT_EQ(Decide(0.4f), ECanShootResult::EyesLineOfSightFailed);
	EXPECT_FLOAT_EQ(Control->GetWeaponStates()[0].StopShootingTimer, 1.f);
	EXPECT_TRUE(Weapon->IsShooting()) << "keeps firing";
	// The countdown goes 1.0, 0.6, 0.2 over these two updates. The third would take it to -0.2, so
	// it ends at 0 and the weapon stops.
	Decide(0.4f);
	Decide(0.4f);
	EXPECT_TRUE(Weapon->IsShooting()) << "0.2 s left";
	Decide(0.4f);
	EXPECT_FALSE(Weapon->IsShooting());
	EXPECT_FLOAT_EQ(Control->GetWeaponStates()[0].StopShootingTimer, 0.f);
	Decide(0.4f);
	EXPECT_FLOAT_EQ(Control->GetWeaponStates()[0].StopShootingTimer, 0.f) << "not firing: no new countdown";

	// Sight back: fire again.
	Wall->Destroy();
	EXPECT_EQ(Decide(), ECanShootResult::CanShoot);
	EXPECT_TRUE(Weapon->IsShooting());

	// Against an AI target the countdown is scaled.
	AAIPawnTestCharacter* Enemy = SpawnAI(EAITeamIdByType::PLAYER, OnEyeLine(1000.0) - FVector(0.0, 0.0, 40.0));
	ASSERT_NE(Enemy, nullptr);
	// The player moves far to the side, and the AI target takes its former place on the line.
	GetPlayer()->SetActorLocation(FVector(0.0, 5000.0, 100.0));
	Controller->AIParams.TimeToStopShootingAgainstAITargetsMultiplier = 0.25f;
	Controller->SetForcedTarget(Enemy, 100.f, false);
	ASSERT_EQ(Controller->GetTargetCharacter(), Enemy);
	Decide();
	EXPECT_EQ(Control->GetCurrentTarget(), Enemy) << "the first update only adopts the new target";
	ASSERT_EQ(Decide(), ECanShootResult::CanShoot);
	SpawnWall(500.0);
	EXPECT_EQ(Decide(), ECanShootResult::EyesLineOfSightFailed);
	// The time of 1.0 times the multiplier 0.25. The update's own 0.1 is again not taken off.
	EXPECT_FLOAT_EQ(Control->GetWeaponStates()[0].StopShootingTimer, 0.25f);
}

TEST_F(FShootingControlTest, AsynchronousVerdictsArriveAFrameLaterOneTraceOfEachKindPending)
{
	ASSERT_TRUE(ArmAgainstPlayer(1000.0, false));
	EXPECT_EQ(Decide(), ECanShootResult::WeaponNotReady) << "the stored verdict stands while the trace flies";
	EXPECT_TRUE(Control->GetWeaponStates()[0].LineOfSightTraceDelegate.IsBound());
	EXPECT_FALSE(Weapon->IsShooting());
	// The world has not stepped since the first update, so the first sight trace is still pending
	// here.
	Decide();
	EXPECT_TRUE(Control->GetWeaponStates()[0].LineOfSightTraceDelegate.IsBound()) << "no second trace while one is pending";
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
	EXPECT_TRUE(Control->GetWeaponStates()[0].ShootingLineTraceDelegate.IsBound()) << "the shooting line follows a clear sight";
	EXPECT_EQ(Decide(), ECanShootResult::CanShoot);
	EXPECT_TRUE(Weapon->IsShooting());
	// Delivers the shooting line. The player on it is hostile, so the verdict stands, and no
	// further update runs that could start another trace.
	World->Step();
	EXPECT_FALSE(Control->GetWeaponStates()[0].IsTraceInFlight());
}

TEST_F(FShootingControlTest, AStationaryOnlyAttackerFiresOnlyAfterItsMoveFinished)
{
	ASSERT_TRUE(ArmAgainstPlayer());
	Shooter->AIComponent->AIParams.bAttackOnlyIfStationary = true;
	// Connected again so that the control takes up the flag changed after ArmAgainstPlayer had
	// already connected the pawn.
	Control->ConnectToPawn(Shooter);
	Decide();
	EXPECT_FALSE(Weapon->IsShooting()) << "no move has finished yet";
	Controller->MoveToLocation(FVector(0.0, 500.0, 100.0), 5.f, true, false);
	// Aborting at once counts as finishing the move, and since no frame has run the shooter still
	// stands at the origin facing the player.
	Controller->StopMovement();
	ASSERT_TRUE(Control->IsStationary());
	EXPECT_EQ(Decide(), ECanShootResult::CanShoot);
	EXPECT_TRUE(Weapon->IsShooting());
	Controller->MoveToLocation(FVector(0.0, 900.0, 100.0), 5.f, true, false);
	// The new move took the stationary state away, and this update is the one that has to stop a
	// weapon already firing.
	Decide();
	EXPECT_FALSE(Weapon->IsShooting());
}
