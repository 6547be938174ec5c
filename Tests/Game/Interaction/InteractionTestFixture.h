#pragma once

// The player at the origin looking along +X in a world of the game's game mode (its game state
// holds the skill tree), with props placed in front of the player's camera.

#include "CoreMinimal.h"
#include "Camera/CameraComponent.h"
#include "Characters/AICharacter.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/InteractionText.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "InteractionTestTypes.h"
#include "PlayerAtOriginTest.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"

class FInteractionTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		SetUpPlayerAtOrigin(true, APlayerTestMyGameMode::StaticClass());
		if (HasFatalFailure())
		{
			return;
		}
		// Nothing but the interaction ignores the player's input in these tests.
		Controller->SetIgnoreMoveInput(false);
		Interaction = Player->PawnInteractionComponent;
		ASSERT_NE(Interaction, nullptr);
		ASSERT_NE(Player->Camera, nullptr);
		Listener = NewObject<UInteractionTestListener>(GetTransientPackage());
		Listener->AddToRoot();
		Interaction->OnInteractionCandidateChanged.AddDynamic(Listener, &UInteractionTestListener::OnChanged);
		UInteractionTestQuickInfo::Shown().Reset();
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		FPlayerAtOriginTest::TearDown();
	}

	FVector Eye() const { return Player->Camera->GetComponentLocation(); }

	// A prop Ahead units in front of the camera, Aside to its right and Up above it, detected
	// (overlapping channel 14) and not blocking the aim channel unless asked.
	AInteractionTestProp* SpawnProp(double Ahead, double Aside = 0.0, double Up = 0.0, ECollisionResponse Aim = ECR_Ignore)
	{
		AInteractionTestProp* Prop = World->Spawn<AInteractionTestProp>(AInteractionTestProp::StaticClass(), FTransform(Eye() + FVector(Ahead, Aside, Up)));
		Prop->SetResponses(ECR_Overlap, Aim);
		return Prop;
	}

	// Long enough for the detection's scan to be asked and answered.
	void Detect() { World->AdvanceSeconds(0.6); }

	UInteractiveComponent* Focus() const { return Interaction->CurrentInteractionCandidate.Get(); }

	// Prompts of the given count made for the player, with a HUD to hold them.
	void MakePrompts(int32 Count)
	{
		if (!Player->FPPHUDWidget)
		{
			Player->FPPHUDWidget = CreateWidget<UFPPHudWidget>(Controller, UFPPHudWidget::StaticClass());
		}
		Interaction->InteractionWidgetClass = UInteractionText::StaticClass();
		Interaction->MaxVisibleInteractions = Count;
		Interaction->OnNewCharacterPossessed();
	}

	UFPPPawnInteractionComponent* Interaction = nullptr;
	UInteractionTestListener* Listener = nullptr;
};
