// The save development map as content: its game mode carries the game's save names, the thumbnail
// size and a short autosave interval, and its saveable actors change what they save every frame.

#include "Core/Framework/MyGameMode.h"
#include "Dev/DevSaveableActor.h"
#include "Dev/DevSaveableComponent.h"
#include "Engine/TextureRenderTarget2D.h"
#include "EngineUtils.h"
#include "Save/SaveManagerComponent.h"
#include "TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(SaveDevMap, GameModeSaveSettingsAndChangingSaveableActors)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevSave");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();

	// The game's names and thumbnail size come from the game's own game mode blueprint.
	const AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetAuthGameMode());
	ASSERT_TRUE(GameMode && GameMode->SaveManager);
	const USaveManagerComponent* Manager = GameMode->SaveManager;
	EXPECT_FLOAT_EQ(Manager->AutosaveInterval, 0.5f);
	UClass* GameBlueprint = LoadClass<AMyGameMode>(nullptr, TEXT("/Game/Core/BP_MyGameMode.BP_MyGameMode_C"));
	ASSERT_NE(GameBlueprint, nullptr);
	EXPECT_TRUE(GameMode->GetClass()->IsChildOf(GameBlueprint));
	const AMyGameMode* GameDefaults = GameBlueprint->GetDefaultObject<AMyGameMode>();
	for (const USaveManagerComponent* Settings : {Manager, static_cast<const USaveManagerComponent*>(GameDefaults->SaveManager.Get())})
	{
		EXPECT_EQ(Settings->AutosaveName.ToString(), TEXT("Autosave"));
		EXPECT_EQ(Settings->QuicksaveName.ToString(), TEXT("Quicksave"));
		EXPECT_EQ(Settings->NewGamePlusInitialSaveName.ToString(), TEXT("NewGamePlusStart"));
		ASSERT_NE(Settings->ThumbnailRenderTarget, nullptr);
		EXPECT_EQ(Settings->ThumbnailRenderTarget->SizeX, 320);
		EXPECT_EQ(Settings->ThumbnailRenderTarget->SizeY, 180);
	}
	// The game's own maps do not autosave on a timer.
	EXPECT_FLOAT_EQ(GameDefaults->SaveManager->AutosaveInterval, 0.0f);

	TArray<ADevSaveableActor*> Saveables;
	for (TActorIterator<ADevSaveableActor> It(World); It; ++It)
	{
		Saveables.Add(*It);
	}
	ASSERT_EQ(Saveables.Num(), 4);
	TArray<int32> Before;
	for (const ADevSaveableActor* Actor : Saveables)
	{
		EXPECT_EQ(Actor->Payload.Num(), Actor->PayloadSize);
		EXPECT_GT(Actor->PayloadSize, 0);
		ASSERT_NE(Actor->FindComponentByClass<UDevSaveableComponent>(), nullptr);
		Before.Add(Actor->FindComponentByClass<UDevSaveableComponent>()->TicksCounted);
	}
	TestWorld.Step(3);
	for (int32 Index = 0; Index < Saveables.Num(); ++Index)
	{
		const ADevSaveableActor* Actor = Saveables[Index];
		EXPECT_GE(Actor->FramesSeen, 3);
		EXPECT_GT(Actor->SecondsPlayed, 0.0f);
		EXPECT_EQ(Actor->Payload[Actor->FramesSeen % Actor->Payload.Num()], Actor->FramesSeen);
		EXPECT_EQ(Actor->FindComponentByClass<UDevSaveableComponent>()->TicksCounted, Before[Index] + 3);
	}
	for (const ADevSaveableActor* Actor : Saveables)
	{
		EXPECT_EQ(Actor->FindComponentByClass<UDevSaveableComponent>()->Label, Actor->GetName() == TEXT("Saveable_D") ? TEXT("Last") : TEXT("Counter"));
	}
}
