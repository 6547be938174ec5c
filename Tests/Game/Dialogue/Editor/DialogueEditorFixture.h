#pragma once

// A world on the editor's game mode with the test editor widget on screen, its dialogue opened
// from the class defaults and its scene spawned; what content's blueprints were asked is in the
// log.

#include "CoreMinimal.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelWidget.h"
#include "DialogueEditorTestTypes.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class DialogueEditorTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EditorFixtures::RegisterHandlers();
		EditorFixtures::Log().Reset();
		EditorFixtures::TrackIntervals().Reset();
		EditorFixtures::PickerValues().Reset();
		EditorFixtures::EditorWidgetClass() = nullptr;
		EditorFixtures::CurrentSequence() = TEXT("Intro");
		EditorFixtures::SelectedCameraBlock() = 0;
		// The editor edits class defaults: every test starts them afresh.
		for (UClass* Class : {AEditorTestDialogue::StaticClass(), AEditorTestPlayerOnlyDialogue::StaticClass()})
		{
			AInteractiveDialogueData* Defaults = Class->GetDefaultObject<AInteractiveDialogueData>();
			Defaults->SequenceSavedSceneSettings.Reset();
			Defaults->EditorPreviewSpeakerSlots.Reset();
		}
		FTestWorldOptions Options;
		Options.GameModeClass = AEditorTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController();
		ASSERT_NE(Player, nullptr);
		World->Step();
	}

	void TearDown() override
	{
		World.Reset();
		EditorFixtures::Log().Reset();
		EditorFixtures::EditorWidgetClass() = nullptr;
	}

	// The editor on screen, working in a fresh scene; the dialogue opened when one is given.
	UEditorTestEditorWidget* OpenEditor(UClass* Dialogue = AEditorTestDialogue::StaticClass())
	{
		Scene = World->Spawn<AEditorTestScene>();
		UEditorTestEditorWidget* Made = CreateWidget<UEditorTestEditorWidget>(Player, UEditorTestEditorWidget::StaticClass());
		Made->CurrentDialogueScene = Scene;
		Made->AddToViewport();
		Panel = Made->WidgetTree->FindWidget<UEditorTestTimelinePanel>(TEXT("TimelinesPanelWidget"));
		Panel->CurrentDialogueScene = Scene;
		if (Dialogue)
		{
			Made->SetCurrentDialogueInstance(Dialogue);
			Made->InitEditorValues();
			Panel->InitTimeline(Made->CurrentDialogueInstance);
			Panel->CurrentTimeline = Made->CurrentDialogueInstance->GetSequenceByName(TEXT("Intro"));
		}
		return Made;
	}

	USingleTimelineWidgetBase* Track(ETimelineType Type) const { return Panel->FindTrackByType(Type); }

	// A block of the track, placed in the track's tree (so it finds the panel above it).
	UTimelineBlockWidgetBase* AddBlock(ETimelineType Type)
	{
		USingleTimelineWidgetBase* Owner = Track(Type);
		UTimelineBlockWidgetBase* Block = CreateWidget<UEditorTestBlock>(Owner, UEditorTestBlock::StaticClass());
		Owner->WidgetTree->FindWidget<UPanelWidget>(TEXT("Blocks"))->AddChild(Block);
		Owner->AddEventBlock(Block);
		return Block;
	}

	TUniquePtr<FTestWorld> World;
	APlayerController* Player = nullptr;
	AEditorTestScene* Scene = nullptr;
	UEditorTestTimelinePanel* Panel = nullptr;
};
