// The deaths development map, loaded and played as the program plays it: soldiers killed by the
// hits their death strategies answer to, a robot destroyed by its damage control, a booster's
// death, a flyer's drop onto its group and a run to a friend.

#include "AI/DeathStrategies/DeathExplosion.h"
#include "AI/DeathStrategies/FrozenDeathStrategy.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "EngineUtils.h"
#include "Interaction/FrozenActor.h"
#include "Logging/OnScreenMessages.h"
#include "Logging/ScopedLogCapture.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DevDeathsMapTestsPrivate
{
// Compares object names, so the actor names in the map are part of the test. Returns null when no
// character has the name.
AAICharacter* FindSoldier(UWorld* World, const TCHAR* Name)
{
	for (TActorIterator<AAICharacter> It(World); It; ++It)
	{
		if (It->GetName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

// Keeps only the messages of the LogDevDeaths category, in the order they were captured. The test
// relies on that order when it compares line positions to show that one event followed another.
TArray<FString> DirectorLines(const FScopedLogCapture& Capture)
{
	TArray<FString> Lines;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		if (Line.Category == FName(TEXT("LogDevDeaths")))
		{
			Lines.Add(Line.Message);
		}
	}
	return Lines;
}
}

// The map runs once, in one stretch, and is judged afterwards in two passes: first by the lines
// the map logged, then by the state of the actors themselves.
TEST(DevDeathsMap, EachSoldierDiesByItsStrategyAndTheLogShowsItsFinish)
{
	using namespace DevDeathsMapTestsPrivate;
	// The message list is shared by the whole process, so it is cleared before and after the run
	// to keep one test's messages out of another's.
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
	// Opened before the world is made, so lines logged while the map loads and starts are captured
	// too.
	FScopedLogCapture Capture;
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevDeaths");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	// Stops at the first missing soldier or health component, because the code below uses the
	// results of later lookups without checking them for null.
	for (const TCHAR* Name : {TEXT("SpineShot"), TEXT("RobotSpineShot"), TEXT("ShotFromAhead"), TEXT("ArmShot"), TEXT("Frozen"), TEXT("Exploding"), TEXT("BesideTheBlast"), TEXT("Shocked"),
			 TEXT("DamagedRobot"), TEXT("Booster"), TEXT("BoostedLeft"), TEXT("BoostedRight"), TEXT("Flyer"), TEXT("Crushed"), TEXT("Runner"), TEXT("RunnerFriend"),
			 TEXT("BesideTheRunner")})
	{
		AAICharacter* Soldier = FindSoldier(World, Name);
		ASSERT_NE(Soldier, nullptr) << Name;
		ASSERT_NE(Soldier->FindComponentByClass<UAiHealthComponent>(), nullptr) << Name;
	}

	const AAICharacter* Flyer = FindSoldier(World, TEXT("Flyer"));
	const AAICharacter* Crushed = FindSoldier(World, TEXT("Crushed"));
	const AAICharacter* Runner = FindSoldier(World, TEXT("Runner"));
	// Both places are read before time advances. The runner moves during the run, and the
	// distances at the end need its old position and one fixed target.
	const FVector RunnerStart = Runner->GetActorLocation();
	const FVector FriendAt = FindSoldier(World, TEXT("RunnerFriend"))->GetActorLocation();
	TestWorld.AdvanceSeconds(16.0);
	const TArray<FString> Lines = DirectorLines(Capture);
	const FString Log = FString::Join(Lines, TEXT("\n"));
	// A match anywhere in a line is enough, so each text must be specific enough to fit the
	// intended soldier.
	auto Has = [&Lines](const FString& Text) { return Lines.ContainsByPredicate([&Text](const FString& Line) { return Line.Contains(Text); }); };
	// This text also fits the end of the name RobotSpineShot; the montage is what tells the two
	// soldiers' lines apart.
	EXPECT_TRUE(Has(TEXT("SpineShot dies by BP_DevBodyPartDeath_C (montage AM_DevDeathFall)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("RobotSpineShot dies by BP_DevBodyPartDeath_C (montage AM_DevDeathShock)"))) << "the robot's own montage\n" << *Log;
	EXPECT_TRUE(Has(TEXT("ShotFromAhead dies by BP_DevDirectionalDeath_C (montage AM_DevDeathFront)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("ArmShot dies by BP_DevLimbDeath_C (montage AM_DevDeathFall)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("ArmShot's BP_DevLimbDeath_C finished (ragdoll)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("SpineShot's BP_DevBodyPartDeath_C finished (ragdoll)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Frozen dies by BP_DevFrozenDeath_C"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Frozen's BP_DevFrozenDeath_C finished (standing)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("shattered (shown)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Exploding dies by BP_DevDeathExplosion_C"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Exploding tore apart at spine"))) << *Log;
	EXPECT_TRUE(Has(TEXT("The blast left BesideTheBlast at"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Shocked dies by BP_DevShockwaveDeath_C"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Shocked's BP_DevShockwaveDeath_C finished (ragdoll)"))) << *Log;
	// Gives the position of the first matching line, or INDEX_NONE (-1). A larger position means
	// the line was logged later.
	auto LineOf = [&Lines](const FString& Text) { return Lines.IndexOfByPredicate([&Text](const FString& Line) { return Line.Contains(Text); }); };
	const int32 Critical = LineOf(TEXT("DamagedRobot is critically damaged (Selfdestruct), destroyed in 2 s"));
	const int32 Destroyed = LineOf(TEXT("DamagedRobot was destroyed by its damage control"));
	// Needed beside the comparison below: with this line missing, Critical is -1 and a Destroyed
	// at 4 would still be greater. A missing Destroyed fails by itself, since -1 is greater than
	// no position.
	EXPECT_NE(Critical, INDEX_NONE) << "the lost hand is critical\n" << *Log;
	EXPECT_GT(Destroyed, Critical) << "and the robot goes after its delay\n" << *Log;
	const int32 BoostOn = LineOf(TEXT("Booster's boost is on: allies BoostedLeft, BoostedRight, 2 icons shown"));
	const int32 BoostOff = LineOf(TEXT("Booster's boost is off: allies BoostedLeft, BoostedRight, 0 icons shown"));
	EXPECT_NE(BoostOn, INDEX_NONE) << *Log;
	EXPECT_GT(BoostOff, BoostOn) << "the booster's death takes boost and icons\n" << *Log;
	EXPECT_TRUE(Has(TEXT("Flyer dies by ActorCrashesActorDeathStrategy"))) << "picked by its own check after the death\n" << *Log;
	EXPECT_TRUE(Has(TEXT("Flyer drops onto Crushed"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Flyer crushed Crushed (dead)"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Runner dies by BP_DevRunToFriend_C"))) << *Log;
	EXPECT_TRUE(Has(TEXT("Runner moved"))) << *Log;
	EXPECT_TRUE(Has(TEXT("The blast left BesideTheRunner at"))) << *Log;

	// What the log says stands in the world.
	const AAICharacter* Frozen = FindSoldier(World, TEXT("Frozen"));
	// The soldier stays in the world, hidden and with its own time stopped; the statue that broke
	// is a separate AFrozenActor, counted below.
	EXPECT_TRUE(Frozen->IsHidden()) << "the statue broke in its place";
	EXPECT_FLOAT_EQ(Frozen->CustomTimeDilation, 0.f);
	int32 Shattered = 0;
	for (TActorIterator<AFrozenActor> It(World); It; ++It)
	{
		Shattered += It->IsShattered() ? 1 : 0;
	}
	// Exactly one, so a second statue breaking fails the test as well as none.
	EXPECT_EQ(Shattered, 1);
	const AAICharacter* Exploding = FindSoldier(World, TEXT("Exploding"));
	const FConstraintInstance* Spine = Exploding->FindComponentByClass<USkeletalMeshComponent>()->FindConstraintInstance(FName(TEXT("spine")));
	ASSERT_NE(Spine, nullptr);
	// The broken joint is the physical side of the logged "tore apart at spine".
	EXPECT_TRUE(Spine->IsBroken());
	const UAiHealthComponent* Beside = FindSoldier(World, TEXT("BesideTheBlast"))->FindComponentByClass<UAiHealthComponent>();
	// With the next check this puts the health strictly between zero and full: the blast reached
	// the neighbour but did not kill it.
	EXPECT_LT(Beside->Health, Beside->MaxHealth);
	EXPECT_GT(Beside->Health, 0.f);
	EXPECT_TRUE(Exploding->FindComponentByClass<USkeletalMeshComponent>()->IsSimulatingPhysics());
	// Crushed, Flyer and Runner were looked up before the run, so these checks need the characters
	// to remain in the world after death.
	EXPECT_FALSE(Crushed->FindComponentByClass<UAiHealthComponent>()->IsAlive());
	// Measured in the horizontal plane, so the height of one body on top of the other does not
	// count.
	EXPECT_LT(FVector::Dist2D(Flyer->GetActorLocation(), Crushed->GetActorLocation()), 150.0) << "the flyer lies on the crushed member";
	// The runner must end at least 300 units nearer: starting 1000 away, it has to finish less
	// than 700 from where the friend first stood.
	EXPECT_LT(FVector::Dist2D(Runner->GetActorLocation(), FriendAt), FVector::Dist2D(RunnerStart, FriendAt) - 300.0) << "the runner went to its friend";
	const UAiHealthComponent* BesideRunner = FindSoldier(World, TEXT("BesideTheRunner"))->FindComponentByClass<UAiHealthComponent>();
	EXPECT_LT(BesideRunner->Health, BesideRunner->MaxHealth);
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
}
