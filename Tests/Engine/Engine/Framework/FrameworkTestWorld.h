#pragma once

// The world every framework test starts from: an empty map run by the test game mode, with the
// login and the start of play left to the test so it can place player starts first.

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "FrameworkTestTypes.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/PlayerStart.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class FFrameworkTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		// The engine and its viewport outlive the test: put back what tests change on them.
		if (GEngine && GEngine->GameViewport)
		{
			GEngine->GameViewport->SetIgnoreInput(false);
			GEngine->GameViewport->SetViewportSize(FVector2D(1920.0, 1080.0));
		}
		if (World && World->GetGameInstance())
		{
			if (ULocalPlayer* Player = World->GetGameInstance()->GetFirstGamePlayer())
			{
				Player->Origin = FVector2D(0.0, 0.0);
				Player->Size = FVector2D(1.0, 1.0);
			}
		}
		World.Reset();
	}

	// An empty map of GameModeClass; nobody logged in, play not begun.
	void MakeWorld(UClass* GameModeClass = AFrameworkTestGameMode::StaticClass())
	{
		FrameworkTestLog().Reset();
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
		Options.GameModeClass = GameModeClass;
		Options.bBeginPlay = false;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	APlayerStart* AddPlayerStart(const FVector& Location, float Yaw, FName Tag = NAME_None)
	{
		APlayerStart* Start = World->Spawn<APlayerStart>(APlayerStart::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Location));
		if (Start)
		{
			Start->PlayerStartTag = Tag;
		}
		return Start;
	}

	// Logs the first local player in as the engine does after a map load ("#Portal" picks a start).
	APlayerController* LogIn(const FString& Portal = FString())
	{
		UWorld* GameWorld = World->GetWorld();
		ULocalPlayer* Player = World->GetGameInstance()->GetFirstGamePlayer();
		if (GameWorld == nullptr || Player == nullptr)
		{
			return nullptr;
		}
		FURL URL = GameWorld->URL;
		URL.Portal = Portal;
		FString Error;
		Player->SpawnPlayActor(URL.ToString(), Error, GameWorld);
		EXPECT_TRUE(Error.IsEmpty()) << *Error;
		return Player->PlayerController;
	}

	void BeginPlay() { World->GetWorld()->BeginPlay(); }

	// A start at (100, 200, 0) facing yaw 90, the player logged in, play begun.
	AFrameworkTestPlayerController* MakePlayingWorld(UClass* GameModeClass = AFrameworkTestGameMode::StaticClass())
	{
		MakeWorld(GameModeClass);
		if (!World || !World->IsValid())
		{
			return nullptr;
		}
		AddPlayerStart(FVector(100.0, 200.0, 0.0), 90.f);
		AFrameworkTestPlayerController* PC = Cast<AFrameworkTestPlayerController>(LogIn());
		BeginPlay();
		return PC;
	}

	// Jump on the space bar, Menu on escape, Fire on the left mouse button, MoveForward on W and
	// the left stick; the stick's dead zone is 0.2.
	static void AddTestMappings(APlayerController* PC)
	{
		UPlayerInput* Input = PC->PlayerInput;
		Input->ActionMappings = {
			FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar),
			FInputActionKeyMapping(TEXT("Menu"), EKeys::Escape),
			FInputActionKeyMapping(TEXT("Fire"), EKeys::LeftMouseButton),
		};
		Input->AxisMappings = {
			FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::W, 1.0f),
			FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::Gamepad_LeftY, 1.0f),
		};
		Input->ForceRebuildingKeyMaps(false);
		FInputAxisProperties Stick;
		Stick.DeadZone = 0.2f;
		Input->SetAxisProperties(EKeys::Gamepad_LeftY, Stick);
	}

	TUniquePtr<FTestWorld> World;
};
