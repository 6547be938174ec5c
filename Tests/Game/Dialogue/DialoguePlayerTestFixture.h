#pragma once

// A ticking game world for the dialogue player: the game mode's own player, the test character as
// the player's pawn, a HUD widget with its radio message, the three-row character table and a
// listener on every notification of the player.

#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameMode.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "DialogueTestSupport.h"
#include "GameFramework/PlayerController.h"
#include "HUD/HUDWidget.h"
#include "HUD/RadioMessage.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class DialoguePlayerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ADialogueTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid());
		AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
		ASSERT_NE(GameMode, nullptr);
		Player = GameMode->GetDialoguePlayer();
		ASSERT_NE(Player, nullptr);
		DialogueTest::AddCharacterTable(World->GetWorld());
		PlayerPawn = Cast<ADialogueTestCharacter>(World->GetPlayerController()->GetPawn());
		ASSERT_NE(PlayerPawn, nullptr);

		HUD = CreateWidget<UHUDWidget>(World->GetPlayerController(), UHUDWidget::StaticClass());
		HUD->WB_RadioMessage = CreateWidget<URadioMessage>(World->GetPlayerController(), URadioMessage::StaticClass());
		Player->SetHudWidget(HUD);

		Listener = NewObject<UDialogueTestListener>();
		Listener->AddToRoot();
		Player->OnPlaybackCompleted.AddDynamic(Listener, &UDialogueTestListener::OnCompleted);
		Player->OnPlaybackInterrupted.AddDynamic(Listener, &UDialogueTestListener::OnInterrupted);
		Player->OnEventFired.AddDynamic(Listener, &UDialogueTestListener::OnEvent);
		Player->OnShowDialogueText.AddDynamic(Listener, &UDialogueTestListener::OnText);
		Player->OnSkippedSingle.AddDynamic(Listener, &UDialogueTestListener::OnSkippedSingle);
		Player->OnSkippedSequence.AddDynamic(Listener, &UDialogueTestListener::OnSkippedSequence);
		Player->OnSkipOnHoldStart.AddDynamic(Listener, &UDialogueTestListener::OnHoldStart);
		Player->OnSkipOnHoldEnd.AddDynamic(Listener, &UDialogueTestListener::OnHoldEnd);
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
	}

	// Plays with the spoken defaults: no name, white, no sound source, no chain, priority 1.
	void Play(const FDialogueTimeline& Timeline, AActor* Speaker, float Start = 0.f, const TArray<FDialogueAdditionalSpeaker>& Additional = {})
	{
		Player->PlayDialogueSequence(Timeline, FText::GetEmpty(), Additional, Speaker, Start, 1.f, FLinearColor::White, nullptr,
			ESoundEffectSourcePresetChainType::SEC_None, 1);
	}

	// The log since the last call, joined.
	FString TakeLog()
	{
		const FString Joined = FString::Join(Listener->Log, TEXT(" | "));
		Listener->Log.Reset();
		return Joined;
	}

	static FDialogueAdditionalSpeaker Speaking(AActor* Actor, int32 Id, EDialogueSpeaker::Type Slot = EDialogueSpeaker::VE_NPC2, const TCHAR* Name = TEXT(""))
	{
		FDialogueAdditionalSpeaker Entry;
		Entry.ActorReference = Actor;
		Entry.AdditionalActorId = Id;
		Entry.SpeakerType = Slot;
		Entry.SpeakerName = FText::FromString(Name);
		return Entry;
	}

	TUniquePtr<FTestWorld> World;
	UDialoguePlayerComponent* Player = nullptr;
	ADialogueTestCharacter* PlayerPawn = nullptr;
	UHUDWidget* HUD = nullptr;
	UDialogueTestListener* Listener = nullptr;
};
