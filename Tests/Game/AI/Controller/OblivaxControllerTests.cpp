// The robot controller's half-cover search: steps of 70 from the place towards the pawn, at most
// half the way, stopping where the line to the target is free; the pawn on the place gets it back.

#include "ControllerTestFixture.h"

#include "Enemies/OblivaxAIController.h"

namespace OblivaxControllerTestsPrivate
{
const FVector PawnAt(0.0, 0.0, 100.0);
}

class FOblivaxControllerTest : public FControllerTest
{
protected:
	AOblivaxAIController* SpawnRobotController(const FVector& Location)
	{
		AControllerTestCharacter* Pawn = SpawnAI(Location, nullptr, false);
		AOblivaxAIController* Controller = Pawn ? World->Spawn<AOblivaxAIController>(AOblivaxAIController::StaticClass()) : nullptr;
		if (Controller)
		{
			Controller->Possess(Pawn);
		}
		return Controller;
	}
};

TEST_F(FOblivaxControllerTest, TheHalfCoverSearchStepsTowardsThePawn)
{
	using namespace OblivaxControllerTestsPrivate;
	AOblivaxAIController* Controller = SpawnRobotController(PawnAt);
	ASSERT_NE(Controller, nullptr);
	const FVector Pawn = Controller->GetPawn()->GetActorLocation();
	// On the place (within the tolerance): the place itself, no division by a zero distance.
	for (const FVector& Offset : {FVector::ZeroVector, FVector(0.00005, 0.0, 0.0)})
	{
		const FVector Result = Controller->FindSemiCoverLocation(Pawn + Offset);
		EXPECT_TRUE(Result.Equals(Pawn + Offset)) << *Result.ToString();
		EXPECT_FALSE(Result.ContainsNaN());
	}
	// Without a target no line is free: from the midpoint one step, then steps of 70 until half
	// the distance is walked.
	struct FCase
	{
		double Distance;
		double ExpectedFromPlace;
	};
	const FCase Cases[] = {{700.0, 350.0 + 70.0 + 5 * 70.0}, {100.0, 50.0 + 70.0 + 70.0}, {140.0, 70.0 + 70.0 + 70.0}};
	for (const FCase& Case : Cases)
	{
		const FVector Place = Pawn - FVector(Case.Distance, 0.0, 0.0);
		const FVector Result = Controller->FindSemiCoverLocation(Place);
		EXPECT_NEAR(Result.X - Place.X, Case.ExpectedFromPlace, 1e-3) << Case.Distance;
		EXPECT_NEAR(Result.Y, Place.Y, 1e-6);
	}
}

TEST_F(FOblivaxControllerTest, AFreeLineToTheTargetEndsTheSearchAtTheFirstStep)
{
	using namespace OblivaxControllerTestsPrivate;
	AOblivaxAIController* Controller = SpawnRobotController(PawnAt);
	ASSERT_NE(Controller, nullptr);
	APawn* Target = GetPlayer();
	ASSERT_NE(Target, nullptr);
	Target->SetActorLocation(FVector(0.0, 800.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	Controller->SetForcedTarget(Target, 100.f, true);
	ASSERT_EQ(Controller->GetTargetCharacter(), Target);
	const FVector Pawn = Controller->GetPawn()->GetActorLocation();
	const FVector Place = Pawn - FVector(700.0, 0.0, 0.0);
	const FVector Result = Controller->FindSemiCoverLocation(Place);
	EXPECT_NEAR(Result.X - Place.X, 70.0, 1e-3) << "free from the midpoint: from the place, one step";
}
