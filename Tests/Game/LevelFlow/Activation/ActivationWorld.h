#pragma once

// The activation suites' world: the game's framework with the player, a camera the test places
// (the player's view target), test characters possessed by AI controllers and a listener.

#include "ActivationTestTypes.h"
#include "PlayerTestGameMode.h"
#include "TestWorld.h"

#include "AI/BaseAIController.h"
#include "Camera/CameraActor.h"
#include "Camera/PlayerCameraManager.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/ActorActivationsManager.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class FActivationTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(State && State->ActorActivationsManager);
		Manager = State->ActorActivationsManager;
		Camera = World->Spawn<ACameraActor>(ACameraActor::StaticClass(), FTransform(FVector(0.0, 0.0, 200.0)));
		ASSERT_NE(Camera, nullptr);
		World->GetPlayerController()->SetViewTarget(Camera);
		// The player's own pawn is far away and switched by nobody.
		if (APawn* Player = World->GetPlayerController()->GetPawn())
		{
			Player->SetActorLocation(FVector(0.0, -20000.0, 100.0));
			if (UGameplayActivationComponent* Own = Player->FindComponentByClass<UGameplayActivationComponent>())
			{
				Own->ActivationPolicy = EActivationPolicy::NotDefined;
			}
		}
		World->Step();
		Listener = NewObject<UActivationTestListener>();
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
		World.Reset();
	}

	// Moves the camera and lets the camera manager take it up.
	void PlaceCamera(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		Camera->SetActorLocationAndRotation(Location, Rotation);
		World->Step();
	}

	FVector CameraLocation() const { return World->GetPlayerController()->PlayerCameraManager->GetCameraLocation(); }

	// A test character at Location, set up by Tune before its begin-play; possessed by an AI
	// controller with bController.
	AActivationTestCharacter* SpawnCharacter(const FVector& Location, TFunction<void(UGameplayActivationComponent&)> Tune = nullptr, bool bController = true)
	{
		AActivationTestCharacter* Character = World->GetWorld()->SpawnActorDeferred<AActivationTestCharacter>(AActivationTestCharacter::StaticClass(), FTransform(Location));
		if (!Character)
		{
			return nullptr;
		}
		if (Tune)
		{
			Tune(*Character->Activation);
		}
		Character->FinishSpawning(FTransform(Location));
		if (bController)
		{
			if (ABaseAIController* Controller = World->Spawn<ABaseAIController>())
			{
				Controller->Possess(Character);
			}
		}
		Character->Activation->OnActivatedOwner.AddDynamic(Listener, &UActivationTestListener::OnActivated);
		Character->Activation->OnDeactivatedOwner.AddDynamic(Listener, &UActivationTestListener::OnDeactivated);
		return Character;
	}

	TUniquePtr<FTestWorld> World;
	AMyGameState* State = nullptr;
	UActorActivationsManager* Manager = nullptr;
	ACameraActor* Camera = nullptr;
	UActivationTestListener* Listener = nullptr;
};
