#pragma once

// A world for the investigation suites: the game's game mode and state with the player still at
// the origin, a viewport of 1921 by 1080 and frames of 1/64 s (so scanning sums stay exact), and
// clues and scenes made to order.

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "InvestigationTestTypes.h"
#include "LevelFlow/Investigation/CSIComponent.h"
#include "PlayerAtOriginTest.h"
#include "PlayerTestGameMode.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class FInvestigationTest : public ::testing::Test
{
protected:
	static constexpr double FrameSeconds = 1.0 / 64.0;

	void SetUp() override
	{
		MountTestFixtureContent();
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		Options.FrameSeconds = FrameSeconds;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		HoldStillAtOrigin(Player, Controller);
		Viewport = GEngine ? static_cast<UGameViewportClient*>(GEngine->GameViewport) : nullptr;
		ASSERT_NE(Viewport, nullptr);
		Viewport->GetViewportSize(SavedViewportSize);
		Viewport->SetViewportSize(FVector2D(1921.0, 1080.0));
		World->Step(2);
		InvestigationTest::Calls().Reset();
	}

	void TearDown() override
	{
		if (Viewport)
		{
			Viewport->SetViewportSize(SavedViewportSize);
		}
		World.Reset();
		InvestigationTest::Calls().Reset();
	}

	// A clue named Name at Location, set up by Prepare before it begins play.
	ACSITestHelper* SpawnHelper(const TCHAR* Name, const FVector& Location, TFunctionRef<void(ACSITestHelper&)> Prepare = [](ACSITestHelper&) {})
	{
		FActorSpawnParameters Params;
		Params.Name = FName(Name);
		Params.bDeferConstruction = true;
		const FTransform Where(Location);
		ACSITestHelper* Helper = World->Spawn<ACSITestHelper>(ACSITestHelper::StaticClass(), Where, Params);
		if (Helper)
		{
			Prepare(*Helper);
			Helper->FinishSpawning(Where);
		}
		return Helper;
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UGameViewportClient* Viewport = nullptr;
	FVector2D SavedViewportSize = FVector2D::ZeroVector;
};
