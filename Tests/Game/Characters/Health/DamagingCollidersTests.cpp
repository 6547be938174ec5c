// Attack shapes of a character reporting what they touch: once per activation of an action, again
// after the action was switched off and on, never through a shape without an action.

#include "CharactersTestTypes.h"

#include "Characters/Components/Health/DamagingCollidersComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Logging/OnScreenMessages.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DamagingCollidersTestsPrivate
{
// Standing on the floor (capsule half height 88 plus the walking gap).
constexpr double StandZ = 90.15;
// Inside all four boxes of an attacker at the origin; far away from them.
const FVector Inside(90.0, 0.0, StandZ);
const FVector Outside(600.0, 0.0, StandZ);
}

class FDamagingCollidersTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		using namespace DamagingCollidersTestsPrivate;
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		ACharactersTestBlock* Floor = World->Spawn<ACharactersTestBlock>(ACharactersTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(2000.0, 2000.0, 50.0));

		Attacker = World->Spawn<ACollidersTestCharacter>(ACollidersTestCharacter::StaticClass(), FTransform(FVector(0.0, 0.0, StandZ)));
		Target = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(Outside));
		ASSERT_NE(Attacker, nullptr);
		ASSERT_NE(Target, nullptr);
		// Moves on its own, without a controller.
		Target->GetCharacterMovement()->bRunPhysicsWithNoController = true;
		Target->GetCharacterMovement()->SetDefaultMovementMode();
		Listener = NewObject<UCollidersTestListener>();
		Listener->AddToRoot();
		Attacker->Colliders->OnOverlapFinished.AddDynamic(Listener, &UCollidersTestListener::OnOverlapFinished);
		World->Step(2);
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
	}

	// A teleport through the engine's component move: overlaps begin and end as for any move.
	void MoveTarget(const FVector& Location)
	{
		Target->SetActorLocation(Location);
		World->Step(1);
	}

	int32 ReportsOf(const AActor* Actor) const
	{
		int32 Count = 0;
		for (const UCollidersTestListener::FReport& Report : Listener->Reports)
		{
			Count += Report.Actor == Actor ? 1 : 0;
		}
		return Count;
	}

	TUniquePtr<FTestWorld> World;
	ACollidersTestCharacter* Attacker = nullptr;
	ACharacter* Target = nullptr;
	UCollidersTestListener* Listener = nullptr;
};

TEST_F(FDamagingCollidersTest, BeginPlayTakesTheNamedShapesOfTheOwnerInAnyCase)
{
	const TMap<TObjectPtr<UShapeComponent>, ECollidersActions>& Colliders = Attacker->Colliders->GetColliders();
	ASSERT_EQ(Colliders.Num(), 3);
	const ECollidersActions* Left = Colliders.Find(Attacker->WhirlLeft.Get());
	const ECollidersActions* Right = Colliders.Find(Attacker->WhirlRight.Get());
	const ECollidersActions* Punch = Colliders.Find(Attacker->PunchBox.Get());
	ASSERT_TRUE(Left && Right && Punch);
	EXPECT_EQ(*Left, ECollidersActions::Whirlwind);
	EXPECT_EQ(*Right, ECollidersActions::Whirlwind);
	EXPECT_EQ(*Punch, ECollidersActions::Punch);
	EXPECT_EQ(Colliders.Find(Attacker->Spare.Get()), nullptr);

	// bStartWithOverlapEnabled is off: the named shapes start quiet, the spare one keeps its own setting.
	EXPECT_FALSE(Attacker->WhirlLeft->GetGenerateOverlapEvents());
	EXPECT_FALSE(Attacker->WhirlRight->GetGenerateOverlapEvents());
	EXPECT_FALSE(Attacker->PunchBox->GetGenerateOverlapEvents());
	EXPECT_TRUE(Attacker->Spare->GetGenerateOverlapEvents());
}

TEST_F(FDamagingCollidersTest, AnActorTouchedByTwoShapesOfAnActionIsReportedOnce)
{
	using namespace DamagingCollidersTestsPrivate;
	// Switched on with the target already inside both whirlwind shapes, then stepping out and in.
	MoveTarget(Inside);
	EXPECT_TRUE(Listener->Reports.IsEmpty());
	Attacker->Colliders->ToggleGenerateOverlapEvents(true, ECollidersActions::Whirlwind);
	World->Step(1);
	ASSERT_EQ(Listener->Reports.Num(), 1);
	const UCollidersTestListener::FReport& Report = Listener->Reports[0];
	EXPECT_EQ(Report.Actor, Target);
	EXPECT_EQ(Report.OtherComponent, Target->GetCapsuleComponent());
	EXPECT_TRUE(Report.Shape == Attacker->WhirlLeft.Get() || Report.Shape == Attacker->WhirlRight.Get());
	EXPECT_EQ(Report.Action, ECollidersActions::Whirlwind);
	EXPECT_TRUE(Attacker->WhirlLeft->IsOverlappingActor(Target));
	EXPECT_TRUE(Attacker->WhirlRight->IsOverlappingActor(Target));

	MoveTarget(Outside);
	MoveTarget(Inside);
	EXPECT_EQ(ReportsOf(Target), 1);
	// The punch shape shares the list of reported actors: the target is not reported through it either.
	Attacker->Colliders->ToggleGenerateOverlapEvents(true, ECollidersActions::Punch);
	World->Step(1);
	EXPECT_TRUE(Attacker->PunchBox->IsOverlappingActor(Target));
	EXPECT_EQ(ReportsOf(Target), 1);
	// The owner stands inside its own shapes and is never reported.
	EXPECT_EQ(ReportsOf(Attacker), 0);
}

TEST_F(FDamagingCollidersTest, SwitchingAnActionOffAndOnReportsTheActorAgain)
{
	using namespace DamagingCollidersTestsPrivate;
	UDamagingCollidersComponent* Colliders = Attacker->Colliders;
	Colliders->ToggleGenerateOverlapEvents(true, ECollidersActions::Whirlwind);
	// A real walk into the shapes: the target's own movement sweeps it in.
	Target->SetActorRotation(FRotator(0.0, 180.0, 0.0));
	for (int32 Frame = 0; Frame < 90 && ReportsOf(Target) == 0; ++Frame)
	{
		Target->AddMovementInput(FVector(-1.0, 0.0, 0.0));
		World->Step(1);
	}
	ASSERT_EQ(ReportsOf(Target), 1);
	EXPECT_LT(Target->GetActorLocation().X, 180.0);

	// Every shape off keeps the list: back on, the target is not reported again.
	Colliders->DisableGenerateOverlapEvents();
	EXPECT_FALSE(Attacker->WhirlLeft->GetGenerateOverlapEvents());
	EXPECT_FALSE(Attacker->PunchBox->GetGenerateOverlapEvents());
	Colliders->ToggleGenerateOverlapEvents(true, ECollidersActions::Whirlwind);
	World->Step(1);
	EXPECT_EQ(ReportsOf(Target), 1);

	// Switching the action off forgets the target: the next activation reports it again.
	Colliders->ToggleGenerateOverlapEvents(false, ECollidersActions::Whirlwind);
	EXPECT_FALSE(Attacker->WhirlLeft->GetGenerateOverlapEvents());
	EXPECT_FALSE(Attacker->WhirlRight->GetGenerateOverlapEvents());
	Colliders->ToggleGenerateOverlapEvents(true, ECollidersActions::Whirlwind);
	World->Step(1);
	EXPECT_EQ(ReportsOf(Target), 2);
	EXPECT_EQ(Listener->Reports.Last().Action, ECollidersActions::Whirlwind);
}

TEST_F(FDamagingCollidersTest, AShapeWithoutAnActionIsNeverUsed)
{
	using namespace DamagingCollidersTestsPrivate;
	UDamagingCollidersComponent* Colliders = Attacker->Colliders;
	// Every action on; the named shapes are moved away so only the spare one still reaches the target.
	for (ECollidersActions Action : {ECollidersActions::None, ECollidersActions::Whirlwind, ECollidersActions::Charge, ECollidersActions::Punch})
	{
		Colliders->ToggleGenerateOverlapEvents(true, Action);
	}
	for (UBoxComponent* Named : {Attacker->WhirlLeft.Get(), Attacker->WhirlRight.Get(), Attacker->PunchBox.Get()})
	{
		Named->SetRelativeLocation(FVector(-400.0, 0.0, 0.0));
	}
	MoveTarget(Inside);
	EXPECT_TRUE(Attacker->Spare->IsOverlappingActor(Target));
	EXPECT_TRUE(Listener->Reports.IsEmpty());
	EXPECT_TRUE(Attacker->Spare->GetGenerateOverlapEvents());

	// Nor is the owner or nobody reported when an overlap is handed over directly.
	FHitResult NoHit;
	Colliders->OnColliderBeginOverlap(Attacker->PunchBox, Attacker, Attacker->GetCapsuleComponent(), 0, false, NoHit);
	Colliders->OnColliderBeginOverlap(Attacker->PunchBox, nullptr, nullptr, 0, false, NoHit);
	EXPECT_TRUE(Listener->Reports.IsEmpty());
}

TEST_F(FDamagingCollidersTest, DebugShowsActiveShapesAndPostsEachReport)
{
	using namespace DamagingCollidersTestsPrivate;
	UDamagingCollidersComponent* Colliders = Attacker->Colliders;
	Colliders->bDebugEnabled = true;
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
	const bool bWhirlHidden = Attacker->WhirlLeft->bHiddenInGame;
	Colliders->ToggleGenerateOverlapEvents(true, ECollidersActions::Punch);
	EXPECT_FALSE(Attacker->PunchBox->bHiddenInGame);
	MoveTarget(Inside);
	ASSERT_EQ(ReportsOf(Target), 1);
	const FString Expected = FString::Printf(TEXT("Collider PunchBox overlapped %s."), *Target->GetName());
	bool bPosted = false;
	for (const FOnScreenDebugMessage& Message : FOnScreenDebugMessages::Get().GetMessages())
	{
		bPosted |= Message.Text == Expected;
	}
	EXPECT_TRUE(bPosted) << *Expected;

	Colliders->ToggleGenerateOverlapEvents(false, ECollidersActions::Punch);
	EXPECT_TRUE(Attacker->PunchBox->bHiddenInGame);
	// Shapes of other actions are left as they were.
	EXPECT_EQ(bool(Attacker->WhirlLeft->bHiddenInGame), bWhirlHidden);
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
}
