#pragma once

// The player of a test world hanging still at the origin, looking along +X: flying, so nothing
// pulls it down, with the move input ignored, so traces, views and aim start from known numbers.

#include "CoreMinimal.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GenericTeamAgentInterface.h"
#include "Player/FPPCharacter.h"
#include "PlayerTestGameMode.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Also for a suite whose controller or game mode is its own.
inline void HoldStillAtOrigin(ACharacter* Player, AController* Controller)
{
	Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	Player->SetActorLocation(FVector::ZeroVector);
	Controller->SetControlRotation(FRotator::ZeroRotator);
	Controller->SetIgnoreMoveInput(true);
}

// A world of the player test game mode with the player still at the origin. A suite's SetUp calls
// SetUpPlayerAtOrigin first and returns when it failed.
class FPlayerAtOriginTest : public ::testing::Test
{
protected:
	void SetUp() override { SetUpPlayerAtOrigin(); }
	void TearDown() override { World.Reset(); }

	// bOnPlayersSide puts the controller on the player's team (0). Suites that ask the game's AI
	// manager about team attitudes log in with the game's game mode (APlayerTestMyGameMode).
	void SetUpPlayerAtOrigin(bool bOnPlayersSide = true, UClass* GameModeClass = APlayerTestGameMode::StaticClass())
	{
		FTestWorldOptions Options;
		Options.GameModeClass = GameModeClass;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		HoldStillAtOrigin(Player, Controller);
		if (bOnPlayersSide)
		{
			Controller->SetGenericTeamId(FGenericTeamId(0));
		}
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
};
