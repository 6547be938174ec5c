// The close sense on real listeners and sources (hostiles only, strictly inside the distance, the
// line check, one report per change, sources unregistered) and the game's hearing with its
// make-noise handler.

#include "TargetsTestFixture.h"

#include "AI/AIAlertComponent.h"
#include "AI/Perception/AISense_Close.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"

namespace
{
using T = EAITeamIdByType;

// Works with the real perception system instead of hand-made reports, and reads the close sense's
// own tables to see who counts as close to whom.
class FCloseSenseTest : public FTargetsTest
{
protected:
	ATargetsTestCharacter* SpawnListener()
	{
		// Facing away from the sources: only closeness can sense them.
		return SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 180.0, nullptr, true, ASensesTestController::StaticClass());
	}

	UAISense_Close* CloseSense() const
	{
		// The sense instance may be null when no listener uses the sense; IsCloseTo checks for
		// that.
		return UAIPerceptionSystem::GetCurrent(*World->GetWorld())->GetSenseInstance<UAISense_Close>();
	}

	bool IsCloseTo(const AActor* Source, const AActor* ListenerBody) const
	{
		// Sources are stored by actor name, and each entry holds the names of the listeners'
		// bodies. An unknown source and a source with no such listener both answer false.
		const FCloseSource* Entry = CloseSense() ? CloseSense()->GetSources().Find(Source->GetFName()) : nullptr;
		return Entry && Entry->CloseListeners.Contains(ListenerBody->GetFName());
	}

	ATargetsTestWall* SpawnWall(const FVector& Location)
	{
		ATargetsTestWall* Wall = World->Spawn<ATargetsTestWall>(ATargetsTestWall::StaticClass(), FTransform(Location));
		// Half sizes, so the wall is 10 thick. At 75 it fills 70 to 80, before a source at 150; at
		// 190 it fills 185 to 195, behind it.
		Wall->Box->SetBoxExtent(FVector(5.0, 300.0, 300.0));
		return Wall;
	}
};

TEST_F(FCloseSenseTest, OnlyHostilesStrictlyInsideTheDistanceAndInTheOpenAreClose)
{
	struct FCase
	{
		const TCHAR* Name;
		T Team;
		double Distance;
		double WallAt;
		bool bClose;
	};
	// The close distance is 200, and a source exactly on it is not close. The two wall cases show
	// that only a wall between listener and source counts. A WallAt of 0 means no wall.
	const FCase Cases[] = {
		{TEXT("hostile inside"), T::FRIENDLY_AI, 150.0, 0.0, true},
		{TEXT("hostile on the distance"), T::FRIENDLY_AI, 200.0, 0.0, false},
		{TEXT("ally inside"), T::ENEMY_AI, 150.0, 0.0, false},
		{TEXT("wall before the source"), T::FRIENDLY_AI, 150.0, 75.0, false},
		{TEXT("wall beyond the source"), T::FRIENDLY_AI, 150.0, 190.0, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATargetsTestCharacter* AI = SpawnListener();
		ATargetsTestCharacter* Source = SpawnAI(Case.Team, FVector(Case.Distance, 0.0, 100.0));
		ATargetsTestWall* Wall = Case.WallAt > 0.0 ? SpawnWall(FVector(Case.WallAt, 0.0, 100.0)) : nullptr;
		ASSERT_TRUE(AI && Source);
		// Leaves the sense time for its own updates before the result is read.
		World->AdvanceSeconds(1.0);
		EXPECT_EQ(IsCloseTo(Source, AI), Case.bClose);
		const FTargetInfo* Record = TargetsOf(AI)->GetTargetInfoForActor(Source);
		// No record at all counts as not close, which is the expected answer for the ally.
		EXPECT_EQ(Record && Record->bIsClose, Case.bClose) << "the targets component hears of it";
		AI->Destroy();
		Source->Destroy();
		if (Wall)
		{
			Wall->Destroy();
		}
		World->Step();
	}
}

TEST_F(FCloseSenseTest, AStayingSourceIsReportedOnceAndAnUnregisteredOneLeavesTheLists)
{
	ATargetsTestCharacter* AI = SpawnListener();
	ATargetsTestCharacter* Source = SpawnAI(T::FRIENDLY_AI, FVector(150.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Source);
	ControllerOf(AI)->GetAIPerceptionComponent()->OnTargetPerceptionUpdated.AddDynamic(Listener, &UTargetsTestListener::OnPerceived);
	World->AdvanceSeconds(2.0);
	EXPECT_EQ(Listener->CloseSuccesses, 1) << "a change is told once, however many updates follow";
	EXPECT_EQ(Listener->CloseFailures, 0);
	// Out of the 200 units: this one change brings one failure report and no further success.
	PlaceAt(Source, FVector(600.0, 0.0, 100.0));
	World->AdvanceSeconds(2.0);
	EXPECT_EQ(Listener->CloseSuccesses, 1);
	EXPECT_EQ(Listener->CloseFailures, 1);
	EXPECT_FALSE(IsCloseTo(Source, AI));

	// Brought back so that the source's list holds the AI again and the removal below has
	// something to remove.
	PlaceAt(Source, FVector(150.0, 0.0, 100.0));
	World->AdvanceSeconds(1.0);
	ASSERT_TRUE(IsCloseTo(Source, AI));
	// Takes away the AI's body as a source. It stays registered as a listener, so its one distance
	// entry is still there below.
	UAIPerceptionSystem::GetCurrent(*World->GetWorld())->UnregisterSource(*AI, UAISense_Close::StaticClass());
	EXPECT_FALSE(IsCloseTo(Source, AI)) << "the name leaves every other source's list";
	EXPECT_EQ(CloseSense()->GetSources().Find(AI->GetFName()), nullptr);
	EXPECT_EQ(CloseSense()->GetListenerDistances().Num(), 1);
	// The distance is stored squared, 40000 for 200 units, under the listener's id. Code that
	// compares with it must square its own distance too.
	EXPECT_EQ(*CloseSense()->GetListenerDistances().Find(ControllerOf(AI)->GetAIPerceptionComponent()->GetListenerId()), 200.f * 200.f);
}

// The player's noises reach the AI, another pawn's do not, a noise without an instigator does.
TEST_F(FCloseSenseTest, TheGameHandlerReportsThePlayersNoises)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(-4000.0, 0.0, 100.0), 0.0, nullptr, true, ASensesTestController::StaticClass());
	ATargetsTestCharacter* Other = SpawnAI(T::FRIENDLY_AI, FVector(-4500.0, 2000.0, 100.0));
	ASSERT_TRUE(AI && Other);
	// Gives the new AI a step in the world before the first noise is made.
	World->Step();
	UAIAlertComponent* Alert = ControllerOf(AI)->AIAlertComponent;
	Other->MakeNoise(1.f, Other);
	World->Step(2);
	EXPECT_EQ(Alert->SoundAttention, 0.f) << "the AI does not listen to other pawns";
	GetPlayer()->MakeNoise(1.f, GetPlayer());
	World->AdvanceSeconds(0.2);
	// Kept so that the second noise can be told from the first: attention has to rise above this
	// value.
	const float First = Alert->SoundAttention;
	EXPECT_GT(First, 0.f);
	EXPECT_NEAR(BoardOf(AI)->GetValueAsVector(TEXT("NoiseLocation")).X, -5000.0, 1.0) << "where the player made it";
	// Made 20 m from its maker, which stands in as instigator: heard roughly where the maker stands.
	UMyAISense_Hearing::MakeNoiseHandler(Other, 1.f, nullptr, FVector(-4200.0, 0.0, 100.0), 0.f, NAME_None);
	World->AdvanceSeconds(0.2);
	EXPECT_GT(Alert->SoundAttention, First) << "a noise without an instigator is heard";
	const FVector Heard = BoardOf(AI)->GetValueAsVector(TEXT("NoiseLocation"));
	// The heard place is scattered inside a box around the maker, so half the box size is allowed
	// each way, plus one unit of slack. The noise itself was made about 2022 units away from the
	// maker.
	const FVector Half(ControllerOf(AI)->AIParams.InstigatorLocationBoxDisorderSize * 0.5 + 1.0);
	EXPECT_TRUE(FBox(Other->GetActorLocation() - Half, Other->GetActorLocation() + Half).IsInside(Heard)) << *Heard.ToString();
}
}
