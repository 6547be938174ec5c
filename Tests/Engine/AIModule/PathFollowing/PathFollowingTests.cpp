// AI moves on a map built from boxes: a walking character possessed by an AI controller follows
// navigation paths around a wall, fails where no path leads, stops when aborted, chases a moving
// goal, and moves by the one-call helper.

#include "PathFollowingTestTypes.h"
#include "TestWorld.h"

#include "AIController.h"
#include "Blueprint/AIBlueprintHelperLibrary.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NavigationSystem.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace PathFollowingTestsPrivate
{
// The map: a 30 m floor, a wall across its middle (x = 0, |y| < 7 m), and an island 25 m away
// that no path reaches.
const FVector StartLocation(-600.0, 0.0, 0.0);
// Mirrors StartLocation across the wall, so the straight line between them runs into the wall's
// middle.
const FVector BehindTheWall(600.0, 0.0, 0.0);
const FVector OnTheIsland(4000.0, 0.0, 0.0);
// Shared by the wall's extent and by the check that a pawn went around it, so the two stay in step
// when the wall changes.
constexpr double WallHalfLength = 700.0;
// Caps StepUntilIdle so that a move which never ends fails its test instead of hanging the run.
constexpr int32 MaxFrames = 1200;

// One finished move as the delegate reported it; Finished keeps these in the order they arrived.
struct FMoveRecord
{
	FAIRequestID RequestID;
	FPathFollowingResult Result;
};

// Owns a fresh world with the blocks and navigation for one case. Tests make a new one per case,
// so that no pawn, move or record carries over.
class FPathTestMap
{
public:
	FPathTestMap()
		: World(FTestWorldOptions::WithoutPlayer())
	{
		// Blocks are given by centre and half size: a centre at z = -10 with half height 10 puts
		// the floor's top at z = 0, the height of the goal and start constants.
		AddBlock(FVector(0.0, 0.0, -10.0), FVector(1500.0, 1500.0, 10.0));
		// Covers x -50..50, y -700..700 and z 0..200, which leaves 800 of open floor past either
		// end for a path to go around.
		AddBlock(FVector(0.0, 0.0, 100.0), FVector(50.0, WallHalfLength, 100.0));
		// Covers x 3700..4300. The floor ends at x = 1500, so a gap of 2200 separates the two.
		AddBlock(FVector(4000.0, 0.0, -10.0), FVector(300.0, 300.0, 10.0));
		NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld());
		if (NavSys != nullptr)
		{
			// Built after the blocks are in place, because the navigation has to take in the
			// floor, the wall and the island.
			NavSys->Build();
		}
	}

	// Resizes the box after spawning, as the class gives it a fixed default size. Returns null
	// when the spawn fails.
	APathTestBlock* AddBlock(const FVector& Center, const FVector& Extent)
	{
		APathTestBlock* Block = World.Spawn<APathTestBlock>(APathTestBlock::StaticClass(), FTransform(Center));
		if (Block != nullptr)
		{
			Block->Box->SetBoxExtent(Extent);
		}
		return Block;
	}

	// A character standing at FeetLocation, possessed by a new controller of ControllerClass.
	template<class TController>
	TController* SpawnControlledCharacter(const FVector& FeetLocation, UClass* ControllerClass = TController::StaticClass())
	{
		// An actor's location is the centre of its capsule, so the feet position is raised by the
		// half height. The extra 2 keeps the capsule from starting in contact with the floor; with
		// a half height of 88 the centre starts at z = 90.
		const double HalfHeight = GetDefault<ACharacter>()->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
		ACharacter* Character = World.Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(FeetLocation + FVector(0.0, 0.0, HalfHeight + 2.0)));
		TController* Controller = World.Spawn<TController>(ControllerClass);
		// Callers check for null before they use the controller.
		if (Character == nullptr || Controller == nullptr)
		{
			return nullptr;
		}
		Controller->Possess(Character);
		// Let the character find the floor before it is asked to walk.
		World.Step(2);
		return Controller;
	}

	// Records every finished move of Component.
	void Record(UPathFollowingComponent* Component)
	{
		// The lambda holds a bare pointer to this map, so the map must stay at its address while
		// the component can still report. Bind before the request when the move may finish inside
		// the call.
		Component->OnRequestFinished.AddLambda([this](FAIRequestID RequestID, const FPathFollowingResult& Result)
		{
			Finished.Add({RequestID, Result});
		});
	}

	// Steps until Component is idle (or MaxFrames); PerFrame runs after every frame.
	template<typename FunctorType>
	int32 StepUntilIdle(const UPathFollowingComponent* Component, FunctorType&& PerFrame)
	{
		int32 Frames = 0;
		// A paused move is not idle and would run up to the cap. If the component is idle on
		// entry, nothing is stepped, PerFrame does not run and the result is 0.
		while (Component->GetStatus() != EPathFollowingStatus::Idle && Frames < MaxFrames)
		{
			World.Step(1);
			++Frames;
			PerFrame();
		}
		return Frames;
	}
	int32 StepUntilIdle(const UPathFollowingComponent* Component)
	{
		return StepUntilIdle(Component, [] {});
	}

	// Before the world: moves still running when the world goes down report into it.
	TArray<FMoveRecord> Finished;
	FTestWorld World;
	UNavigationSystemV1* NavSys = nullptr;
};

FVector FeetOf(const ACharacter& Character)
{
	return Character.GetCharacterMovement()->GetActorFeetLocation();
}

// How close a finished move leaves the agent: the acceptance radius plus its own radius.
double ReachDistance(const ACharacter& Character, double AcceptanceRadius)
{
	// Moves here stop on overlap, which lets the agent's radius count towards reaching the goal.
	// For a capsule radius of 34 and an acceptance radius of 20 this gives 20 + 37.4 + 5 = 62.4.
	return AcceptanceRadius + Character.GetCapsuleComponent()->GetScaledCapsuleRadius() * 1.1 + 5.0;
}
}

// Each row sends one request from StartLocation. Requests that are not accepted are checked on the
// spot and skip the rest of the loop body; accepted ones are stepped to their end, then judged by
// result, final position and route.
TEST(PathFollowing, MoveToLocationAnswersAndFinishesAsTheMapAllows)
{
	using namespace PathFollowingTestsPrivate;
	struct FCase
	{
		const char* Name;
		FVector Goal;
		bool bUsePathfinding;
		bool bProjectGoal;
		bool bAllowPartialPath;
		EPathFollowingRequestResult::Type ExpectedRequest;
		EPathFollowingResult::Type ExpectedResult;
		// Read for accepted requests only; rows that are refused or already at the goal leave the
		// loop body earlier.
		bool bExpectPartialPath;
		bool bExpectAtGoal;
		// Defaulted so that rows may leave it out; the one row that sets it drives the pawn by
		// movement input.
		bool bUseAcceleration = false;
	};
	const FCase Cases[] = {
		{"around the wall", BehindTheWall, true, false, true, EPathFollowingRequestResult::RequestSuccessful, EPathFollowingResult::Success, false, true},
		{"around the wall, by movement input", BehindTheWall, true, false, true, EPathFollowingRequestResult::RequestSuccessful, EPathFollowingResult::Success, false, true, true},
		{"straight, without pathfinding", FVector(-600.0, 800.0, 0.0), false, false, true, EPathFollowingRequestResult::RequestSuccessful, EPathFollowingResult::Success, false, true},
		{"to the island, partial paths allowed", OnTheIsland, true, false, true, EPathFollowingRequestResult::RequestSuccessful, EPathFollowingResult::Success, true, false},
		{"to the island, no partial paths", OnTheIsland, true, false, false, EPathFollowingRequestResult::Failed, EPathFollowingResult::Invalid, false, false},
		{"into the void, projected", FVector(0.0, 6000.0, 0.0), true, true, true, EPathFollowingRequestResult::Failed, EPathFollowingResult::Invalid, false, false},
		{"where it stands", StartLocation, true, false, true, EPathFollowingRequestResult::AlreadyAtGoal, EPathFollowingResult::Success, false, true},
	};
	constexpr float AcceptanceRadius = 20.f;

	for (const FCase& Case : Cases)
	{
		// Names the row in failure messages. A failed ASSERT returns from the whole test, so later
		// rows do not run, while a failed EXPECT lets them go on.
		SCOPED_TRACE(Case.Name);
		FPathTestMap Map;
		ASSERT_NE(Map.NavSys, nullptr);
		AAIController* Controller = Map.SpawnControlledCharacter<AAIController>(StartLocation);
		ASSERT_NE(Controller, nullptr);
		ACharacter* Character = Controller->GetCharacter();
		UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();
		// Must precede MoveToLocation: a refused request reports its finish during that call, and
		// a later binding would miss it.
		Map.Record(PathFollowing);
		Character->GetCharacterMovement()->bUseAccelerationForPaths = Case.bUseAcceleration;

		// The literal arguments are stop on overlap, allow strafing and no navigation filter
		// class.
		const EPathFollowingRequestResult::Type Request = Controller->MoveToLocation(Case.Goal, AcceptanceRadius, true,
			Case.bUsePathfinding, Case.bProjectGoal, true, nullptr, Case.bAllowPartialPath);
		EXPECT_EQ(Request, Case.ExpectedRequest);
		if (Request != EPathFollowingRequestResult::RequestSuccessful)
		{
			// Refused or already there: the move finished at once, in the same call.
			ASSERT_EQ(Map.Finished.Num(), 1);
			EXPECT_EQ(Map.Finished[0].Result.Code, Case.ExpectedResult);
			EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
			// Steps on to show that no movement starts late, after the request has already been
			// answered.
			Map.World.Step(10);
			EXPECT_LT(FVector::Dist2D(FeetOf(*Character), StartLocation), 5.0) << "a refused move leaves the pawn where it was";
			continue;
		}

		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
		EXPECT_EQ(Controller->HasPartialPath(), Case.bExpectPartialPath);
		// Read while the move is running, so that the finish record can be matched to this request
		// afterwards.
		const FAIRequestID MoveId = PathFollowing->GetCurrentRequestId();
		double FarthestFromTheMiddle = 0.0;
		// The path may pass either end of the wall, which lies evenly about y = 0, so the distance
		// is taken without its sign.
		Map.StepUntilIdle(PathFollowing, [&] { FarthestFromTheMiddle = FMath::Max(FarthestFromTheMiddle, FMath::Abs(Character->GetActorLocation().Y)); });

		// Exactly one record: the move must not report its end twice, nor stop without reporting
		// because the frame cap was hit.
		ASSERT_EQ(Map.Finished.Num(), 1);
		EXPECT_EQ(Map.Finished[0].RequestID, MoveId);
		EXPECT_EQ(Map.Finished[0].Result.Code, Case.ExpectedResult) << TCHAR_TO_UTF8(*Map.Finished[0].Result.ToString());
		const double DistanceToGoal = FVector::Dist2D(FeetOf(*Character), Case.Goal);
		if (Case.bExpectAtGoal)
		{
			EXPECT_LE(DistanceToGoal, ReachDistance(*Character, AcceptanceRadius));
		}
		else
		{
			// A partial path ends on the near side of the gap, at the floor's edge.
			EXPECT_GT(DistanceToGoal, 1000.0);
			// The floor ends at x = 1500 and the navigation stops somewhat short of that edge, so
			// 1300 leaves room for the margin. From there the island's centre is still more than
			// 2000 away.
			EXPECT_GT(FeetOf(*Character).X, 1300.0);
			EXPECT_FALSE(PathFollowing->DidMoveReachGoal());
		}
		// Picks the two rows that cross the wall; the other accepted rows need no detour.
		if (Case.Goal.Equals(BehindTheWall))
		{
			EXPECT_GT(FarthestFromTheMiddle, WallHalfLength) << "the path leads around the wall, not through it";
		}
		if (!Case.bUseAcceleration)
		{
			// Input-driven moves brake by themselves instead.
			Map.World.Step(3);
			EXPECT_LT(Character->GetVelocity().Size2D(), 1.0) << "a finished move stops the pawn";
		}
	}
}

// Brings a pawn up to speed on a long move, ends that move in one of four ways, and checks that
// both the native delegate and the script-style listener hear of the first move as aborted.
TEST(PathFollowing, AbortsFinishTheMoveAsAbortedAndStopThePawn)
{
	using namespace PathFollowingTestsPrivate;
	enum class EAbort
	{
		StopMovement,
		AbortMove,
		NewRequest,
		UnPossess,
	};
	struct FCase
	{
		const char* Name;
		EAbort Abort;
		// The flag that tells this way of aborting from the others; the result code is Aborted in
		// all four rows.
		FPathFollowingResultFlags::Type ExpectedFlag;
		// False for the new request alone, where the pawn goes on with its second move.
		bool bExpectStopped;
	};
	const FCase Cases[] = {
		{"StopMovement", EAbort::StopMovement, FPathFollowingResultFlags::MovementStop, true},
		// Outcome flags are not the caller's to give: an abort is an abort.
		{"AbortMove with blocked and user flags", EAbort::AbortMove, FPathFollowingResultFlags::UserAbort, true},
		{"a new request", EAbort::NewRequest, FPathFollowingResultFlags::NewRequest, false},
		{"the pawn let go", EAbort::UnPossess, FPathFollowingResultFlags::OwnerFinished, true},
	};

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPathTestMap Map;
		AAIController* Controller = Map.SpawnControlledCharacter<AAIController>(StartLocation);
		ASSERT_NE(Controller, nullptr);
		ACharacter* Character = Controller->GetCharacter();
		UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();
		Map.Record(PathFollowing);
		UPathTestMoveListener* Listener = NewObject<UPathTestMoveListener>();
		Controller->ReceiveMoveCompleted.AddDynamic(Listener, &UPathTestMoveListener::OnMoveCompleted);

		ASSERT_EQ(Controller->MoveToLocation(BehindTheWall), EPathFollowingRequestResult::RequestSuccessful);
		const FAIRequestID FirstMove = PathFollowing->GetCurrentRequestId();
		// Gives the pawn time to pick up speed. Without the check above 100 below, a pawn that
		// never moved would pass as stopped.
		Map.World.Step(30);
		ASSERT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
		ASSERT_GT(Character->GetVelocity().Size2D(), 100.0);

		switch (Case.Abort)
		{
		case EAbort::StopMovement:
			Controller->StopMovement();
			break;
		case EAbort::AbortMove:
			// Blocked is passed in on purpose: the check further down expects it to be stripped
			// from the result while UserAbort is kept.
			PathFollowing->AbortMove(*Controller, FPathFollowingResultFlags::Blocked | FPathFollowingResultFlags::UserAbort);
			break;
		case EAbort::NewRequest:
			// The second goal is 800 along the near side of the wall, far enough that this move is
			// still running when the status is checked five frames later.
			ASSERT_EQ(Controller->MoveToLocation(FVector(-600.0, 800.0, 0.0)), EPathFollowingRequestResult::RequestSuccessful);
			break;
		case EAbort::UnPossess:
			Controller->UnPossess();
			break;
		}

		// Each abort must report during the call itself, as no frame has been stepped since the
		// switch. Index 0 is the first move, whatever follows it.
		ASSERT_GE(Map.Finished.Num(), 1);
		EXPECT_EQ(Map.Finished[0].RequestID, FirstMove);
		EXPECT_EQ(Map.Finished[0].Result.Code, EPathFollowingResult::Aborted);
		EXPECT_TRUE(Map.Finished[0].Result.HasFlag(Case.ExpectedFlag)) << TCHAR_TO_UTF8(*Map.Finished[0].Result.ToString());
		EXPECT_FALSE(Map.Finished[0].Result.HasFlag(FPathFollowingResultFlags::Blocked));
		ASSERT_GE(Listener->Results.Num(), 1);
		EXPECT_EQ(Listener->RequestIDs[0], FirstMove);
		EXPECT_EQ(Listener->Results[0], EPathFollowingResult::Aborted);

		Map.World.Step(5);
		if (Case.bExpectStopped)
		{
			EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
			EXPECT_LT(Character->GetVelocity().Size2D(), 1.0);
		}
		else
		{
			// Still one record: the replaced move has ended and the new one has not.
			EXPECT_EQ(Map.Finished.Num(), 1);
			EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
			EXPECT_NE(PathFollowing->GetCurrentRequestId(), FirstMove);
		}
	}
}

// Pauses a move around the wall, optionally carries the pawn elsewhere, then resumes. The same
// request has to end in Success or in OffPath depending only on where the pawn stands at that
// moment.
TEST(PathFollowing, ResumeGoesOnUnlessThePawnWasMovedOffThePath)
{
	using namespace PathFollowingTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bMoveAwayWhilePaused;
		EPathFollowingResult::Type ExpectedResult;
	};
	const FCase Cases[] = {
		{"left where it paused", false, EPathFollowingResult::Success},
		{"carried off while paused", true, EPathFollowingResult::OffPath},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPathTestMap Map;
		AAIController* Controller = Map.SpawnControlledCharacter<AAIController>(StartLocation);
		ASSERT_NE(Controller, nullptr);
		ACharacter* Character = Controller->GetCharacter();
		UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();
		Map.Record(PathFollowing);

		ASSERT_EQ(Controller->MoveToLocation(BehindTheWall), EPathFollowingRequestResult::RequestSuccessful);
		Map.World.Step(20);
		PathFollowing->PauseMove();
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Paused);
		// Taken right at the pause; the tolerance of 20 below leaves room for the pawn to slide
		// while it brakes.
		const FVector PausedAt = Character->GetActorLocation();
		Map.World.Step(20);
		EXPECT_LT(FVector::Dist2D(Character->GetActorLocation(), PausedAt), 20.0) << "a paused move does not drive the pawn";
		EXPECT_TRUE(Map.Finished.IsEmpty());

		if (Case.bMoveAwayWhilePaused)
		{
			// Still on the floor, which reaches to -1500, but far from any route between the start
			// and the wall's ends. Z is kept so that the pawn stays at standing height.
			Character->TeleportTo(FVector(-1300.0, -1300.0, Character->GetActorLocation().Z), Character->GetActorRotation());
		}
		PathFollowing->ResumeMove();
		// Also covers a move that ends inside ResumeMove: the component is then idle and the loop
		// returns at once, with the record already stored.
		Map.StepUntilIdle(PathFollowing);
		ASSERT_EQ(Map.Finished.Num(), 1);
		EXPECT_EQ(Map.Finished[0].Result.Code, Case.ExpectedResult);
	}
}

// The goal actor is shifted a little after every frame while the pawn is on its way, so the move
// succeeds near the goal only if the path is kept up to date with it.
TEST(PathFollowing, MoveToActorFollowsAGoalThatMoves)
{
	using namespace PathFollowingTestsPrivate;
	FPathTestMap Map;
	AAIController* Controller = Map.SpawnControlledCharacter<AAIController>(StartLocation);
	ASSERT_NE(Controller, nullptr);
	ACharacter* Character = Controller->GetCharacter();
	UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();
	Map.Record(PathFollowing);

	// A small marker that neither blocks nor shapes the navigation.
	APathTestBlock* Goal = Map.World.Spawn<APathTestBlock>(APathTestBlock::StaticClass(), FTransform(FVector(600.0, 500.0, 20.0)));
	ASSERT_NE(Goal, nullptr);
	// Without collision the pawn can't bump into the goal, and with navigation relevance off the
	// goal leaves no hole in the mesh at its own position.
	Goal->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Goal->Box->SetCanEverAffectNavigation(false);
	Goal->Box->SetBoxExtent(FVector(20.0));
	// Kept to prove at the end that the pawn did not simply walk to where the goal first stood.
	const FVector GoalStart = Goal->GetActorLocation();

	constexpr float AcceptanceRadius = 50.f;
	ASSERT_EQ(Controller->MoveToActor(Goal, AcceptanceRadius), EPathFollowingRequestResult::RequestSuccessful);
	EXPECT_EQ(PathFollowing->GetMoveGoal(), Goal);

	// The goal walks along the far side of the wall, from y = 5 m to y = -5 m.
	const double Step = 250.0 * Map.World.GetFrameSeconds();
	// Step scales with the frame time, so the goal moves at 250 per second at any frame rate and
	// needs 4 seconds for the 1000 from y = 500 to y = -500.
	Map.StepUntilIdle(PathFollowing, [&]
	{
		const FVector Location = Goal->GetActorLocation();
		if (Location.Y > -500.0)
		{
			Goal->SetActorLocation(Location - FVector(0.0, Step, 0.0));
		}
	});

	ASSERT_EQ(Map.Finished.Num(), 1);
	EXPECT_EQ(Map.Finished[0].Result.Code, EPathFollowingResult::Success) << TCHAR_TO_UTF8(*Map.Finished[0].Result.ToString());
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	// Reaching an actor counts its own radius too, so that is added to the allowed distance below.
	Goal->GetSimpleCollisionCylinder(GoalRadius, GoalHalfHeight);
	// The goal may have taken one more step after the move finished.
	EXPECT_LE(FVector::Dist2D(FeetOf(*Character), Goal->GetActorLocation()), ReachDistance(*Character, AcceptanceRadius) + GoalRadius + Step);
	EXPECT_GT(FVector::Dist2D(FeetOf(*Character), GoalStart), 500.0) << "the pawn went where the goal is, not where it was";
}

// Runs the one-call helpers on an AI controller and on a plain one, issues the same move twice,
// and expects the first to be replaced and the second to arrive.
TEST(PathFollowing, SimpleMoveToLocationWalksAnyControllersPawn)
{
	using namespace PathFollowingTestsPrivate;
	struct FCase
	{
		const char* Name;
		UClass* ControllerClass;
		bool bToActor;
	};
	const FCase Cases[] = {
		{"AI controller", AAIController::StaticClass(), false},
		// A plain controller gets a path-following component on first use.
		{"plain controller", AController::StaticClass(), false},
		{"plain controller, to an actor", AController::StaticClass(), true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPathTestMap Map;
		// The template type is the common base, while the class that is really spawned comes from
		// the row.
		AController* Controller = Map.SpawnControlledCharacter<AController>(StartLocation, Case.ControllerClass);
		ASSERT_NE(Controller, nullptr);
		ACharacter* Character = Controller->GetCharacter();
		// Stays null in the location rows. It selects the helper to call and is also the goal
		// expected from GetMoveGoal, which has to be null there.
		APathTestBlock* GoalActor = nullptr;
		if (Case.bToActor)
		{
			GoalActor = Map.World.Spawn<APathTestBlock>(APathTestBlock::StaticClass(), FTransform(BehindTheWall + FVector(0.0, 0.0, 20.0)));
			ASSERT_NE(GoalActor, nullptr);
			GoalActor->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			GoalActor->Box->SetBoxExtent(FVector(20.0));
		}
		const auto SimpleMove = [&]
		{
			if (GoalActor != nullptr)
			{
				UAIBlueprintHelperLibrary::SimpleMoveToActor(Controller, GoalActor);
			}
			else
			{
				UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, BehindTheWall);
			}
		};

		SimpleMove();
		// Looked up after the first call, since a plain controller has no such component until
		// then.
		UPathFollowingComponent* PathFollowing = Controller->FindComponentByClass<UPathFollowingComponent>();
		ASSERT_NE(PathFollowing, nullptr);
		EXPECT_EQ(PathFollowing->GetStatus(), EPathFollowingStatus::Moving);
		EXPECT_EQ(PathFollowing->GetMoveGoal(), GoalActor);
		// Bound with the first move already running, so the records are its replacement at index 0
		// and the second move's arrival at index 1.
		Map.Record(PathFollowing);

		// A second call replaces the first move rather than queueing behind it.
		SimpleMove();
		ASSERT_EQ(Map.Finished.Num(), 1);
		EXPECT_TRUE(Map.Finished[0].Result.HasFlag(FPathFollowingResultFlags::NewRequest));

		Map.StepUntilIdle(PathFollowing);
		ASSERT_EQ(Map.Finished.Num(), 2);
		EXPECT_EQ(Map.Finished[1].Result.Code, EPathFollowingResult::Success);
		float GoalRadius = 0.f;
		float GoalHalfHeight = 0.f;
		if (GoalActor != nullptr)
		{
			GoalActor->GetSimpleCollisionCylinder(GoalRadius, GoalHalfHeight);
		}
		// Height is ignored, so the actor's lift of 20 does not matter. GoalRadius is 0 in the
		// location rows and widens the limit in the actor row.
		EXPECT_LE(FVector::Dist2D(FeetOf(*Character), BehindTheWall), ReachDistance(*Character, 0.0) + GoalRadius);
	}
}

// Sends the pawn to a point inside a crate that the navigation does not know of, so the move can
// end only by block detection.
TEST(PathFollowing, APawnThatStopsMakingProgressFinishesAsBlocked)
{
	using namespace PathFollowingTestsPrivate;
	FPathTestMap Map;
	// A crate dropped on the goal after the navigation was built: the path still leads into it.
	APathTestBlock* Crate = Map.AddBlock(FVector(-600.0, 600.0, 100.0), FVector(150.0, 150.0, 100.0));
	ASSERT_NE(Crate, nullptr);
	// Keeps the navigation from being updated around the crate. Otherwise the path would avoid it
	// and the pawn would not be stuck against it.
	Crate->Box->SetCanEverAffectNavigation(false);
	AAIController* Controller = Map.SpawnControlledCharacter<AAIController>(StartLocation);
	ASSERT_NE(Controller, nullptr);
	ACharacter* Character = Controller->GetCharacter();
	UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();
	Map.Record(PathFollowing);
	// Blocked means staying within 10 units over 5 samples taken 0.1 seconds apart, so the move
	// ends about half a second after the pawn stops advancing.
	PathFollowing->SetBlockDetection(10.f, 0.1f, 5);

	ASSERT_EQ(Controller->MoveToLocation(FVector(-600.0, 600.0, 0.0)), EPathFollowingRequestResult::RequestSuccessful);
	Map.StepUntilIdle(PathFollowing);

	ASSERT_EQ(Map.Finished.Num(), 1);
	// The crate covers y 450..750 around the goal at y = 600. A pawn with a capsule radius of 34
	// is held at about y = 416, too far out to count as arrived.
	EXPECT_EQ(Map.Finished[0].Result.Code, EPathFollowingResult::Blocked);
	EXPECT_TRUE(Map.Finished[0].Result.HasFlag(FPathFollowingResultFlags::Blocked));
	EXPECT_FALSE(PathFollowing->DidMoveReachGoal());
	// Stopped at the crate's near face.
	EXPECT_NEAR(Character->GetActorLocation().Y, 450.0 - Character->GetCapsuleComponent()->GetScaledCapsuleRadius(), 10.0);
}

// Follows the focus through three stages: the move's own focus, a gameplay focus that overrides
// it, and no focus once both are gone.
TEST(PathFollowing, ThePawnLooksAlongItsMoveUnlessGameplayFocusWins)
{
	using namespace PathFollowingTestsPrivate;
	FPathTestMap Map;
	AAIController* Controller = Map.SpawnControlledCharacter<AAIController>(StartLocation);
	ASSERT_NE(Controller, nullptr);
	ACharacter* Character = Controller->GetCharacter();
	UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();
	APathTestBlock* Marker = Map.World.Spawn<APathTestBlock>(APathTestBlock::StaticClass(), FTransform(FVector(-1200.0, 0.0, 100.0)));
	ASSERT_NE(Marker, nullptr);
	// The marker is there to be looked at, so it must not get in the way of anything.
	Marker->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);

	// Straight along +Y from the start with no wall between, so the expected yaw is 90.
	const FVector Goal(-600.0, 1000.0, 0.0);
	ASSERT_EQ(Controller->MoveToLocation(Goal), EPathFollowingRequestResult::RequestSuccessful);
	Map.World.Step(10);
	// Heading +Y: the move focus lies ahead on the path and the pawn turns to it.
	EXPECT_TRUE(FAISystem::IsValidLocation(Controller->GetFocalPointForPriority(EAIFocusPriority::Move)));
	// The move focus is a point on the path, not an actor.
	EXPECT_EQ(Controller->GetFocusActor(), nullptr);
	EXPECT_TRUE(Controller->GetImmediateMoveDestination().Equals(Goal, 15.0));
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0, 2.0);

	Controller->SetFocus(Marker, EAIFocusPriority::Gameplay);
	Map.World.Step(2);
	EXPECT_EQ(Controller->GetFocusActor(), Marker);
	EXPECT_TRUE(Controller->GetFocalPoint().Equals(Marker->GetActorLocation()));
	// The marker lies towards -X, where yaw may read 180 or -180, hence the absolute value. The
	// pawn has also walked some way along +Y: at 600 from the marker, 15 degrees allows for about
	// 160 of that.
	EXPECT_NEAR(FMath::Abs(Character->GetActorRotation().Yaw), 180.0, 15.0) << "gameplay focus outranks the move";
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving) << "looking elsewhere does not stop the move";

	// Cleared before the move ends, because a remaining gameplay focus would still give a valid
	// focal point in the last check.
	Controller->ClearFocus(EAIFocusPriority::Gameplay);
	Map.StepUntilIdle(PathFollowing);
	EXPECT_FALSE(FAISystem::IsValidLocation(Controller->GetFocalPoint())) << "a finished move leaves nothing to look at";
}

// Asks the controller whether it sees a second character, once along the near side of the wall and
// once through it.
TEST(PathFollowing, LineOfSightIsBrokenByTheWallOnly)
{
	using namespace PathFollowingTestsPrivate;
	struct FCase
	{
		const char* Name;
		FVector TargetFeet;
		bool bExpectSeen;
	};
	// The first target shares the pawn's x = -600, so the sight line stays clear of the wall at x
	// -50..50. The second line crosses it at y = 0, where the wall is 200 high and taller than a
	// character.
	const FCase Cases[] = {
		{"in the open", FVector(-600.0, 800.0, 0.0), true},
		{"behind the wall", BehindTheWall, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPathTestMap Map;
		AAIController* Controller = Map.SpawnControlledCharacter<AAIController>(StartLocation);
		ASSERT_NE(Controller, nullptr);
		const double HalfHeight = GetDefault<ACharacter>()->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
		// Placed by the same feet-to-centre offset as the pawn, so both stand at about the same
		// height.
		ACharacter* Target = Map.World.Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(Case.TargetFeet + FVector(0.0, 0.0, HalfHeight + 2.0)));
		ASSERT_NE(Target, nullptr);
		EXPECT_EQ(Controller->LineOfSightTo(Target), Case.bExpectSeen);
	}
}
