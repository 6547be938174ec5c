// Volumes and triggers as placed regions, and the HUD's drawn frames and debug texts.
#include "StaticsTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/TriggerBox.h"
#include "Engine/TriggerCapsule.h"
#include "Engine/TriggerSphere.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/Volume.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace VolumeAndHUDTests
{
TEST(Volume, EncompassesPointByItsScaledRotatedBox)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// A 100 x 100 x 100 half-size box (50 scaled by 2), turned 45 degrees about Z, at (1000, 0, 0).
	AVolume* Volume = World.Spawn<AVolume>(AVolume::StaticClass(), FTransform(FRotator(0.0, 45.0, 0.0), FVector(1000.0, 0.0, 0.0), FVector(2.0)));
	ASSERT_NE(Volume, nullptr);
	Volume->GetBrushComponent()->SetBoxExtent(FVector(50.0, 50.0, 50.0));

	struct FCase
	{
		// A row is a point, the slack allowed around the box, the expected answer and the expected
		// distance; a distance of -1 is not checked.
		FVector Point;
		float Radius;
		bool bInside;
		float Distance;
	};
	// From the centre to a vertical edge of the turned box, about 141.4. The fourth row goes 10
	// past it along world X and so falls outside.
	const double Diagonal = 100.0 * FMath::Sqrt(2.0);
	// The last two rows share a point 130 up, which is 130 - 100 = 30 above the top face. With
	// radius 0 it is outside and with radius 30 it is just inside, so the limit itself counts. The
	// distance stays 30 in both, as the radius does not shorten it.
	const FCase Cases[] = {
		{FVector(1000.0, 0.0, 0.0), 0.0f, true, 0.0f},
		// Along the box's own X axis (45 degrees in the world) the face is 100 away.
		{FVector(1000.0 + 99.0 / FMath::Sqrt(2.0), 99.0 / FMath::Sqrt(2.0), 0.0), 0.0f, true, 0.0f},
		// 120 along world X is inside the turned box (its corner reaches 141 there).
		{FVector(1120.0, 0.0, 0.0), 0.0f, true, 0.0f},
		{FVector(1000.0 + Diagonal + 10.0, 0.0, 0.0), 0.0f, false, -1.0f},
		{FVector(1000.0, 0.0, 130.0), 0.0f, false, 30.0f},
		{FVector(1000.0, 0.0, 130.0), 30.0f, true, 30.0f},
	};
	for (const FCase& Case : Cases)
	{
		// Starts at a value no row expects, so a call that leaves it unwritten fails the distance
		// check.
		float Distance = -2.0f;
		EXPECT_EQ(Volume->EncompassesPoint(Case.Point, Case.Radius, &Distance), Case.bInside) << *Case.Point.ToString();
		if (Case.Distance >= 0.0f)
		{
			EXPECT_NEAR(Distance, Case.Distance, 1e-3) << *Case.Point.ToString();
		}
	}
}

TEST(Trigger, ShapesAreOverlapOnlyTriggers)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ATriggerBox* Box = World.Spawn<ATriggerBox>();
	ATriggerSphere* Sphere = World.Spawn<ATriggerSphere>();
	ATriggerCapsule* Capsule = World.Spawn<ATriggerCapsule>();
	ASSERT_TRUE(Box && Sphere && Capsule);

	// The casts give the list one element type, which the loop needs to deduce it from three
	// different classes.
	for (ATriggerBase* Trigger : {static_cast<ATriggerBase*>(Box), static_cast<ATriggerBase*>(Sphere), static_cast<ATriggerBase*>(Capsule)})
	{
		UShapeComponent* Shape = Trigger->GetCollisionComponent();
		ASSERT_NE(Shape, nullptr);
		// The shape is the root itself, so moving the trigger moves its overlap region.
		EXPECT_EQ(Trigger->GetRootComponent(), Shape);
		EXPECT_TRUE(Shape->GetGenerateOverlapEvents());
		EXPECT_EQ(Shape->GetCollisionProfileName(), ATriggerBase::TriggerProfileName);
	}
	// Default sizes before any scale: the box value is a half size on each axis, and the capsule
	// value is half its height.
	EXPECT_TRUE(Cast<UBoxComponent>(Box->GetCollisionComponent())->GetUnscaledBoxExtent().Equals(FVector(40.0)));
	EXPECT_FLOAT_EQ(Cast<USphereComponent>(Sphere->GetCollisionComponent())->GetUnscaledSphereRadius(), 40.0f);
	EXPECT_FLOAT_EQ(Cast<UCapsuleComponent>(Capsule->GetCollisionComponent())->GetUnscaledCapsuleHalfHeight(), 80.0f);
}

TEST(HUD, DrawsWhenShownAndAgesDebugText)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	APlayerController* PC = World.GetPlayerController(0);
	ASSERT_NE(PC, nullptr);
	AHUD* HUD = PC->GetHUD();
	ASSERT_NE(HUD, nullptr);
	EXPECT_EQ(HUD->GetOwningPlayerController(), PC);
	EXPECT_EQ(HUD->GetOwningPawn(), PC->GetPawn());

	// Frames may have been drawn already, so the checks count from here.
	const int32 Drawn = HUD->GetNumDrawnFrames();
	HUD->PostRender(0.1f);
	EXPECT_EQ(HUD->GetNumDrawnFrames(), Drawn + 1);
	World.ConsoleCommand(TEXT("ShowHUD"));
	EXPECT_FALSE(HUD->bShowHUD);
	// While hidden, PostRender still runs but must not count as a drawn frame.
	HUD->PostRender(0.1f);
	EXPECT_EQ(HUD->GetNumDrawnFrames(), Drawn + 1);

	AStaticsDamageTarget* Target = World.Spawn<AStaticsDamageTarget>();
	// The second text takes the place of the first, as both belong to the same actor. The third
	// passes true as its last argument and is added beside it, which leaves two entries.
	HUD->AddDebugText(TEXT("timed"), Target, 1.0f);
	HUD->AddDebugText(TEXT("replaced"), Target, 1.0f);
	HUD->AddDebugText(TEXT("kept"), Target, 0.0f, FVector::ZeroVector, FVector::ZeroVector, FColor::Red, true);
	ASSERT_EQ(HUD->DebugTextList.Num(), 2);
	EXPECT_EQ(HUD->DebugTextList[0].DebugText, FString(TEXT("replaced")));

	// The HUD is still hidden here, so texts age even when nothing is drawn. After 0.6 s the timed
	// one has 0.4 s left; the next 0.6 s ends it, while the text with duration 0 stays.
	HUD->PostRender(0.6f);
	EXPECT_EQ(HUD->DebugTextList.Num(), 2);
	HUD->PostRender(0.6f);
	ASSERT_EQ(HUD->DebugTextList.Num(), 1);
	EXPECT_EQ(HUD->DebugTextList[0].DebugText, FString(TEXT("kept")));

	// The remaining text has no duration and would not run out, so it takes this call to remove
	// it.
	HUD->RemoveDebugText(Target, true);
	EXPECT_EQ(HUD->DebugTextList.Num(), 0);
}
TEST(HUD, EveryEngineFrameDrawsThePlayersHUD)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AHUD* HUD = World.GetPlayerController(0)->GetHUD();
	ASSERT_NE(HUD, nullptr);
	const int32 Drawn = HUD->GetNumDrawnFrames();
	// PostRender is not called by hand here: the three engine frames have to draw the HUD once
	// each.
	World.Step(3);
	EXPECT_EQ(HUD->GetNumDrawnFrames(), Drawn + 3);
}
}
