// The snap helper's development map: the seat finds its sitter by name, drops its preview mesh at
// begin play, glides the sitter onto itself over the floor and lets it go as soon as it arrives.

#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Player/SnapHelper.h"
#include "SnapHelperTestTypes.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

namespace DevSnapHelperMapTestsPrivate
{
template<class T>
T* FindNamed(UWorld* World, const TCHAR* Name)
{
	for (TActorIterator<T> It(World); It; ++It)
	{
		if (It->GetName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

TEST(DevSnapHelperMap, SitterGlidesOntoTheSeatAndIsLetGoOnArrival)
{
	// The map's game state fills the user settings' pad bindings from its preset; the suites after
	// this one keep their own. An empty world first, so that the settings are there to keep.
	{
		FTestWorld Boot(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(Boot.IsValid()) << *Boot.GetError();
	}
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	TGuardValue<TArray<FMyActionMapping>> KeepPadBindings(Settings->GamepadActionMappings, Settings->GamepadActionMappings);
	FTestWorld World(FTestWorldOptions::WithoutPlayer(TEXT("/Game/Maps/Dev/MAP_DevSnapHelper")));
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ASnapHelper* Seat = FindNamed<ASnapHelper>(World.GetWorld(), TEXT("Seat"));
	AAICharacter* Sitter = FindNamed<AAICharacter>(World.GetWorld(), TEXT("Sitter"));
	ASSERT_NE(Seat, nullptr);
	ASSERT_NE(Sitter, nullptr);
	EXPECT_EQ(Seat->CharacterReference.Get(), Sitter);
	EXPECT_EQ(Seat->Mesh, nullptr) << "the preview mesh is gone at begin play";
	EXPECT_NE(Cast<ABaseAIController>(Sitter->GetController()), nullptr);

	// It stands on the floor first.
	World.AdvanceSeconds(1.0);
	UCharacterMovementComponent* Movement = Sitter->GetCharacterMovement();
	ASSERT_EQ(Movement->MovementMode, MOVE_Walking);
	TStrongObjectPtr<USnapHelperTestListener> Listener(NewObject<USnapHelperTestListener>());
	Listener->Listen(Seat);

	const double Start = World.GetWorld()->GetTimeSeconds();
	// The slower of the glide (300 across, a little down to the seat) and the 1 s turn.
	const double Expected = FMath::Max(FVector::Dist(Sitter->GetActorLocation(), Seat->GetActorLocation()) / 300.0, 1.0);
	Seat->SnapIn();
	EXPECT_EQ(Movement->MovementMode, MOVE_Custom);
	World.AdvanceSeconds(1.5);
	const double Arrived = Listener->TimeOf(TEXT("snapped in"));
	ASSERT_GE(Arrived, 0.0);
	EXPECT_GE(Arrived - Start, Expected);
	EXPECT_LE(Arrived - Start, Expected + 3.0 / 60.0);
	EXPECT_GE(Listener->TimeOf(TEXT("snapped out")), Arrived);
	EXPECT_FALSE(Seat->bIsSnappedIn);
	EXPECT_NEAR(Sitter->GetActorLocation().X, Seat->GetActorLocation().X, 1e-3);
	EXPECT_NEAR(Sitter->GetActorLocation().Y, Seat->GetActorLocation().Y, 1e-3);
	EXPECT_NEAR(FRotator::NormalizeAxis(Sitter->GetActorRotation().Yaw - 90.0), 0.0, 1e-3);
	EXPECT_NE(Movement->MovementMode, MOVE_Custom);
	EXPECT_EQ(Movement->GravityScale, 1.f);
}
}
