#pragma once

// The dialogue-scene editor's test fixtures: a dialogue of three sequences and one of the player
// alone, a scene with three tagged cameras and an editor camera, the editor's game mode with a
// dialogue player, and widgets that build their designer trees in code by the bound names and
// answer their blueprint getters from those trees.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "DialogueGameMode.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/Editor/ActiveCameraSettingsWidgetBase.h"
#include "Dialogue/Editor/AssetSelectionWidget.h"
#include "Dialogue/Editor/DialogueEditorWidgetBase.h"
#include "Dialogue/Editor/LookAtConfigPanelWidgetBase.h"
#include "Dialogue/Editor/NpcPreviewReferencePanel.h"
#include "Dialogue/Editor/PreviewSettingsWidgetBase.h"
#include "Dialogue/Editor/SingleTimelineWidgetBase.h"
#include "Dialogue/Editor/SpeakerIDFieldBase.h"
#include "Dialogue/Editor/TimelineBlockWidgetBase.h"
#include "Dialogue/Editor/TimelineWidgetBase.h"
#include "Dialogue/InteractiveDialogueData.h"

#include "DialogueEditorTestTypes.generated.h"

class UDataTable;

namespace EditorFixtures
{
	// What content's blueprints were asked: "<event> <detail>" lines, in order.
	TArray<FString>& Log();
	// The answers of the editor's getters that are not widgets.
	FName& CurrentSequence();
	int32& SelectedCameraBlock();
	// The widget class the test game mode names (none at first).
	UClass*& EditorWidgetClass();
	// Occupied intervals a track reports, by track.
	TMap<const UObject*, TArray<FVector2D>>& TrackIntervals();
	// The value each asset picker was given.
	TMap<const UObject*, FName>& PickerValues();
	// Ids 1 Player, 12 Tomas, 57 Mara.
	UDataTable* MakeCharacterTable(UObject* Outer);
	// Gives the native test widgets their getter answers (once per process).
	void RegisterHandlers();
}

// "Intro": Mara (57, VE_NPC) and an unnamed 58 (VE_NPC2) with the player, two camera shots of
// Mara, an animation track of two moves and a look-at; "Middle": Tomas (12) as VE_NPC2; "Outro":
// the player alone.
UCLASS()
class AEditorTestDialogue : public AInteractiveDialogueData
{
	GENERATED_BODY()

public:
	AEditorTestDialogue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AEditorTestPlayerOnlyDialogue : public AInteractiveDialogueData
{
	GENERATED_BODY()

public:
	AEditorTestPlayerOnlyDialogue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Cameras CamA (player, id 1), CamB and CamC (npc1, ids 2 and 3) and the flown "EditorCamera".
UCLASS()
class AEditorTestScene : public ADialogueScene
{
	GENERATED_BODY()

public:
	AEditorTestScene(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A scene whose cameras are there but carry no speaker tag, and no editor camera.
UCLASS()
class AEditorTestBareScene : public ADialogueScene
{
	GENERATED_BODY()
};

UCLASS()
class AEditorTestGameMode : public ADialogueGameMode
{
	GENERATED_BODY()

public:
	AEditorTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	TSubclassOf<UUserWidget> GetDialogueEditorWidgetTemplate_Implementation() override;
};

UCLASS()
class UEditorTestSpeakerField : public USpeakerIDFieldBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

UCLASS()
class UEditorTestLookAtPanel : public ULookAtConfigPanelWidgetBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

UCLASS()
class UEditorTestAssetPicker : public UAssetSelectionWidget
{
	GENERATED_BODY()
};

UCLASS()
class UEditorTestNpcPanel : public UNpcPreviewReferencePanel
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

UCLASS()
class UEditorTestPlayerAnim : public UAnimInstance
{
	GENERATED_BODY()
};

UCLASS()
class UEditorTestNpcAnim : public UAnimInstance
{
	GENERATED_BODY()
};

UCLASS()
class UEditorTestPreviewSettings : public UPreviewSettingsWidgetBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

UCLASS()
class UEditorTestCameraRow : public UActiveCameraSettingsWidgetBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

UCLASS()
class UEditorTestBlock : public UTimelineBlockWidgetBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

// Its tree: the blocked overlay "BlockImage" and the box "Blocks" that holds its blocks.
UCLASS()
class UEditorTestTrack : public USingleTimelineWidgetBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

// Tracks: Text 0, Animation 0, Sound 1, Camera 0, LookAt 0, each named by its kind.
UCLASS()
class UEditorTestTimelinePanel : public UTimelineWidgetBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

UCLASS()
class UEditorTestEditorWidget : public UDialogueEditorWidgetBase
{
	GENERATED_BODY()

protected:
	void NativeOnInitialized() override;
};

// Counts the editor-created notifications and whether the widget was on screen by then.
UCLASS()
class UEditorTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnCreated(UUserWidget* Widget);

	UFUNCTION()
	void OnFieldChanged() { ++Count; }

	int32 Count = 0;
	bool bWasInViewport = false;
	FName WidgetName;
};
