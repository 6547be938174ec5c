// A world of the cutscene test game mode with the cutscene settings emptied and the player flying
// still at the origin: the start of every suite that plays cutscenes in a running world.

#pragma once

#include "CutsceneTestTypes.h"

#include "Content/ContentLoader.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class FCutsceneWorldTest : public ::testing::Test
{
protected:
	void OpenCutsceneWorld()
	{
		MountTestFixtureContent();
		Settings = MakeUnique<FScopedCutsceneSettings>();
		FTestWorldOptions Options;
		Options.GameModeClass = ACutsceneTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<ACutsceneTestPlayer>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Player->SetActorLocation(FVector::ZeroVector);
	}

	void CloseCutsceneWorld()
	{
		World.Reset();
		Settings.Reset();
	}

	TUniquePtr<FScopedCutsceneSettings> Settings;
	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	ACutsceneTestPlayer* Player = nullptr;
};
