// The senses development map's content played in a test world: the caller's backup with its two
// spawners, its message and countdown widgets and its group; the walker machine with its machine
// health, its controller and its own pawn sensing; and the call bringing the caller's group from
// the spawner behind the wall, the one in the player's view passed over.

#include "TestWorld.h"

#include "AI/AIBackupComponent.h"
#include "AI/Perception/MySensingComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/M62HealthComponent.h"
#include "Enemies/M62Character.h"
#include "Enemies/M62Controller.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "HUD/QuickInfo.h"
#include "HUD/SignalTracker.h"
#include "LevelFlow/SpawnGroupComponent.h"

#include <gtest/gtest.h>

namespace DevSensesMapTestsPrivate
{
AActor* FindNamed(UWorld* World, const TCHAR* Name)
{
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		if (It->GetName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

class FDevSensesMapTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevAISenses");
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		World->Step();
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(FDevSensesMapTest, TheCallersBackupHasItsSpawnersWidgetsAndGroup)
{
	AActor* Caller = FindNamed(World->GetWorld(), TEXT("Caller"));
	AActor* InView = FindNamed(World->GetWorld(), TEXT("SpawnerInView"));
	AActor* BehindWall = FindNamed(World->GetWorld(), TEXT("SpawnerBehindWall"));
	ASSERT_TRUE(Caller && InView && BehindWall);
	const UAIBackupComponent* Backup = Caller->FindComponentByClass<UAIBackupComponent>();
	ASSERT_NE(Backup, nullptr);
	EXPECT_EQ(Backup->Spawners, (TArray<TObjectPtr<AActor>>{InView, BehindWall}));
	ASSERT_TRUE(Backup->InfoWidgetClass && Backup->ProgressWidgetClass);
	EXPECT_TRUE(Backup->InfoWidgetClass->IsChildOf(UQuickInfo::StaticClass()));
	EXPECT_TRUE(Backup->ProgressWidgetClass->IsChildOf(USignalTracker::StaticClass()));
	EXPECT_EQ(Backup->FlickeringIntervalBasedOnProgress.Num(), 2);
	EXPECT_EQ(Backup->BackupSuccessHUDMessage.Num(), 2);
	EXPECT_NE(Caller->FindComponentByClass<UIconWidgetComponent>(), nullptr) << "the role icon";
	const UAIComponent* AI = Caller->FindComponentByClass<UAIComponent>();
	ASSERT_NE(AI, nullptr);
	EXPECT_EQ(AI->AIParams.GroupTag, FName(TEXT("GROUP_Backup")));
	// From the corridor's middle the southern wall hides one spawner, nothing the other.
	APawn* Player = World->GetPlayerController() ? World->GetPlayerController()->GetPawn() : nullptr;
	ASSERT_NE(Player, nullptr);
	Player->SetActorLocation(FVector(0.0, 1000.0, 100.0));
	EXPECT_EQ(Backup->ChooseBackupSpawner(), BehindWall);
}

TEST_F(FDevSensesMapTest, TheWalkerMachineSensesOfItsOwnUnderItsController)
{
	AM62Character* Walker = Cast<AM62Character>(FindNamed(World->GetWorld(), TEXT("Walker")));
	ASSERT_NE(Walker, nullptr);
	const AM62Controller* Controller = Cast<AM62Controller>(Walker->GetController());
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Controller->GetCachedHealthComponent(), nullptr);
	EXPECT_EQ(Controller->GetCachedHealthComponent(), Walker->FindComponentByClass<UM62HealthComponent>());
	const UMySensingComponent* Sensing = Walker->FindComponentByClass<UMySensingComponent>();
	ASSERT_NE(Sensing, nullptr);
	EXPECT_TRUE(Sensing->IsSensingOn());
	EXPECT_FLOAT_EQ(Sensing->SensingInterval, 0.25f);
}

// The report radios at 2 s; the call comes 8 s later.
TEST_F(FDevSensesMapTest, TheCallBringsTheCallersGroupFromBehindTheWall)
{
	AActor* InView = FindNamed(World->GetWorld(), TEXT("SpawnerInView"));
	AActor* BehindWall = FindNamed(World->GetWorld(), TEXT("SpawnerBehindWall"));
	ASSERT_TRUE(InView && BehindWall);
	const USpawnGroupComponent* Hidden = BehindWall->FindComponentByClass<USpawnGroupComponent>();
	const USpawnGroupComponent* Seen = InView->FindComponentByClass<USpawnGroupComponent>();
	ASSERT_TRUE(Hidden && Seen);
	World->AdvanceSeconds(9.5);
	EXPECT_EQ(Hidden->GetSpawnedActorsCount(), 0) << "not before the call";
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Seen->GetSpawnedActorsCount(), 0);
	ASSERT_EQ(Hidden->GetSpawnedGroupActors().Num(), 3);
	for (const TWeakObjectPtr<AActor>& Soldier : Hidden->GetSpawnedGroupActors())
	{
		ASSERT_TRUE(Soldier.IsValid());
		EXPECT_TRUE(Soldier->ActorHasTag(TEXT("GROUP_Backup")));
		EXPECT_LT(FVector::Dist2D(Soldier->GetActorLocation(), BehindWall->GetActorLocation()), 300.0);
	}
}
}
