#pragma once

// A world of the game's mode at 64 frames a second with a floor whose top is at Z = 0 and no
// default pawn: each test spawns the test tank (of a class that records its blueprint events)
// and the first player's controller possesses it.

#include "SkarnTankTestTypes.h"
#include "TestWorld.h"

#include "Components/BoxComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "EventCallText.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace SkarnTankTest
{
// The blueprint events heard, in order: "ShootRockets(true)", "OnPreparingStarted()", ...
inline TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

inline UClass* RecordingTankClass()
{
	static UClass* Class = MakeRecordingClass(ASkarnTankTestTank::StaticClass(), TEXT("SkarnTankTestRecordingTank_C"),
		{TEXT("OnPreparingStarted"), TEXT("OnRocketsAvailable"), TEXT("ShootRockets")}, Calls());
	return Class;
}

class FSkarnTankTest : public ::testing::Test
{
protected:
	static constexpr double Frame = 1.0 / 64.0;

	void SetUp() override
	{
		Rounds().Reset();
		Calls().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = ASkarnTankTestGameMode::StaticClass();
		Options.FrameSeconds = Frame;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		AddBlock(FVector(0.0, 0.0, -50.0), FVector(5000.0, 5000.0, 50.0));
	}

	void TearDown() override
	{
		World.Reset();
		Rounds().Reset();
		Calls().Reset();
	}

	ASkarnTankTestBlock* AddBlock(const FVector& Centre, const FVector& Extent)
	{
		ASkarnTankTestBlock* Block = World->Spawn<ASkarnTankTestBlock>(ASkarnTankTestBlock::StaticClass(), FTransform(Centre));
		EXPECT_NE(Block, nullptr);
		if (Block)
		{
			Block->Box->SetBoxExtent(Extent);
		}
		return Block;
	}

	// The tank with its body on the floor at (X, Y), facing +X, possessed unless told otherwise
	// and settled on the ground.
	ASkarnTankTestTank* SpawnTank(bool bPossess = true, double X = 0.0, double Y = 0.0)
	{
		ASkarnTankTestTank* Made = World->Spawn<ASkarnTankTestTank>(RecordingTankClass(), FTransform(FVector(X, Y, 102.5)));
		EXPECT_NE(Made, nullptr);
		if (!Made)
		{
			return nullptr;
		}
		Movement = Made->GetCharacterMovement();
		if (bPossess)
		{
			Controller->Possess(Made);
			for (int32 Step = 0; Step < 64 && !Movement->IsMovingOnGround(); ++Step)
			{
				World->Step();
			}
			EXPECT_TRUE(Movement->IsMovingOnGround());
		}
		Calls().Reset();
		return Made;
	}

	// Sets the drive's speed and the body's velocity together.
	void SetSpeed(ASkarnTankTestTank& Tank, float Speed) const
	{
		Tank.ForwardSpeed = Speed;
		Movement->Velocity = Tank.GetActorForwardVector() * double(Speed);
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};
} // namespace SkarnTankTest
