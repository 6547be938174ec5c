/*
 * Stages one conversation in a spawned scene, follows it with a radio line and logs every visible
 * change. Begin builds the interaction component and the scene and binds to both the scene and the
 * dialogue player; after that their broadcasts drive the run. Scene ready starts the sequence, its
 * completion ends the dialogue on the interaction, and the finished scene starts the radio line.
 * Stage guards each of these steps, so a broadcast out of turn is only logged. LogChanges runs
 * apart from this on every tick and only observes.
 */
#include "Dev/DevDialogueSceneDirector.h"

#include "Camera/PlayerCameraManager.h"
#include "CineCamera/CineCameraComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/HUDWidget.h"
#include "HUD/RadioMessage.h"
#include "Kismet/GameplayStatics.h"

DEFINE_LOG_CATEGORY(LogDevDialogueScene);

ADevDialogueSceneDirector::ADevDialogueSceneDirector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

double ADevDialogueSceneDirector::Now() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.0;
}

void ADevDialogueSceneDirector::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (Stage == EStage::Start)
	{
		Begin();
	}
	// Runs in every stage, also after the run is done or could not start.
	LogChanges();
}

void ADevDialogueSceneDirector::Begin()
{
	// Done is the default outcome: each early return below leaves the run ended instead of trying
	// again next tick. Only a spawned scene raises it to Staging.
	Stage = EStage::Done;
	UDialoguePlayerComponent* Player = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this);
	AInteractiveDialogueData* Found = UGlobalFunctionLibrary::GetDialogue(Dialogue, this);
	if (!Player || !Found || !MainSpeaker || !SceneClass)
	{
		UE_LOG(LogDevDialogueScene, Warning, TEXT("Missing dialogue player, dialogue, speaker or scene class"));
		return;
	}
	Data = Found;
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		Player->SetHudWidget(HUD);
	}
	Player->OnPlaybackCompleted.AddUniqueDynamic(this, &ADevDialogueSceneDirector::OnPlaybackCompleted);

	// The main NPC's conversation, with the second NPC as an additional speaker.
	Interaction = NewObject<UDialogueInteractiveComponent>(MainSpeaker, TEXT("DevDialogueInteraction"));
	Interaction->RegisterComponent();
	// TSubclassOf checks the class when it is read, so a Dialogue that is not topic data arrives
	// here as null.
	Interaction->SetInteractionTopicDialogue(TSubclassOf<AInteractiveDialogueTopicData>(Dialogue.Get()));
	if (SecondSpeaker)
	{
		FDialogueAdditionalSpeaker Second;
		Second.ActorReference = SecondSpeaker;
		// This id ties the speaker to the lines of the sequence that name it, so it must match the
		// data.
		Second.AdditionalActorId = SecondSpeakerId;
		Second.SpeakerType = EDialogueSpeaker::VE_NPC2;
		Second.SpeakerName = FText::FromString(SecondSpeaker->GetName());
		Interaction->AdditionalDialogueSpeakers.Add(Second);
	}

	FActorSpawnParameters Params;
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	ADialogueScene* Spawned = GetWorld()->SpawnActor<ADialogueScene>(SceneClass, SceneTransform, Params);
	if (!Spawned)
	{
		UE_LOG(LogDevDialogueScene, Warning, TEXT("The scene could not be spawned"));
		return;
	}
	// Held weakly: once the scene is destroyed, LogChanges skips the shot.
	Scene = Spawned;
	// All scene handlers are bound before the interaction is handed over and started, so nothing
	// announced during those calls is missed.
	Spawned->OnSceneReady.AddUObject(this, &ADevDialogueSceneDirector::OnSceneReady);
	Spawned->OnSceneStarted.AddWeakLambda(this, [this]() { UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: scene started"), Now()); });
	Spawned->OnSceneEnding.AddWeakLambda(this, [this]() { UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: scene ending"), Now()); });
	Spawned->OnSceneFinished.AddWeakLambda(this, [this]() {
		UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: scene finished"), Now());
		// Only a scene that ends after its sequence completed leads to the radio line; one that
		// finishes earlier is just logged.
		if (Stage == EStage::Ending)
		{
			Stage = EStage::Radio;
			UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: playing %s over the radio"), Now(), *RadioSequence.ToString());
			UGlobalFunctionLibrary::PlayRadioDialogueSequence(RadioDialogue, 0, RadioSequence, FText::FromString(TEXT("Command")), this, {}, true);
		}
	});
	Spawned->InitFromInteraction(Interaction);
	UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: staging %s for %s with %d cameras"), Now(), *Sequence.ToString(), *MainSpeaker->GetName(),
		Spawned->GetAllSceneCameras().Num());
	// Must come before the broadcast: OnSceneReady ignores a scene that is ready in any other
	// stage, and the broadcast may lead to it directly.
	Stage = EStage::Staging;
	Interaction->OnDialogueStarted.Broadcast();
}

void ADevDialogueSceneDirector::OnSceneReady(ADialogueScene* /*Ready*/)
{
	UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: scene ready"), Now());
	if (Stage != EStage::Staging || !Interaction)
	{
		return;
	}
	UDialoguePlayerComponent* Player = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this);
	const AInteractiveDialogueData* Found = Data.Get();
	if (!Player || !Found || !Found->ContainsSequence(Sequence))
	{
		return;
	}
	// Set before playing, so a completion during the call counts as the end of this sequence.
	Stage = EStage::Speaking;
	Player->PlayDialogueSequence(Found->GetSequenceByName(Sequence), FText::FromString(MainSpeaker->GetName()), Interaction->AdditionalDialogueSpeakers,
		MainSpeaker, 0.f, 1.f, FLinearColor::White, nullptr, ESoundEffectSourcePresetChainType::SEC_None, 1);
}

void ADevDialogueSceneDirector::OnPlaybackCompleted(AActor* /*CompletedSpeaker*/)
{
	UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: playback completed"), Now());
	if (Stage == EStage::Speaking && Interaction)
	{
		// Set before the broadcast, because the scene may finish inside it and its handler starts
		// the radio line only from Ending.
		Stage = EStage::Ending;
		Interaction->OnDialogueEndedEvent.Broadcast();
		// If the scene finished inside the broadcast, Stage is already Radio. Falling through to
		// the check below would then end the run before the radio line had played.
		return;
	}
	if (Stage == EStage::Radio)
	{
		Stage = EStage::Done;
	}
}

// Each value is turned into text and compared with the text logged last, so a steady state gives
// one line instead of one per frame.
void ADevDialogueSceneDirector::LogChanges()
{
	APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	const APlayerCameraManager* Camera = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	if (Camera)
	{
		// Every amount strictly between 0 and 1 reads as "fading", so a fade from 0 to 1 logs
		// "fading" once and then "black", not each step.
		const FString Fade = Camera->FadeAmount >= 1.f ? TEXT("black") : Camera->FadeAmount <= 0.f ? TEXT("clear") : TEXT("fading");
		if (Fade != LastFade)
		{
			UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: fade %s"), Now(), *Fade);
			LastFade = Fade;
		}
	}
	if (const ADialogueScene* Staged = Scene.Get())
	{
		const FSingleCineCamera& Active = Staged->ActiveCamera;
		// Speaker, camera id and camera name are all part of the text, so a change in any of them
		// counts as a new shot. No camera gives an empty text, which equals the initial LastShot
		// and is not logged at the start.
		const FString Shot = Active.Camera
			? FString::Printf(TEXT("speaker %d camera %d (%s)"), static_cast<int32>(Active.DialogueSpeaker.GetValue()), Active.CameraID, *Active.Camera->GetName())
			: FString();
		if (Shot != LastShot)
		{
			UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: shot %s"), Now(), Shot.IsEmpty() ? TEXT("none") : *Shot);
			LastShot = Shot;
		}
	}
	const AActor* ViewTarget = Controller ? Controller->GetViewTarget() : nullptr;
	// "none" differs from the initially empty LastViewTarget, so the first tick always logs a view
	// target.
	const FString View = ViewTarget ? ViewTarget->GetName() : FString(TEXT("none"));
	if (View != LastViewTarget)
	{
		UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: view target %s"), Now(), *View);
		LastViewTarget = View;
	}
	if (const UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		const FDialogueText& Shown = HUD->DialogueTextArbiter.GetShownText();
		const UDialoguePlayerComponent* Source = HUD->DialogueTextArbiter.GetChosenSource();
		// The owner of the chosen source is part of the text, so the same words coming from
		// another owner are logged again.
		const FString Subtitle = Shown.Text.IsEmpty() ? FString()
			: FString::Printf(TEXT("%s: %s (from %s)"), *Shown.Speaker.ToString(), *Shown.Text.ToString(),
				Source && Source->GetOwner() ? *Source->GetOwner()->GetName() : TEXT("nobody"));
		if (Subtitle != LastSubtitle)
		{
			UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: HUD subtitle %s"), Now(), Subtitle.IsEmpty() ? TEXT("cleared") : *Subtitle);
			LastSubtitle = Subtitle;
		}
		if (const URadioMessage* Radio = HUD->GetRadioMessage())
		{
			// Only showing and hiding are compared; a new name on a message that stays shown is
			// not logged.
			if (Radio->IsShown() != bLastRadioShown)
			{
				bLastRadioShown = Radio->IsShown();
				UE_LOG(LogDevDialogueScene, Display, TEXT("%.2f s: radio message %s %s"), Now(), bLastRadioShown ? TEXT("shown") : TEXT("hidden"),
					bLastRadioShown ? *Radio->GetShownName().ToString() : TEXT(""));
			}
		}
	}
}

void ADevDialogueSceneDirector::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UDialoguePlayerComponent* Player = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this))
	{
		// The scene's bindings hold this actor weakly and simply lapse with it; the player's is
		// removed here.
		Player->OnPlaybackCompleted.RemoveDynamic(this, &ADevDialogueSceneDirector::OnPlaybackCompleted);
	}
	Super::EndPlay(EndPlayReason);
}
