/*
 * Opens a dialogue in the editor widget, previews its first sequence and logs the result. Handlers
 * registered at initialization answer the editor's getters from the widget tree, so they must be
 * in place before OpenDialogue uses those getters. OpenDialogue then loads the data, spawns the
 * scene, fills the timeline panel, places two speakers and starts playback. PreviewElapsed links
 * this to NativeTick: it is negative until playback starts, and afterwards it is the clock for
 * logging camera shots and head rotations.
 */
#include "Dev/DevDialogueEditorWidget.h"

#include "Blueprint/WidgetTree.h"
#include "CineCamera/CineCameraComponent.h"
#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Components/SkeletalMeshComponent.h"
#include "Dev/DevDialogueEditorGameMode.h"
#include "Dev/DevDialogueTimelinePanel.h"
#include "Dialogue/DialogueCameraRequest.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/UObjectGlobals.h"

namespace DevDialogueEditorWidgetPrivate
{
	// Finds a parameter or return value by name inside the raw parameter block of a function call.
	// Neither lookup is checked for null, so the function and the property must exist on the
	// context's class, and T must be the property's exact C++ type, since the memory is simply
	// reinterpreted.
	template<typename T>
	T& Param(UObject* Context, const TCHAR* Function, const TCHAR* Name, void* Parms)
	{
		return *Context->FindFunction(Function)->FindPropertyByName(Name)->ContainerPtrToValuePtr<T>(Parms);
	}

	// Each entry serves twice: as the name of a widget in the tree and, with "Get" in front, as
	// the function that returns it. TimelinesPanelWidget is thus answered by
	// GetTimelinesPanelWidget, and renaming either side alone breaks the pair.
	const TCHAR* const TreeGetters[] = {TEXT("ActiveCamerasScrollBox"), TEXT("CurrentCamerasComboBox"), TEXT("DialogueSequencesComboBox"),
		TEXT("DialogueStyleComboBox"), TEXT("PlayerSnapStyleComboBox"), TEXT("FadeInTransitionTextBox"), TEXT("FadeInBlackScreenTextBox"),
		TEXT("FadeInBlackToNormalTextBox"), TEXT("FadeOutTransitionTextBox"), TEXT("FadeOutBlackScreenTextBox"), TEXT("FadeOutBlackToNormalTextBox"),
		TEXT("ShouldUseDefaultFadeOptions"), TEXT("FadeInStartCheckBox"), TEXT("FadeInEndCheckBox"), TEXT("FadeOutStartCheckBox"), TEXT("FadeOutEndCheckBox"),
		TEXT("HideHUDAtEndDialogueCheckBox"), TEXT("TimelinesPanelWidget")};

	// Installs the handlers once per class. They capture no widget and work on the context passed
	// with each call, so one registration serves every instance.
	void RegisterHandlers(UClass* Class)
	{
		static TSet<UClass*> Done;
		// Keeps the composed function names alive for the handlers, which capture only a character
		// pointer. The array may grow and move its strings, but each string's characters stay
		// where they are on the heap.
		static TArray<FString> Functions;
		if (Done.Contains(Class))
		{
			return;
		}
		Done.Add(Class);
		for (const TCHAR* Name : TreeGetters)
		{
			const TCHAR* Function = *Functions.Add_GetRef(FString(TEXT("Get")) + Name);
			Class->SetFunctionHandler(Function, [Function, Name](UObject* Context, void* Parms) {
				UWidgetTree* Tree = CastChecked<UUserWidget>(Context)->WidgetTree;
				// A missing tree or an unknown name gives a null widget, which is why callers
				// check the getters' results. The tree is searched on every call, so nothing stale
				// is returned.
				Param<UWidget*>(Context, Function, TEXT("ReturnValue"), Parms) = Tree ? Tree->FindWidget(FName(Name)) : nullptr;
			});
		}
		Class->SetFunctionHandler(TEXT("GetCurrentSequenceID"), [](UObject* Context, void* Parms) {
			Param<FName>(Context, TEXT("GetCurrentSequenceID"), TEXT("ReturnValue"), Parms) = CastChecked<UDevDialogueEditorWidget>(Context)->ShownSequence;
		});
		Class->SetFunctionHandler(TEXT("GetSelectedBlockID"), [](UObject* Context, void* Parms) {
			// No block is ever selected in this editor, so the answer is a fixed 0.
			Param<int32>(Context, TEXT("GetSelectedBlockID"), TEXT("ReturnValue"), Parms) = 0;
		});
		Class->SetFunctionHandler(TEXT("SetTimeline"), [](UObject* Context, void* Parms) {
			FDialogueTimeline& Timeline = Param<FDialogueTimeline>(Context, TEXT("SetTimeline"), TEXT("Timeline"), Parms);
			// Tracks are built only if the tree's panel is a UDevDialogueTimelinePanel; with
			// another panel or none the call does nothing.
			if (UDevDialogueTimelinePanel* Panel = Cast<UDevDialogueTimelinePanel>(CastChecked<UDevDialogueEditorWidget>(Context)->GetTimelinesPanelWidget()))
			{
				Panel->BuildTracks(Timeline);
			}
		});
	}

	FString Options(const UComboBoxString* Box)
	{
		TArray<FString> Entries;
		// The null test sits in the loop condition, so a missing box gives an empty list.
		for (int32 Index = 0; Box && Index < Box->GetOptionCount(); ++Index)
		{
			Entries.Add(Box->GetOptionAtIndex(Index));
		}
		return FString::Join(Entries, TEXT(", "));
	}
}

void UDevDialogueEditorWidget::NativeOnInitialized()
{
	// Both the native class and the widget's actual class, which may be a blueprint child, get the
	// handlers; if they are the same, the second call returns at once. This precedes Super so the
	// getters already answer during the base initialization.
	DevDialogueEditorWidgetPrivate::RegisterHandlers(UDevDialogueEditorWidget::StaticClass());
	DevDialogueEditorWidgetPrivate::RegisterHandlers(GetClass());
	Super::NativeOnInitialized();
}

void UDevDialogueEditorWidget::NativeConstruct()
{
	Super::NativeConstruct();
	OpenDialogue();
}

void UDevDialogueEditorWidget::OpenDialogue()
{
	using namespace DevDialogueEditorWidgetPrivate;
	UWorld* World = GetWorld();
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	// The option comes from the map URL, as in ?Dialogue=<class path>. Without a game mode or the
	// option the path is empty and no class is loaded.
	const FString DialoguePath = GameMode ? UGameplayStatics::ParseOption(GameMode->OptionsString, TEXT("Dialogue")) : FString();
	UClass* DialogueClass = DialoguePath.IsEmpty() ? nullptr : StaticLoadClass(AInteractiveDialogueData::StaticClass(), nullptr, *DialoguePath);
	SetCurrentDialogueInstance(DialogueClass);
	if (!CurrentDialogueInstance)
	{
		UE_LOG(LogDevDialogueEditor, Display, TEXT("No dialogue to open (URL option Dialogue=%s)"), *DialoguePath);
		return;
	}
	// A content class's defaults get their sequences after construction; its name list follows them.
	CurrentDialogueInstance->RebuildSequencesArray();
	InitEditorValues();
	ShownSequence = CurrentDialogueInstance->GetFirstSequence();
	UE_LOG(LogDevDialogueEditor, Display, TEXT("Opened %s: sequences %s; showing %s"), *DialogueClass->GetName(), *Options(GetDialogueSequencesComboBox()), *ShownSequence.ToString());
	TArray<FString> Slots;
	for (const TPair<EDialogueSpeaker::Type, int32>& Entry : GetSpeakerIdsBySlot())
	{
		Slots.Add(FString::Printf(TEXT("%s %d"), *StaticEnum<EDialogueSpeaker::Type>()->GetNameStringByValue(Entry.Key), Entry.Value));
	}
	UE_LOG(LogDevDialogueEditor, Display, TEXT("Speakers by slot: %s; camera style %s, fade in %s / %s / %s"), *FString::Join(Slots, TEXT(", ")),
		GetDialogueStyleComboBox() ? *GetDialogueStyleComboBox()->GetSelectedOption() : TEXT("-"),
		GetFadeInTransitionTextBox() ? *GetFadeInTransitionTextBox()->GetText().ToString() : TEXT("-"),
		GetFadeInBlackScreenTextBox() ? *GetFadeInBlackScreenTextBox()->GetText().ToString() : TEXT("-"),
		GetFadeInBlackToNormalTextBox() ? *GetFadeInBlackToNormalTextBox()->GetText().ToString() : TEXT("-"));

	// The scene the sequence is staged in, viewed through its editor camera.
	if (SceneClass && World)
	{
		// Spawning is deferred so that bIsDialogueEditor is set before the scene's construction
		// finishes and its BeginPlay can run.
		ADialogueScene* Scene = World->SpawnActorDeferred<ADialogueScene>(SceneClass, FTransform::Identity);
		Scene->bIsDialogueEditor = true;
		Scene->FinishSpawning(FTransform::Identity);
		CurrentDialogueScene = Scene;
		if (APlayerController* Controller = GetOwningPlayer())
		{
			Controller->SetViewTarget(Scene);
		}
	}
	UTimelineWidgetBase* Panel = GetTimelinesPanelWidget();
	// Without a panel there is no preview: PreviewElapsed stays negative and NativeTick logs
	// nothing.
	if (!Panel)
	{
		return;
	}
	// The panel gets the scene and the dialogue before the timeline. SetTimeline then passes that
	// timeline to the handler above, which builds the tracks.
	Panel->CurrentDialogueScene = CurrentDialogueScene;
	Panel->InitTimeline(CurrentDialogueInstance);
	Panel->CurrentTimeline = CurrentDialogueInstance->GetSequenceByName(ShownSequence);
	SetTimeline(Panel->CurrentTimeline);

	StageSpeakers();
	if (UDialoguePlayerComponent* Player = GameMode->FindComponentByClass<UDialoguePlayerComponent>())
	{
		// The preview's shots go to the staged scene.
		Player->SetCurrentScene(CurrentDialogueScene);
	}
	UE_LOG(LogDevDialogueEditor, Display, TEXT("Preview of %s from 0.00 s"), *ShownSequence.ToString());
	Panel->PlayTimelineBack(0.f);
	// Zero opens the gate in NativeTick, which then logs shots and heads.
	PreviewElapsed = 0.f;
}

void UDevDialogueEditorWidget::StageSpeakers()
{
	// Two of the scene's speakers face each other a little off line, so each head has to turn.
	UWorld* World = GetWorld();
	UClass* SpeakerClass = CurrentDialogueScene ? CurrentDialogueScene->SpeakersCharacterClass.Get() : nullptr;
	if (!World || !SpeakerClass)
	{
		return;
	}
	// The marks are 500 units apart in X and 150 in Y, and each speaker faces straight along X.
	// The angle to the other is atan(150 / 500), so each has to turn about 17 degrees.
	const FTransform Marks[] = {FTransform(FRotator(0.0, 180.0, 0.0), FVector(300.0, 0.0, 100.0)), FTransform(FRotator(0.0, 0.0, 0.0), FVector(-200.0, 150.0, 100.0))};
	for (const FTransform& Mark : Marks)
	{
		FActorSpawnParameters Params;
		// Spawns at the mark even if something blocks it, so those angles hold.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		if (ACharacter* Speaker = Cast<ACharacter>(World->SpawnActor(SpeakerClass, &Mark, Params)))
		{
			Speakers.Add(Speaker);
		}
	}
	// Looking at each other takes both speakers; if only one spawned, it stays and its head is
	// still logged.
	if (Speakers.Num() == 2)
	{
		for (int32 Index = 0; Index < 2; ++Index)
		{
			if (UDialogueLookAtComponent* LookAt = Speakers[Index]->FindComponentByClass<UDialogueLookAtComponent>())
			{
				// 1 - Index picks the other of the two: 0 looks at 1, and 1 at 0.
				LookAt->LookAtTarget(Speakers[1 - Index]);
			}
		}
		UE_LOG(LogDevDialogueEditor, Display, TEXT("%s and %s look at each other"), *Speakers[0]->GetName(), *Speakers[1]->GetName());
	}
}

void UDevDialogueEditorWidget::LogHeads(float Elapsed)
{
	for (ACharacter* Speaker : Speakers)
	{
		USkeletalMeshComponent* Mesh = Speaker ? Speaker->GetMesh() : nullptr;
		if (Mesh && Mesh->GetBoneIndex(TEXT("head")) != INDEX_NONE)
		{
			// Component space leaves out where the actor stands and faces, so the angles show the
			// head's own turn and the animation's pose.
			const FRotator Head = Mesh->GetBoneQuaternion(TEXT("head"), EBoneSpaces::ComponentSpace).Rotator();
			UE_LOG(LogDevDialogueEditor, Display, TEXT("%.2f s: %s head (pitch %.1f, yaw %.1f, roll %.1f)"), Elapsed, *Speaker->GetName(), Head.Pitch, Head.Yaw, Head.Roll);
		}
	}
}

void UDevDialogueEditorWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	if (PreviewElapsed < 0.f)
	{
		return;
	}
	// Each shot the preview asks the scene for.
	if (CurrentDialogueScene)
	{
		const TArray<FDialogueCameraRequest>& Requests = CurrentDialogueScene->GetCameraRequests();
		// LoggedShots is the index of the next request to log, so several requests made since the
		// last tick are all reported: with 1 logged and 3 in the list, shots 1 and 2 follow.
		for (; LoggedShots < Requests.Num(); ++LoggedShots)
		{
			const FDialogueCameraRequest& Shot = Requests[LoggedShots];
			UE_LOG(LogDevDialogueEditor, Display, TEXT("%.2f s: shot %d of %s (speaker id %d), %s, cameras %d"), PreviewElapsed, LoggedShots,
				*StaticEnum<EDialogueSpeaker::Type>()->GetNameStringByValue(Shot.Speaker), Shot.SpeakerID, Shot.bAutomatic ? TEXT("automatic") : TEXT("by hand"),
				Shot.CameraIDToUse.Num());
		}
	}
	// HeadLogTimes must ascend, as the loop stops at the first time not yet reached. A long frame
	// can pass several: going from 0.2 s to 0.6 s logs the heads for both 0.25 and 0.5, each
	// stamped 0.60.
	while (HeadLogTimes.IsValidIndex(NextHeadLog) && PreviewElapsed >= HeadLogTimes[NextHeadLog])
	{
		LogHeads(PreviewElapsed);
		++NextHeadLog;
	}
	// Advanced last, so the first tick of the preview logs at 0.00 s and meets the 0 entry of
	// HeadLogTimes.
	PreviewElapsed += InDeltaTime;
}
