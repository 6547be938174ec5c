// The targeting aim and material override components on targets in the player's view: the near and
// far cones with their boundary, the screen distance from the viewport's centre, visibility past
// already-targeted targets, registration with and without an activation component and after death,
// and the outline's counted custom depth, ignored callers, stencil switches and clamp.

#include "TargetingModeTestTypes.h"

#include "AI/MaterialOverrideComponent.h"
#include "AI/TargetingAimComponent.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/DetectiveMode/PlayerTargetingManager.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

namespace TargetingAimTestsPrivate
{
// Gives each test a fresh world with a possessed player, the targeting mode component and the game
// state's targeting manager. The pointers beside World are plain lookups into that world, so they
// hold only until TearDown resets it.
class FTargetingAimTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ATargetingTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A fatal failure in SetUp makes the framework skip the test body, so the tests may use
		// Player, Mode and Manager without checking them again.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = Cast<ATargetingTestPlayer>(World->GetPlayerController()->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Flying movement has no gravity, so the view stays where it was when a test placed its
		// targets, even over several world steps.
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Mode = Player->PlayerTargetingModeComponent;
		Manager = World->GetWorld()->GetGameState<AMyGameState>()->PlayerTargetingManager;
		ASSERT_TRUE(Mode && Manager);
	}

	void TearDown() override { World.Reset(); }

	// A target of Class Distance ahead of the view, Side to the right, drawn just now.
	template<class T = ATargetingTestTarget>
	T* SpawnTarget(double Distance, double Side = 0.0)
	{
		// Up cross Forward gives the right-hand side in the engine's left-handed axes: with
		// Forward (1,0,0) the result is (0,1,0). The side offset is therefore horizontal and at
		// right angles to the view.
		const FVector Forward = Mode->GetViewDirection();
		const FVector Right = FVector::CrossProduct(FVector::UpVector, Forward).GetSafeNormal();
		T* Target = World->Spawn<T>(T::StaticClass(), FTransform(Mode->GetViewLocation() + Forward * Distance + Right * Side));
		// Eligibility needs a recent render time, and a target spawned a moment ago has not been
		// through a frame, so the stamp is set by hand.
		Target->Box->SetLastRenderTime(World->GetWorld()->GetTimeSeconds());
		return Target;
	}

	// Asks the manager's own list instead of the component's flag, so the answer is what a search
	// over that list would meet.
	bool IsRegistered(const ATargetingTestTarget* Target) const { return Manager->GetAimComponents().Contains(Target->Aim); }

	TUniquePtr<FTestWorld> World;
	ATargetingTestPlayer* Player = nullptr;
	UPlayerTargetingModeComponent* Mode = nullptr;
	UPlayerTargetingManager* Manager = nullptr;
};
} // namespace TargetingAimTestsPrivate

using namespace TargetingAimTestsPrivate;

TEST_F(FTargetingAimTest, TheAimZoneTakesTheNearOrFarConeAndMeasuresTheScreenDistance)
{
	const UTargetingAimComponent* Defaults = GetDefault<UTargetingAimComponent>();
	EXPECT_EQ(Defaults->TargetingComponentTag, FName(TEXT("TargettingAim")));
	EXPECT_TRUE(Defaults->TargetingObjectType.IsEmpty());
	EXPECT_TRUE(Defaults->bAutoActivate && Defaults->bWantsInitializeComponent && !Defaults->PrimaryComponentTick.bCanEverTick);

	// The thresholds are fixed here so that the cases below don't depend on the component's
	// defaults.
	Mode->NearFarDistanceBoundary = 250.f;
	Mode->MaxDistanceToAim = 1000.f;
	Mode->NearTargetingCameraDotProduct = 0.4f;
	Mode->FarTargetingCameraDotProduct = 0.8f;
	struct FCase
	{
		// Distance runs along the view and Side at right angles to it, so the true distance is the
		// hypotenuse. 150 and 150 lie 212 away, under the 250 boundary, and get the near cone; 600
		// and 300 lie 671 away with a dot of 0.894, which passes the far one.
		double Distance;
		double Side;
		bool bExpected;
	};
	// Off-axis angles: 45 degrees passes the near cone (0.707 > 0.4) but not the far one (> 0.8).
	const FCase Cases[] = {{150.0, 150.0, true}, {600.0, 600.0, false}, {600.0, 300.0, true}, {250.0, 0.0, false}, {1000.0, 0.0, false}, {999.0, 0.0, true}};
	for (const FCase& Case : Cases)
	{
		ATargetingTestTarget* Target = SpawnTarget(Case.Distance, Case.Side);
		EXPECT_EQ(Target->Aim->PassesAimZoneTest(Mode), Case.bExpected) << Case.Distance << " ahead, " << Case.Side << " aside";
		// Each target goes before the next is placed, so no case shares the view with an earlier
		// one.
		Target->Destroy();
	}

	// The nearer to the centre of the screen, the smaller the measure.
	ATargetingTestTarget* Centre = SpawnTarget(500.0);
	ATargetingTestTarget* Aside = SpawnTarget(500.0, 100.0);
	// The zone test comes before the measure is read, because that test is what works the measure
	// out.
	ASSERT_TRUE(Centre->Aim->PassesAimZoneTest(Mode) && Aside->Aim->PassesAimZoneTest(Mode));
	int32 Width = 0;
	int32 Height = 0;
	World->GetPlayerController()->GetViewportSize(Width, Height);
	// Without a viewport size there is no centre to measure from, so the screen checks run only
	// when both sides are positive.
	if (Width > 0 && Height > 0)
	{
		EXPECT_LT(Centre->Aim->GetAimMeasure(), Aside->Aim->GetAimMeasure());
		FVector2D Screen;
		World->GetPlayerController()->ProjectWorldLocationToScreen(Aside->Box->GetComponentLocation(), Screen);
		// The measure is a squared pixel distance with no root taken: a point 30 across and 40
		// down from the centre measures 2500. Comparing two squares orders targets just as the
		// distances would.
		EXPECT_NEAR(Aside->Aim->GetAimMeasure(), FMath::Square(Screen.X - Width / 2) + FMath::Square(Screen.Y - Height / 2), 1.0);
	}
	EXPECT_TRUE(Centre->Aim->CanBeTargeted(Mode));
	// Only the render stamp changes between this check and the one before it, so a last draw half
	// a second ago is enough to refuse the target.
	Centre->Box->SetLastRenderTime(World->GetWorld()->GetTimeSeconds() - 0.5f);
	EXPECT_FALSE(Centre->Aim->CanBeTargeted(Mode)) << "not drawn lately";
	// Aside passed the zone test above and was stamped when spawned; switching its component off
	// is what rules it out here.
	Aside->Aim->Deactivate();
	EXPECT_FALSE(Aside->Aim->CanBeTargeted(Mode)) << "inactive";
}

TEST_F(FTargetingAimTest, WithTestSocketsTheNearestSocketToTheScreenCentreGivesTheMeasure)
{
	int32 Width = 0;
	int32 Height = 0;
	APlayerController* PlayerController = World->GetPlayerController();
	PlayerController->GetViewportSize(Width, Height);
	ASSERT_GT(Width * Height, 0) << "the test world has a viewport";
	// Repeats the squared pixel distance independently of the component, so its measure can be
	// compared for any world point.
	auto ScreenDistance = [&](const FVector& Point) {
		FVector2D Screen;
		PlayerController->ProjectWorldLocationToScreen(Point, Screen);
		return FMath::Square(Screen.X - Width / 2) + FMath::Square(Screen.Y - Height / 2);
	};

	// The bones sit 150 to one side and 100 to the other of the body. With the view along +X and
	// the body 200 aside, "inner" comes to 50 from the axis and "outer" to 300.
	ATargetingTestSocketTarget* Target = SpawnTarget<ATargetingTestSocketTarget>(600.0, 200.0);
	ASSERT_EQ(Target->Aim->GetTargetingComponent(), Target->Body) << "the tagged body stands for the target";
	// "outer" is listed first, so taking the first socket instead of the nearest would give the
	// wrong measure. The names are bones, which the mesh component also accepts as socket names.
	Target->Aim->TargetingCollisionTestSockets = {TEXT("outer"), TEXT("inner")};
	ASSERT_TRUE(Target->Aim->PassesAimZoneTest(Mode));
	const double Inner = ScreenDistance(Target->Body->GetSocketLocation(TEXT("inner")));
	const double Outer = ScreenDistance(Target->Body->GetSocketLocation(TEXT("outer")));
	const double Origin = ScreenDistance(Target->Body->GetComponentLocation());
	// These two checks confirm the layout itself: unless "inner" is the nearest of the three
	// points, the comparison below would prove nothing.
	ASSERT_LT(Inner, Origin);
	ASSERT_LT(Inner, Outer);
	EXPECT_NEAR(Target->Aim->GetAimMeasure(), Inner, 1.0) << "the socket nearest the centre, not the body's origin";

	// Without sockets, the body's own origin.
	Target->Aim->TargetingCollisionTestSockets.Empty();
	// The zone test runs again because the measure still comes from the sockets used by the
	// earlier call.
	ASSERT_TRUE(Target->Aim->PassesAimZoneTest(Mode));
	EXPECT_NEAR(Target->Aim->GetAimMeasure(), Origin, 1.0);
}

TEST_F(FTargetingAimTest, AnAlreadyTargetedTargetInTheWayDoesNotHideTheOneBehindButAWallDoes)
{
	// Both targets lie on the view axis, at 600 and 300, so the line of sight to the farther one
	// runs through the nearer one's box.
	ATargetingTestTarget* Behind = SpawnTarget(600.0);
	ATargetingTestTarget* InFront = SpawnTarget(300.0);
	ASSERT_TRUE(Behind && InFront);
	EXPECT_TRUE(Behind->Aim->GetTraceObjectTypes().Contains(UEngineTypes::ConvertToObjectType(ECC_Pawn))) << "pawns always block";
	EXPECT_TRUE(InFront->Aim->IsVisibleFrom(Mode));
	EXPECT_FALSE(Behind->Aim->IsVisibleFrom(Mode)) << "hidden by a target not yet taken";
	// Nothing moves here: the mark on the nearer target alone stops it from blocking the one
	// behind.
	InFront->Aim->SetAlreadyTargeted(true);
	EXPECT_TRUE(Behind->Aim->IsVisibleFrom(Mode));

	// At 450 the wall stands between the two targets, so it can only hide the one at 600. Its thin
	// side is then turned along the view so that its broad face crosses the line of sight.
	ATargetingTestWall* Wall = World->Spawn<ATargetingTestWall>(ATargetingTestWall::StaticClass(), FTransform(Mode->GetViewLocation() + Mode->GetViewDirection() * 450.0));
	ASSERT_NE(Wall, nullptr);
	Wall->SetActorRotation(Mode->GetViewDirection().Rotation());
	EXPECT_FALSE(Behind->Aim->IsVisibleFrom(Mode));
	Behind->Aim->TraceActorsToIgnore.Add(Wall);
	EXPECT_TRUE(Behind->Aim->IsVisibleFrom(Mode)) << "ignored actors do not block";
}

TEST_F(FTargetingAimTest, RegistrationFollowsTheOwnersActivationAndEndsWithItsDeath)
{
	// Without an activation component: registered at once, and by the component's own switch.
	ATargetingTestTarget* Plain = SpawnTarget(500.0);
	EXPECT_TRUE(IsRegistered(Plain));
	EXPECT_TRUE(Plain->Aim->IsRegisteredWithManager());
	Plain->Aim->Deactivate();
	EXPECT_FALSE(IsRegistered(Plain));
	Plain->Aim->Activate(true);
	EXPECT_TRUE(IsRegistered(Plain));
	// The death handler takes a null argument here and unregisters the component while it is still
	// active.
	Plain->Aim->OnOwnerDeath(nullptr);
	EXPECT_FALSE(IsRegistered(Plain));

	// With one: only while the owner is active, and never again after its death.
	ATargetingTestActivatedTarget* Switched = SpawnTarget<ATargetingTestActivatedTarget>(500.0, 100.0);
	// Compares with the activation component's own answer, so the check holds whichever state the
	// owner starts in.
	EXPECT_EQ(IsRegistered(Switched), Switched->Activation->IsOwnerActive());
	Switched->Activation->DeactivateOwner(true);
	World->Step();
	// Makes sure the owner really went inactive within the step, so that the registration check
	// below has a meaning.
	ASSERT_FALSE(Switched->Activation->IsOwnerActive());
	EXPECT_FALSE(IsRegistered(Switched));
	// Switching off first makes the following Activate a real change of state and not a repeat.
	Switched->Aim->Deactivate();
	Switched->Aim->Activate(true);
	EXPECT_FALSE(IsRegistered(Switched)) << "the component's own switch does not register it";
	Switched->Activation->ActivateOwner(true);
	World->Step();
	ASSERT_TRUE(Switched->Activation->IsOwnerActive());
	EXPECT_TRUE(IsRegistered(Switched));
	Switched->Aim->OnOwnerDeath(nullptr);
	EXPECT_FALSE(IsRegistered(Switched));
	// A full off and on cycle after death repeats the very steps that registered this target
	// above, and this time they must have no effect.
	Switched->Activation->DeactivateOwner(true);
	World->Step();
	Switched->Activation->ActivateOwner(true);
	World->Step();
	EXPECT_FALSE(IsRegistered(Switched)) << "no activation registers the dead";
	Plain->Destroy();
	World->Step();
}

TEST_F(FTargetingAimTest, OutlineRequestsAreCountedIgnoredByClassAndTheStencilStepsWithinItsRange)
{
	ATargetingTestTarget* Target = SpawnTarget(500.0);
	UMaterialOverrideComponent* Override = Target->MaterialOverride;
	UStaticMeshComponent* Mesh = Target->Mesh;
	// Callers of the listed classes are turned away with false and leave the count alone; a null
	// caller matches no class and is accepted.
	Override->IgnoreObjectClasses = {UPlayerTargetingModeComponent::StaticClass()};
	// The target's own outline lets go of its request.
	Target->Aim->OverrideOutline(false);
	// The counts below only work out from a start of zero, with no request left over from the
	// target's own outline.
	ASSERT_EQ(Override->GetCustomDepthRequestCount(), 0);

	// Two requests, one let go: still on; the second off.
	ASSERT_TRUE(Override->OverrideRenderCustomDepth(true, UTargetingAimComponent::StaticClass()));
	ASSERT_TRUE(Override->OverrideRenderCustomDepth(true, nullptr));
	EXPECT_TRUE(Mesh->bRenderCustomDepth);
	EXPECT_TRUE(Override->OverrideRenderCustomDepth(false, nullptr));
	EXPECT_TRUE(Mesh->bRenderCustomDepth);
	EXPECT_FALSE(Override->OverrideRenderCustomDepth(false, UPlayerTargetingModeComponent::StaticClass())) << "an ignored caller";
	EXPECT_TRUE(Mesh->bRenderCustomDepth);
	EXPECT_TRUE(Override->OverrideRenderCustomDepth(false, nullptr));
	EXPECT_FALSE(Mesh->bRenderCustomDepth);
	// A release with nothing outstanding still returns true, but the count stays at zero, so the
	// next request would switch the depth on at once.
	EXPECT_TRUE(Override->OverrideRenderCustomDepth(false, nullptr));
	EXPECT_EQ(Override->GetCustomDepthRequestCount(), 0) << "never below nothing";

	// The stencil: set outright within 0..255, stepped, never below 0.
	Override->OverrideCustomDepthStencilValue(300);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 255);
	Override->OverrideCustomDepthStencilValue(0);
	// One step down from 0 must stay at 0 and not go negative.
	Override->EnableCustomDepthStencilValue(false);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 0);
	// Each call with true adds one step, so two calls give 2, and the single false afterwards
	// brings it to 1.
	Target->Aim->ShowPostProcessOutline(true);
	Target->Aim->ShowPostProcessOutline(true);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 2);
	Target->Aim->ShowPostProcessOutline(false);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 1);
	// OverrideOutline moves the stencil by a step as well: from 1 down to 0 here, then back up to
	// 1.
	Target->Aim->OverrideOutline(false);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 0);
	Target->Aim->OverrideOutline(true);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 1);

	// The owner's death switches it all off and leaves later requests unheard.
	Override->OverrideRenderCustomDepth(true, nullptr);
	Override->OnOwnerDeath(nullptr);
	EXPECT_FALSE(Mesh->bRenderCustomDepth);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 0);
	EXPECT_FALSE(Override->OverrideRenderCustomDepth(true, nullptr));
	Override->OverrideCustomDepthStencilValue(5);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 0);
}
