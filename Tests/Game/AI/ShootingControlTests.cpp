// The shooting control's asynchronous checks on AI pawns in the game world: its weapon entries, the
// two trace completions with their nearest-hit rule, allies on the shooting line, completions for
// entries that are gone, and the stationary flag that follows move requests.

#include "AIPawnFixture.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"

namespace ShootingControlTestsPrivate
{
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
		Shooter->AIComponent->AIParams.bAttackOnlyIfStationary = bOnlyStationary;
		Weapon = NewObject<UAIWeaponComponent>(Shooter);
		Weapon->RegisterComponent();
		Controller = Cast<ABaseAIController>(Shooter->GetController());
		if (!Controller)
		{
			return false;
		}
		Control = Controller->AIShootingControlComponent;
		Control->ConnectToPawn(Shooter);
		return Control->GetWeaponEntries().Num() == 1;
	}

	// A point Ahead units along the shooter's eye line (its eye sits off the capsule's centre).
	FVector OnEyeLine(double Ahead) const { return UPawnFunctionLibrary::GetEyePoint(Shooter) + FVector(Ahead, 0.0, 0.0); }

	ECanShootResult EntryResult() const { return Control->GetWeaponEntries()[0].Result; }

	// What the controller was last told about the weapon, if anything.
	const ECanShootResult* ReportedResult() const
	{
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
		FTraceDatum Data;
		FHitResult& Hit = Data.OutHits.AddDefaulted_GetRef();
		Hit.bBlockingHit = true;
		Hit.Distance = Distance;
		Hit.HitObjectHandle = FActorInstanceHandle(Actor);
		return Data;
	}

	AAIPawnTestCharacter* Shooter = nullptr;
	UAIWeaponComponent* Weapon = nullptr;
	ABaseAIController* Controller = nullptr;
	UAIShootingControlComponent* Control = nullptr;
};
} // namespace ShootingControlTestsPrivate

using namespace ShootingControlTestsPrivate;

TEST_F(FShootingControlTest, EntriesStartNotReadyOnePerAIWeaponHolder)
{
	EXPECT_TRUE(GetDefault<UAIShootingControlComponent>()->bUseAnynchronousTraceChecks);
	EXPECT_FALSE(GetDefault<UAIShootingControlComponent>()->bAutoActivate);
	ASSERT_TRUE(MakeShooter());
	const FWeaponShootingEntry& Entry = Control->GetWeaponEntries()[0];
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

	Control->SetWeaponShootResult(ECanShootResult::CanShoot, Weapon);
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	EXPECT_TRUE(Control->GetWeaponEntries()[0].ShootingLineTraceDelegate.IsBound()) << "in flight until a later frame";
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
	World->Step();
	EXPECT_FALSE(Control->GetWeaponEntries()[0].IsTraceInFlight());
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine);
	ASSERT_NE(ReportedResult(), nullptr);
	EXPECT_EQ(*ReportedResult(), ECanShootResult::AllyOnShootingLine);

	// A hostile pawn or a wall on the line changes nothing.
	Friend->Destroy();
	AAIPawnTestCharacter* Hostile = SpawnAI(EAITeamIdByType::PLAYER, OnEyeLine(400.0));
	ASSERT_NE(Hostile, nullptr);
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
	AAIPawnTestCharacter* Friend = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(5000.0, 5000.0, 100.0));
	AAIPawnTestCharacter* Target = SpawnAI(EAITeamIdByType::PLAYER, FVector(1000.0, 0.0, 100.0));
	ASSERT_TRUE(Friend && Target);

	// Shooting line: a friend at exactly the line's length is not on it; one short of it is.
	Control->SetWeaponShootResult(ECanShootResult::CanShoot, Weapon);
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	const FWeaponShootingEntry& Entry = Control->GetWeaponEntries()[0];
	const FTraceHandle LineHandle = Entry.ShootingLineHandle;
	const float Length = static_cast<float>((Entry.ShootingLineEnd - Entry.ShootingLineStart).Size());
	EXPECT_NEAR(Length, 1000.f, 0.01f);
	FTraceDatum AtEnd = OneHit(Friend, Length);
	Control->OnShootingLineTraceDone(LineHandle, AtEnd);
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
	EXPECT_FALSE(Entry.ShootingLineTraceDelegate.IsBound());
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot) << "the world's own completion of it is dropped";

	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	FTraceDatum Nearer = OneHit(Friend, Length - 1.f);
	Control->OnShootingLineTraceDone(Control->GetWeaponEntries()[0].ShootingLineHandle, Nearer);
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine);

	// Line of sight: the first hit stands when none is nearer than the end, so the friend there is
	// judged (not hostile: an ally on the line).
	Control->bCheckAlliesFire = false;
	Control->SetWeaponShootResult(ECanShootResult::CanShoot, Weapon);
	Control->TraceLineOfSight(Target, 0, 1000.f * 1000.f, nullptr);
	const float SightLength = static_cast<float>((Entry.LineOfSightEnd - Entry.LineOfSightStart).Size());
	FTraceDatum SightAtEnd = OneHit(Friend, SightLength);
	Control->OnLineOfSightTraceDone(Control->GetWeaponEntries()[0].LineOfSightHandle, SightAtEnd);
	EXPECT_EQ(EntryResult(), ECanShootResult::AllyOnShootingLine);
	ASSERT_NE(ReportedResult(), nullptr);
	EXPECT_EQ(*ReportedResult(), ECanShootResult::AllyOnShootingLine);

	// Ties keep the earlier hit: the target first, then a friend at the same distance.
	Control->TraceLineOfSight(Target, 0, 1000.f * 1000.f, nullptr);
	FTraceDatum Tie = OneHit(Target, 500.f);
	Tie.OutHits.Append(OneHit(Friend, 500.f).OutHits);
	Control->OnLineOfSightTraceDone(Control->GetWeaponEntries()[0].LineOfSightHandle, Tie);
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
	EXPECT_TRUE(Control->GetWeaponEntries()[0].LineOfSightTraceDelegate.IsBound());
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponLineOfSightFailed);
	EXPECT_FALSE(Control->GetWeaponEntries()[0].IsTraceInFlight()) << "a failed sight issues no shooting line";

	// A wall the weapon shoots through: clear, and the shooting line is checked next.
	Wall->Tags.Add(TEXT("Glass"));
	Weapon->ShootPenetrableActorTags.Add(TEXT("Glass"));
	Control->TraceLineOfSight(Target, 0, 1000.f * 1000.f, nullptr);
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::CanShoot);
	EXPECT_TRUE(Control->GetWeaponEntries()[0].ShootingLineTraceDelegate.IsBound());
}

TEST_F(FShootingControlTest, CompletionsForRebuiltEntriesOrAGoneWeaponReportNothing)
{
	ASSERT_TRUE(MakeShooter());
	ASSERT_NE(SpawnAI(EAITeamIdByType::ENEMY_AI, OnEyeLine(400.0)), nullptr);

	// The pawn connected again: the old trace's completion finds no entry.
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	Control->ConnectToPawn(Shooter);
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponNotReady);
	EXPECT_EQ(ReportedResult(), nullptr);

	// The weapon holder went: the completion unbinds, reports nothing.
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	const uint64 WeaponKey = Weapon->GetUniqueID();
	Weapon->DestroyComponent();
	World->Step();
	EXPECT_FALSE(Control->GetWeaponEntries()[0].IsTraceInFlight());
	EXPECT_EQ(Control->GetWeaponEntries()[0].Result, ECanShootResult::WeaponNotReady);
	for (const TPair<uint64, ECanShootResult>& Pair : Controller->AITargetsComponent->GetTargetsManager().GetWeaponShootResults())
	{
		EXPECT_NE(Pair.Key, WeaponKey);
	}

	// Abandoned traces are dropped too.
	ASSERT_TRUE(MakeShooter());
	Control->TraceShootingLine(1000.f * 1000.f, 0, nullptr);
	Control->ClearPendingTraces();
	World->Step();
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponNotReady);
}

TEST_F(FShootingControlTest, AStationaryOnlyPawnFollowsItsMoveRequests)
{
	ASSERT_TRUE(MakeShooter(true));
	EXPECT_FALSE(Control->CanShootWhileMoving());
	EXPECT_FALSE(Control->IsStationary()) << "not before its first move has finished";

	Control->SetWeaponShootResult(ECanShootResult::CanShoot, nullptr);
	Controller->MoveToLocation(FVector(2000.0, 0.0, 100.0), 5.f, true, false);
	EXPECT_EQ(EntryResult(), ECanShootResult::WeaponNotReady) << "a move request resets every entry";
	EXPECT_FALSE(Control->IsStationary());
	Controller->StopMovement();
	EXPECT_TRUE(Control->IsStationary()) << "an aborted move counts as finished";

	Controller->MoveToLocation(FVector(2000.0, 500.0, 100.0), 5.f, true, false);
	EXPECT_FALSE(Control->IsStationary());

	// A pawn that may shoot while moving is not followed.
	ASSERT_TRUE(MakeShooter(false));
	Controller->MoveToLocation(FVector(2000.0, 0.0, 100.0), 5.f, true, false);
	Controller->StopMovement();
	EXPECT_FALSE(Control->IsStationary());
}
