// The choice between a cover and a special shooting position: inside a cover it stays a cover,
// covers switched off or a chance outside 1..99 (but 100) give the shooting position, a chance in
// between draws, and the tree task writes the choice to its key.

#include "AIPawnFixture.h"

#include "AI/BehaviorTree/BTT_ChooseReferencePointPreference.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Covers/CoverComponent.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Math/UnrealMathUtility.h"

// The stages share one pawn and one cover control, and each sets the settings it relies on. The
// check without a cover control has to come first, because the component stays on the controller
// once it is made.
TEST_F(FAIPawnTest, TheReferencePointPreferenceFollowsTheCoverSettings)
{
	AAIPawnTestCoverCharacter* Pawn = SpawnAI<AAIPawnTestCoverCharacter>(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	AController* Controller = Pawn->GetController();
	EXPECT_EQ(UBTT_ChooseReferencePointPreference::ChoosePreference(Controller), EReferencePointPreference::SpecialShootingPosition)
		<< "no cover control";
	// ChoosePreference gets only the controller, so the component is created with the controller
	// as its outer and registered there.
	UAICoverControlComponent* CoverControl = NewObject<UAICoverControlComponent>(Controller);
	CoverControl->RegisterComponent();
	CoverControl->ConfigureForPawn(Pawn);

	struct FCase
	{
		bool bShouldUseCover;
		int32 Chance;
		bool bInside;
		EReferencePointPreference Expected;
	};
	constexpr EReferencePointPreference Cover = EReferencePointPreference::Cover;
	constexpr EReferencePointPreference Position = EReferencePointPreference::SpecialShootingPosition;
	// Being inside wins over everything: {false, 0, true} and {true, 101, true} both give Cover.
	// Outside, 100 alone gives it, while 0, -5 and 101 give the position, so an oversized chance
	// is not clamped to 100.
	const FCase Cases[] = {
		{true, 100, false, Cover},
		{true, 0, false, Position},
		{true, 101, false, Position},
		{true, -5, false, Position},
		{false, 100, false, Position},
		{false, 0, true, Cover},
		{true, 101, true, Cover},
	};
	for (const FCase& Case : Cases)
	{
		CoverControl->CoverControlConfig.bShouldUseCover = Case.bShouldUseCover;
		CoverControl->CoverControlConfig.ChancesToUseCoverInPreferentialMode = Case.Chance;
		Pawn->Cover->bIsInReferencePoint = Case.bInside;
		// Ten seeds show that these results do not hang on a draw; a chance treated as random
		// would sooner or later differ.
		for (int32 Seed = 1; Seed <= 10; ++Seed)
		{
			FMath::RandInit(Seed);
			EXPECT_EQ(UBTT_ChooseReferencePointPreference::ChoosePreference(Controller), Case.Expected)
				<< Case.bShouldUseCover << " " << Case.Chance << " " << Case.bInside << " seed " << Seed;
		}
	}

	// A chance in between draws: 50 gives both, about evenly.
	Pawn->Cover->bIsInReferencePoint = false;
	// The last row left a chance of 101 and the pawn inside, which would give Cover on each draw,
	// so everything is set again.
	CoverControl->CoverControlConfig.bShouldUseCover = true;
	CoverControl->CoverControlConfig.ChancesToUseCoverInPreferentialMode = 50;
	int32 Covers = 0;
	FMath::RandInit(7);
	for (int32 Draw = 0; Draw < 200; ++Draw)
	{
		Covers += UBTT_ChooseReferencePointPreference::ChoosePreference(Controller) == Cover ? 1 : 0;
	}
	// Of 200 draws at 50 percent about 100 are covers, with a standard deviation near 7. The
	// limits lie more than five deviations away, so a fair draw passes with other seeds too.
	EXPECT_GT(Covers, 60);
	EXPECT_LT(Covers, 140);

	// Through a tree: the key gets the choice and the task succeeds (the wait after it runs).
	CoverControl->CoverControlConfig.ChancesToUseCoverInPreferentialMode = 100;
	UBlackboardData* Board = NewObject<UBlackboardData>(Controller);
	UBlackboardKeyType_Enum* Key = Board->AddKey<UBlackboardKeyType_Enum>(UBTT_ChooseReferencePointPreference::PreferenceKey);
	// The key stores a bare byte; this tells it which enum that byte belongs to.
	Key->EnumType = StaticEnum<EReferencePointPreference>();
	UBTT_ChooseReferencePointPreference* Choose = NewObject<UBTT_ChooseReferencePointPreference>(Controller);
	UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(Controller);
	// Far longer than the three steps below, so the tree stays in the wait and does not finish and
	// start over.
	Wait->WaitTime = 1000.f;
	UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Controller);
	// The order matters: a sequence goes on to its second child only when the first succeeds.
	Root->AddChild(Choose);
	Root->AddChild(Wait);
	UBehaviorTree* Tree = NewObject<UBehaviorTree>(Controller);
	Tree->RootNode = Root;
	Tree->BlackboardAsset = Board;
	AAIController* AIController = Cast<AAIController>(Controller);
	ASSERT_NE(AIController, nullptr);
	UBlackboardComponent* BlackboardComp = nullptr;
	// The blackboard is set up before the tree runs, with the same asset the tree names, so the
	// component returned here is the one the task writes to.
	ASSERT_TRUE(AIController->UseBlackboard(Board, BlackboardComp));
	ASSERT_TRUE(AIController->RunBehaviorTree(Tree));
	World->Step(3);
	EXPECT_EQ(BlackboardComp->GetValueAsEnum(UBTT_ChooseReferencePointPreference::PreferenceKey), uint8(Cover));
}
