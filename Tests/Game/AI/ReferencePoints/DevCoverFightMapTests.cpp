// The cover-fight development map as content, played in this process: its two robots claim a
// cover each, are let rise and shoot by turns, and the one whose cover the player walks up to gives
// it up as exposed while the other keeps its own.

#include "TestWorld.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BTNode.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Enemies/OblivaxAICharacter.h"

#include <gtest/gtest.h>

TEST(DevCoverFightMap, RobotsTakeCoversRiseByTurnsAndGiveACoverUpToThePlayer)
{
	FReferencePointsManager::GetCovers().Reset();
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevCoverFight");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	for (const TCHAR* Asset : {TEXT("/Game/Maps/Dev/MAP_DevCoverFight"), TEXT("/Game/AI/BT_RobotCover"), TEXT("/Game/AI/EQ_CoverAroundTarget"),
			 TEXT("/Game/Maps/Dev/BP_DevCoverFightRobot"), TEXT("/Game/Maps/Dev/BP_DevCoverFightController")})
	{
		EXPECT_EQ(FContentLoader::Get().GetLoadErrors(Asset).Num(), 0) << Asset;
	}
	struct FRobot
	{
		AOblivaxAICharacter* Pawn = nullptr;
		TSet<AReferencePointOnMap*> Claimed;
		int32 Rises = 0;
		double FirstRise = -1.0;
		FString Active;
	};
	TMap<FString, FRobot> Robots;
	for (TActorIterator<AOblivaxAICharacter> It(TestWorld.GetWorld()); It; ++It)
	{
		Robots.Add(It->GetName()).Pawn = *It;
	}
	ASSERT_EQ(Robots.Num(), 2);
	ASSERT_TRUE(Robots.Contains(TEXT("RobotA")) && Robots.Contains(TEXT("RobotB")));

	// Twenty seconds: the player starts walking up to the first cover at 14.
	const UWorld* World = TestWorld.GetWorld();
	while (World->GetTimeSeconds() < 20.0)
	{
		TestWorld.Step();
		for (TPair<FString, FRobot>& Entry : Robots)
		{
			FRobot& Robot = Entry.Value;
			const UCoverComponent* Cover = Robot.Pawn->Cover;
			if (AReferencePointOnMap* Held = Cover->GetReferencePoint())
			{
				Robot.Claimed.Add(Held);
			}
			const ABaseAIController* Controller = Cast<ABaseAIController>(Robot.Pawn->GetController());
			const UBehaviorTreeComponent* Tree = Controller ? Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()) : nullptr;
			const FString Active = Tree && Tree->GetActiveNode() ? Tree->GetActiveNode()->GetNodeName() : FString();
			if (Active == TEXT("Rise") && Robot.Active != Active)
			{
				++Robot.Rises;
				Robot.FirstRise = Robot.FirstRise < 0.0 ? World->GetTimeSeconds() : Robot.FirstRise;
			}
			Robot.Active = Active;
		}
	}
	const FRobot& A = Robots[TEXT("RobotA")];
	const FRobot& B = Robots[TEXT("RobotB")];
	ASSERT_EQ(A.Claimed.Num(), 1);
	ASSERT_EQ(B.Claimed.Num(), 1);
	EXPECT_NE(*A.Claimed.CreateConstIterator(), *B.Claimed.CreateConstIterator()) << "a cover each";
	EXPECT_GE(A.Rises, 3);
	EXPECT_GE(B.Rises, 3);
	EXPECT_GE(FMath::Abs(A.FirstRise - B.FirstRise), 0.8) << "permissions at least the node's interval apart";

	// The player stands by RobotB's cover: given up as exposed; RobotA keeps its own.
	EXPECT_FALSE(B.Pawn->Cover->HasReferencePoint());
	const UBlackboardComponent* BoardB = Cast<ABaseAIController>(B.Pawn->GetController())->GetBrainBlackboard();
	EXPECT_EQ(BoardB->GetValueAsEnum(FName(TEXT("ForceReleaseRefPointReason"))), uint8(EForceReleaseRefPointReason::REF_POINT_EXPOSED));
	EXPECT_TRUE(BoardB->GetValueAsBool(FName(TEXT("UsePseudoCoverOnly"))));
	EXPECT_TRUE(A.Pawn->Cover->HasReferencePoint());
	FReferencePointsManager::GetCovers().Reset();
}
