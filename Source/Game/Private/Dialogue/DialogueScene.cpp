#include "Dialogue/DialogueScene.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimSequence.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "CineCamera/CineCameraComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/CharacterInDialogueAnimInstance.h"
#include "Dialogue/DialogueCameraComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueSceneSave.h"
#include "Dialogue/DialogueSpeakerNames.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerController.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Math/RandomStream.h"
#include "TimerManager.h"

namespace DialogueScenePrivate
{
// A loose filter: the words may stand anywhere in the tag and in any case. GetSpeakerFromTag does
// the exact match afterwards, so a tag can pass here and still come out there as VE_Previous.
bool HasSpeakerTag(const FName& Tag)
{
	const FString Text = Tag.ToString();
	return Text.Contains(TEXT("npc"), ESearchCase::IgnoreCase) || Text.Contains(TEXT("player"), ESearchCase::IgnoreCase);
}

// The first tag naming a speaker; None when the component has none.
FName FirstSpeakerTag(const UActorComponent* Component)
{
	// Tags are read in array order, so unrelated tags may come before the speaker's: with "Key"
	// and then "NPC2", the first is passed over and "NPC2" is returned.
	for (const FName& Tag : Component->ComponentTags)
	{
		if (HasSpeakerTag(Tag))
		{
			return Tag;
		}
	}
	return NAME_None;
}

// One of n candidates, drawn from the platform's 15-bit generator.
int32 RandomIndex(int32 Count)
{
	// The mask keeps the draw within 0 to 32767 whatever range the platform's generator has.
	const int32 Draw = FMath::Rand() & 0x7FFF;
	// Count must be at least 1, as zero would give -1; callers test for an empty array first. For
	// Count 3, a draw of 16384 gives about 1.5 and so index 1, while the top draw of 32767 gives
	// exactly 3.0, which the Min brings back to 2.
	return FMath::Min(static_cast<int32>(static_cast<float>(Draw) / 32767.f * Count), Count - 1);
}

// The face is found by the component tag "head", not by name or type. Actor must not be null; the
// result is null when no mesh has the tag.
USkeletalMeshComponent* FaceMeshOf(const AActor* Actor)
{
	TArray<USkeletalMeshComponent*> Meshes;
	Actor->GetComponents<USkeletalMeshComponent>(Meshes);
	for (USkeletalMeshComponent* Mesh : Meshes)
	{
		if (Mesh->ComponentHasTag(TEXT("head")))
		{
			return Mesh;
		}
	}
	return nullptr;
}

// Does nothing when either pointer is null, so callers can hand over the result of a failed mesh
// lookup or an unset animation without testing it.
void PlaySlot(UAnimInstance* Anim, UAnimSequence* Sequence, const FAnimConfig& Config)
{
	if (Anim && Sequence)
	{
		Anim->PlaySlotAnimationAsDynamicMontage(Sequence, Config.AnimSlotName, Config.BlendInTime, Config.BlendOutTime, Config.PlayRate,
			Config.LoopCount, Config.BlendOutTriggerTime, Config.TimeToStartMontageAt);
	}
}

// Sets the slot name and gives both blends the same time; the remaining fields keep the defaults
// of FAnimConfig.
FAnimConfig SlotConfig(const TCHAR* Slot, float Blend)
{
	FAnimConfig Config;
	Config.AnimSlotName = Slot;
	Config.BlendInTime = Blend;
	Config.BlendOutTime = Blend;
	return Config;
}
} // namespace DialogueScenePrivate

ADialogueScene::ADialogueScene(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	using namespace DialogueScenePrivate;
	PrimaryActorTick.bCanEverTick = false;
	MainNPCMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("MainNPCMeshReference"));
	RootComponent = MainNPCMesh;
	PlayerMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("PlayerMesh"));
	// PlayerSnapLocation hangs from PlayerMesh, which hangs from the root, so moving PlayerMesh
	// onto the player later carries the snap point along with it.
	PlayerMesh->SetupAttachment(MainNPCMesh);
	PlayerSnapLocation = CreateDefaultSubobject<USceneComponent>(TEXT("PlayerSnapLocation"));
	PlayerSnapLocation->SetupAttachment(PlayerMesh);
	MainNPCMesh->SetHiddenInGame(true);
	PlayerMesh->SetHiddenInGame(true);

	FaceAnim = SlotConfig(TEXT("FaceAnimSlot"), 0.25f);
	FaceAnimAdd = SlotConfig(TEXT("AdditiveHeadSlot"), 0.25f);
	IdleAnim = SlotConfig(TEXT("BaseLayer"), 0.25f);
	FullBodyAnim = SlotConfig(TEXT("Full Body"), 0.f);
}

void ADialogueScene::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	if (PlayerIdleAnimation && PlayerMesh)
	{
		// Single-node mode plays one asset without an animation blueprint. The saved values below
		// make it loop from the start at normal speed.
		PlayerMesh->SetAnimationMode(EAnimationMode::AnimationSingleNode);
		PlayerMesh->AnimationData.AnimToPlay = PlayerIdleAnimation;
		PlayerMesh->AnimationData.bSavedLooping = true;
		PlayerMesh->AnimationData.bSavedPlaying = true;
		PlayerMesh->AnimationData.SavedPosition = 0.f;
		PlayerMesh->AnimationData.SavedPlayRate = 1.f;
	}
}

// Turns a component tag into a speaker slot. No tag gives VE_NotDefined, while a tag that matches
// none of the known names gives VE_Previous, and callers treat the two differently. The numbered
// names map by offset: Npc(1) is VE_NPC itself and Npc(3) is VE_NPC + 2.
EDialogueSpeaker::Type ADialogueScene::GetSpeakerFromTag(FName Tag)
{
	if (Tag.IsNone())
	{
		return EDialogueSpeaker::VE_NotDefined;
	}
	// FName compares without regard to case.
	if (Tag == DialogueSpeakerNames::Player())
	{
		return EDialogueSpeaker::VE_Player;
	}
	for (int32 Index = 1; Index <= 10; ++Index)
	{
		if (Tag == DialogueSpeakerNames::Npc(Index))
		{
			return static_cast<EDialogueSpeaker::Type>(EDialogueSpeaker::VE_NPC + Index - 1);
		}
	}
	return EDialogueSpeaker::VE_Previous;
}

void ADialogueScene::BeginPlay()
{
	using namespace DialogueScenePrivate;
	Super::BeginPlay();

	TArray<UCineCameraComponent*> Cameras;
	GetComponents<UCineCameraComponent>(Cameras);
	for (UCineCameraComponent* Camera : Cameras)
	{
		// The view takes its picture from an active camera component of the scene, so the cameras
		// start switched off and ActivateCamera turns on the chosen one.
		Camera->Deactivate();
		const EDialogueSpeaker::Type Speaker = GetSpeakerFromTag(FirstSpeakerTag(Camera));
		// This skips cameras whose tag looks like a speaker but names none. An untagged camera is
		// kept, under VE_NotDefined.
		if (Speaker == EDialogueSpeaker::VE_Previous)
		{
			continue;
		}
		FSingleCineCamera Entry;
		Entry.DialogueSpeaker = Speaker;
		const int32* SavedID = SavedCameraID.Find(Camera->GetName());
		// The ID is looked up by component name, so renaming a camera component loses its saved
		// ID. -1 stands for a camera without one.
		Entry.CameraID = SavedID ? *SavedID : -1;
		Entry.Camera = Camera;
		SceneCameras.FindOrAdd(Speaker).Add(Entry);
	}

	TArray<USkeletalMeshComponent*> Meshes;
	GetComponents<USkeletalMeshComponent>(Meshes);
	for (USkeletalMeshComponent* Mesh : Meshes)
	{
		const FName Tag = FirstSpeakerTag(Mesh);
		if (!Tag.IsNone())
		{
			// The map holds one mark per speaker; a second mesh with the same speaker tag replaces
			// the first.
			SpeakerMeshReferences.Add(GetSpeakerFromTag(Tag), Mesh);
			// The second argument hides attached children as well.
			Mesh->SetHiddenInGame(true, true);
		}
	}

	if (UDialoguePlayerComponent* Player = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this))
	{
		DialoguePlayer = Player;
		Player->OnShowDialogueText.AddUniqueDynamic(this, &ADialogueScene::OnShowDialogueText);
	}
	// In the dialogue editor PlayerPawn is left unset here, and the steps that move or hide the
	// pawn test for null.
	if (!bIsDialogueEditor)
	{
		PlayerPawn = UGameplayStatics::GetPlayerPawn(this, 0);
		PlayerMesh->SetHiddenInGame(true);
	}
}

void ADialogueScene::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	for (TPair<EDialogueSpeaker::Type, TWeakObjectPtr<ACharacter>>& Preview : PreviewCharacters)
	{
		if (ACharacter* Character = Preview.Value.Get())
		{
			Character->Destroy();
		}
	}
	PreviewCharacters.Reset();
	if (UWorld* World = GetWorld())
	{
		// Drops fade steps still waiting on a timer, so none runs on a scene that is leaving the
		// world.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	if (UDialoguePlayerComponent* Player = DialoguePlayer.Get())
	{
		Player->OnShowDialogueText.RemoveDynamic(this, &ADialogueScene::OnShowDialogueText);
	}
	Super::EndPlay(EndPlayReason);
}

void ADialogueScene::InitFromInteraction(UDialogueInteractiveComponent* InInteraction)
{
	using namespace DialogueScenePrivate;
	if (!InInteraction)
	{
		return;
	}
	// BeginPlay may already have found the player component; the lookup is repeated only when it
	// has not.
	UDialoguePlayerComponent* Player = DialoguePlayer.Get() ? DialoguePlayer.Get() : UGlobalFunctionLibrary::GetDialoguePlayerComponent(this);
	DialoguePlayer = Player;
	if (Player)
	{
		Player->SetCurrentScene(this);
	}
	Interaction = InInteraction;
	PlayerController = UGameplayStatics::GetPlayerController(this, 0);
	CameraManager = PlayerController.IsValid() ? PlayerController->PlayerCameraManager.Get() : nullptr;
	AInteractiveDialogueData* Data = InInteraction->GetCurrentInteractiveDataActor();
	DialogueData = Data;

	// The dialogue's own animation settings replace the scene's before anything is played, so the
	// same slot names and blend times serve both for starting and for stopping the animations.
	if (Data && Data->bOverrideSceneSettings)
	{
		FaceAnim = Data->FaceAnim;
		MinTextLenToPlayFaceAdditive = Data->MinTextLenToPlayFaceAdditive;
		FaceAnimAdd = Data->FaceAnimAdd;
		IdleAnim = Data->IdleAnim;
		FullBodyAnim = Data->FullBodyAnim;
		EndDialogueFaceBlendOutTime = Data->EndDialogueFaceBlendOutTime;
		EndDialogueBodyBlendOutTime = Data->EndDialogueBodyBlendOutTime;
	}

	// Registers one speaker. The actor is stored only if it is a character, but the face mesh and
	// the activation component are taken from any actor. Adding a slot twice keeps the later
	// entry.
	const auto AddSpeaker = [this](EDialogueSpeaker::Type Speaker, AActor* Actor) {
		FSpeakerActor Entry;
		Entry.Actor = Cast<ACharacter>(Actor);
		if (Actor)
		{
			Entry.FaceMesh = FaceMeshOf(Actor);
			UGameplayActivationComponent* Activation = Actor->FindComponentByClass<UGameplayActivationComponent>();
			Entry.Activation = Activation;
			if (Activation)
			{
				// AddUniqueDynamic keeps a single binding when the same actor is registered again.
				Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &ADialogueScene::OnOwnerDeactivated);
			}
		}
		SpeakerActors.Add(Speaker, Entry);
	};
	if (ACharacter* Owner = Cast<ACharacter>(InInteraction->GetOwner()))
	{
		AddSpeaker(EDialogueSpeaker::VE_NPC, Owner);
	}
	const TArray<FDialogueAdditionalSpeaker>& Additional = InInteraction->AdditionalDialogueSpeakers;
	for (const FDialogueAdditionalSpeaker& Speaker : Additional)
	{
		EDialogueSpeaker::Type Slot = Speaker.SpeakerType;
		if (Slot == EDialogueSpeaker::VE_Previous)
		{
			// An untyped speaker takes the first slot from NPC2 on that no other speaker names.
			Slot = EDialogueSpeaker::VE_MAX;
			// With n speakers, one of them untyped, at most n - 1 slots are named, so n candidates
			// are enough unless NPC10 cuts the search short. For example, with NPC2 and NPC4
			// named, index 0 is taken and index 1 gives NPC3.
			for (int32 Index = 0; Index < Additional.Num() && EDialogueSpeaker::VE_NPC2 + Index <= EDialogueSpeaker::VE_NPC10; ++Index)
			{
				const EDialogueSpeaker::Type Candidate = static_cast<EDialogueSpeaker::Type>(EDialogueSpeaker::VE_NPC2 + Index);
				const bool bNamed = Additional.ContainsByPredicate([Candidate](const FDialogueAdditionalSpeaker& Other) { return Other.SpeakerType == Candidate; });
				if (!bNamed)
				{
					Slot = Candidate;
					break;
				}
			}
			if (Slot == EDialogueSpeaker::VE_MAX)
			{
				// No slot is left up to NPC10, so this speaker does not take part in the scene.
				continue;
			}
		}
		AddSpeaker(Slot, Speaker.ActorReference.Get());
	}

	if (Data)
	{
		// The characters' appearance follows the dialogue the scene plays.
		for (const TPair<EDialogueSpeaker::Type, FSpeakerActor>& Entry : SpeakerActors)
		{
			if (AActor* Actor = Entry.Value.Actor.Get())
			{
				Data->AddDialogueParticipant(Actor);
			}
		}
		const FDialogueSceneSave* Saved = FindSavedSettings();
		// Saved settings hide the scene if there is a fade time or if the fade is switched off; a
		// saved time of zero with the fade on leaves it visible. Without saved settings only a
		// positive default time hides it. ContinueAfterFadeIn shows the scene again.
		const bool bHide = Saved ? (Saved->FadeInTransitionTime > 0.f || !Saved->bUseStartDialogueFadeIn) : Data->DefaultFadeInTransitionTime > 0.f;
		if (bHide)
		{
			SetActorHiddenInGame(true);
		}
	}
	MainNPCMesh->SetHiddenInGame(true, true);
	InInteraction->OnDialogueStarted.AddUniqueDynamic(this, &ADialogueScene::StartDialogue);
	InInteraction->OnDialogueEndedEvent.AddUniqueDynamic(this, &ADialogueScene::EndDialogue);
}

// Names the sequence now playing, which is the key to the per-sequence settings. It gives
// NAME_None when the data is not a topic or the current flow element provides no sequence.
FName ADialogueScene::GetCurrentSequenceName() const
{
	AInteractiveDialogueTopicData* Topic = Cast<AInteractiveDialogueTopicData>(DialogueData.Get());
	if (!Topic)
	{
		return NAME_None;
	}
	// The cached element is tried first; the slow search runs only when there is none.
	UInteractiveFlowBase* Element = Topic->GetCurrentFlowElementCached();
	if (!Element)
	{
		Element = Topic->GetCurrentFlowElementSlow();
	}
	const IInteractiveFlowSequencesProvider* Provider = Cast<IInteractiveFlowSequencesProvider>(Element);
	return Provider ? Provider->GetFlowSequence().SequenceName : NAME_None;
}

// Returns the current sequence's settings, or null when there are none or they ask for the default
// fades, so callers take null to mean the dialogue's defaults. The pointer leads into the data's
// map and should not be kept. The lookup is made afresh on each call, so the end of a dialogue can
// use another sequence's settings than its start.
const FDialogueSceneSave* ADialogueScene::FindSavedSettings() const
{
	const AInteractiveDialogueData* Data = DialogueData.Get();
	if (!Data)
	{
		return nullptr;
	}
	const FDialogueSceneSave* Saved = Data->SequenceSavedSceneSettings.Find(GetCurrentSequenceName());
	return Saved && !Saved->bUseDefaultFadeOptions ? Saved : nullptr;
}

void ADialogueScene::StartFade(float From, float To, float Duration) const
{
	if (APlayerCameraManager* Manager = CameraManager.Get())
	{
		// The last argument holds the final colour, so after a fade to 1 the screen stays black
		// until a fade back to 0 is started. The one before it leaves the sound alone.
		Manager->StartCameraFade(From, To, Duration, FLinearColor(0.f, 0.f, 0.f, 1.f), false, true);
	}
}

// Runs Step once after a delay. The weak lambda does not fire if the scene is gone by then.
// Seconds must be positive, since the timer manager sets no timer for zero or less; callers handle
// that case by going on directly. The handle is not kept, so a single step cannot be cancelled.
void ADialogueScene::RunAfter(float Seconds, TFunction<void()> Step)
{
	FTimerHandle Handle;
	GetWorld()->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateWeakLambda(this, MoveTemp(Step)), Seconds, false);
}

// Chooses the opening fades and starts them. With a transition of 0.5 s, a black screen of 0.3 s
// and 0.7 s back to normal, the scene is set up at 0.5 s, announced as ready at 0.8 s when the
// picture begins to clear, and fully visible at 1.5 s.
void ADialogueScene::StartDialogue()
{
	const AInteractiveDialogueData* Data = DialogueData.Get();
	if (const FDialogueSceneSave* Saved = FindSavedSettings())
	{
		FadeInTransitionTime = Saved->FadeInTransitionTime;
		FadeInBlackScreenTime = Saved->FadeInBlackScreenTime;
		FadeInBlackScreenToNormalTime = Saved->FadeInBlackScreenToNormalTime;
		bUseStartFadeIn = Saved->bUseStartDialogueFadeIn;
		bUseStartFadeOut = Saved->bUseStartDialogueFadeOut;
	}
	else if (Data)
	{
		FadeInTransitionTime = Data->DefaultFadeInTransitionTime;
		FadeInBlackScreenTime = Data->DefaultFadeInBlackScreenTime;
		FadeInBlackScreenToNormalTime = Data->DefaultFadeInBlackScreenToNormalTime;
		bUseStartFadeIn = true;
		bUseStartFadeOut = true;
	}
	// Copied so that the delayed step uses the choice made now, even if the member changes while
	// the screen darkens.
	const bool bFadeOut = bUseStartFadeOut;
	// Without a fade to black the next step runs in this same call, before StartDialogue returns.
	if (!bUseStartFadeIn || FadeInTransitionTime <= 0.f)
	{
		ContinueAfterFadeIn(bFadeOut);
		return;
	}
	StartFade(0.f, 1.f, FadeInTransitionTime);
	RunAfter(FadeInTransitionTime, [this, bFadeOut]() { ContinueAfterFadeIn(bFadeOut); });
}

// Gives a speaker its own copies of the main NPC's cameras. It adds nothing when the main NPC has
// no cameras or no living actor, as there is then nothing to copy or to measure from.
void ADialogueScene::CopyMainNPCCamerasFor(EDialogueSpeaker::Type Speaker, AActor* SpeakerActor)
{
	const TArray<FSingleCineCamera>* MainCameras = SceneCameras.Find(EDialogueSpeaker::VE_NPC);
	const FSpeakerActor* Main = SpeakerActors.Find(EDialogueSpeaker::VE_NPC);
	const AActor* MainActor = Main ? Main->Actor.Get() : nullptr;
	if (!MainCameras || MainCameras->Num() == 0 || !MainActor)
	{
		return;
	}
	// The inverse of GetSpeakerFromTag: VE_NPC + 2 becomes Npc(3).
	const FName SpeakerTag = Speaker == EDialogueSpeaker::VE_Player ? DialogueSpeakerNames::Player() : DialogueSpeakerNames::Npc(Speaker - EDialogueSpeaker::VE_NPC + 1);
	TArray<FSingleCineCamera> Copies;
	for (const FSingleCineCamera& Source : *MainCameras)
	{
		if (!Source.Camera)
		{
			continue;
		}
		// The source camera serves as the template, so the copy starts with its lens and other
		// settings. Its tags come along too and are replaced on the next line.
		UCineCameraComponent* Copy = NewObject<UCineCameraComponent>(this, Source.Camera->GetClass(), NAME_None, RF_NoFlags, Source.Camera);
		Copy->ComponentTags = {SpeakerTag};
		Copy->SetupAttachment(RootComponent);
		Copy->RegisterComponent();
		AddInstanceComponent(Copy);
		// Placed about the speaker as the source is placed about the main NPC.
		const FTransform Relative = Source.Camera->GetComponentTransform().GetRelativeTransform(MainActor->GetActorTransform());
		// Turning counts as well as distance. With the main NPC at the origin facing yaw 0 and a
		// camera at (200, 50), a speaker at (1000, 0) facing yaw 90 gets its copy at (950, 200).
		Copy->SetWorldTransform(Relative * SpeakerActor->GetActorTransform());
		Copy->Deactivate();
		FSingleCineCamera Entry;
		Entry.DialogueSpeaker = Speaker;
		// -1 keeps the copy out of a search for a selected ID, which starts at 0, and out of
		// GetCamerasIDForSpeaker.
		Entry.CameraID = -1;
		Entry.Camera = Copy;
		Copies.Add(Entry);
	}
	// The copies are collected first because MainCameras points into this same map, and adding a
	// key may move the map's storage.
	SceneCameras.FindOrAdd(Speaker).Append(Copies);
}

void ADialogueScene::ContinueAfterFadeIn(bool bUseBlendInOut)
{
	using namespace DialogueScenePrivate;
	const AInteractiveDialogueData* Data = DialogueData.Get();
	APawn* Pawn = PlayerPawn.Get();
	const ACharacter* PlayerCharacter = Cast<ACharacter>(Pawn);
	// A character's location is the middle of its capsule, while the mark is at the feet. Half the
	// capsule's height converts between the two, and it is 0 when the pawn is not a character.
	const float PlayerHalfHeight = PlayerCharacter && PlayerCharacter->GetCapsuleComponent() ? PlayerCharacter->GetCapsuleComponent()->GetScaledCapsuleHalfHeight() : 0.f;

	// 1. Speakers onto their marks, the player's mark onto the player, idles.
	for (const TPair<EDialogueSpeaker::Type, TWeakObjectPtr<USkeletalMeshComponent>>& Reference : SpeakerMeshReferences)
	{
		const EDialogueSpeaker::Type Speaker = Reference.Key;
		USkeletalMeshComponent* Mark = Reference.Value.Get();
		if (!Mark)
		{
			continue;
		}
		// The settings array is indexed by the speaker's enum value. The index test matters
		// because a mark with an unknown tag is stored under VE_Previous, and the array may be
		// shorter than the enum.
		const FDialogueSnapSettings* Snap = Data && Data->SpeakerSnapSettings.IsValidIndex(Speaker) ? &Data->SpeakerSnapSettings[Speaker] : nullptr;
		const FSpeakerActor* Entry = SpeakerActors.Find(Speaker);
		AActor* Actor = Entry ? Entry->Actor.Get() : nullptr;
		if (Snap && Snap->DialogStartStyle == EDialogueSpeakerSnapStyle::SnapSpeaker && Actor)
		{
			// Saved before the move, since ContinueAfterFadeOut needs the place where the speaker
			// stood. Speakers that are not snapped get no entry and are not moved back.
			SavedSpeakerTransforms.Add(Speaker, Actor->GetActorTransform());
			const USkeletalMeshComponent* MainMesh = UPawnFunctionLibrary::GetMainMesh(Actor);
			const FVector MeshOffset = MainMesh ? MainMesh->GetComponentLocation() - Actor->GetActorLocation() : FVector::ZeroVector;
			// Puts the mesh, not the actor's origin, on the mark. If the mesh lies 88 below the
			// actor and the mark is at height 0, the actor goes to height 88.
			Actor->SetActorLocation(Mark->GetComponentLocation() - MeshOffset);
			FRotator Rotation = Mark->GetComponentRotation();
			// Character meshes are by convention turned -90 degrees inside their actor, so the
			// actor needs 90 more than the mark for its mesh to face the same way.
			Rotation.Yaw += 90.0;
			Actor->SetActorRotation(Rotation);
		}
		if (Speaker == EDialogueSpeaker::VE_Player && Snap && Snap->DialogStartStyle == EDialogueSpeakerSnapStyle::DontSnapSpeaker && Pawn)
		{
			PlayerMesh->SetWorldLocation(Pawn->GetActorLocation() - FVector(0.0, 0.0, PlayerHalfHeight));
			PlayerMesh->SetWorldRotation(FRotator(0.0, Pawn->GetActorRotation().Yaw, 0.0));
		}
		if (NpcIdleAnims.Num() > 0 && Actor)
		{
			const USkeletalMeshComponent* Body = Actor->FindComponentByClass<USkeletalMeshComponent>();
			UAnimInstance* Anim = Body ? Body->GetAnimInstance() : nullptr;
			PlaySlot(Anim, NpcIdleAnims[RandomIndex(NpcIdleAnims.Num())], IdleAnim);
			// The full-body animation is played only along with an idle, when NpcIdleAnims has
			// entries.
			PlaySlot(Anim, FullBodyAnim.AnimToPlay, FullBodyAnim);
		}
	}

	// 2. Speakers without cameras of their own film through copies of the main NPC's.
	TArray<TPair<EDialogueSpeaker::Type, AActor*>> Uncovered;
	// Runs after the speakers have been moved, because the copies are placed from the actors'
	// current transforms. A main NPC without cameras is listed too, and the copy step then returns
	// early.
	for (const TPair<EDialogueSpeaker::Type, FSpeakerActor>& Entry : SpeakerActors)
	{
		const TArray<FSingleCineCamera>* Own = SceneCameras.Find(Entry.Key);
		if (Entry.Value.Actor.IsValid() && (!Own || Own->Num() == 0))
		{
			Uncovered.Emplace(Entry.Key, Entry.Value.Actor.Get());
		}
	}
	for (const TPair<EDialogueSpeaker::Type, AActor*>& Entry : Uncovered)
	{
		CopyMainNPCCamerasFor(Entry.Key, Entry.Value);
	}

	// 3. The player's stand-in.
	UDialoguePlayerComponent* Player = DialoguePlayer.Get();
	if (Player && Player->DefaultPlayerDialogueCharacterClass)
	{
		UClass* Class = PlayerDialogueCharacterClass ? PlayerDialogueCharacterClass.Get() : Player->DefaultPlayerDialogueCharacterClass.Get();
		FTransform SpawnTransform = PlayerMesh->GetComponentTransform();
		SpawnTransform.AddToTranslation(FVector(0.0, 0.0, PlayerHalfHeight));
		FActorSpawnParameters Params;
		Params.Owner = this;
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		ACharacter* StandIn = GetWorld()->SpawnActor<ACharacter>(Class, SpawnTransform, Params);
		PlayerDialogueCharacter = StandIn;
		if (StandIn && StandIn->GetMesh())
		{
			if (UCharacterInDialogueAnimInstance* Anim = Cast<UCharacterInDialogueAnimInstance>(StandIn->GetMesh()->GetAnimInstance()))
			{
				Anim->IdleAnimation = PlayerIdleAnimation;
			}
		}
	}
	if (!PlayerDialogueCharacter.IsValid())
	{
		PlayerMesh->SetHiddenInGame(false);
	}

	// 4. The player leaves the view; the main NPC and the stand-in look at each other.
	if (Pawn)
	{
		Pawn->SetActorHiddenInGame(true);
	}
	if (AActor* StandIn = PlayerDialogueCharacter.Get())
	{
		UDialogueLookAtComponent* StandInLookAt = StandIn->FindComponentByClass<UDialogueLookAtComponent>();
		for (const TPair<EDialogueSpeaker::Type, FSpeakerActor>& Entry : SpeakerActors)
		{
			AActor* Actor = Entry.Value.Actor.Get();
			UDialogueLookAtComponent* LookAt = Actor ? Actor->FindComponentByClass<UDialogueLookAtComponent>() : nullptr;
			if (Entry.Key == EDialogueSpeaker::VE_NPC)
			{
				if (LookAt)
				{
					LookAt->LookAtTarget(StandIn);
				}
				if (StandInLookAt && Actor)
				{
					StandInLookAt->LookAtTarget(Actor);
				}
			}
			else if (Entry.Key > EDialogueSpeaker::VE_NPC && LookAt)
			{
				LookAt->StopFollowingAndReset();
			}
		}
	}

	// 5. The opening shot: the earliest camera event of the timeline.
	FDialogueCameraRequest Opening;
	// With no timeline event, the opening asks for any of the player's cameras.
	Opening.Speaker = EDialogueSpeaker::VE_Player;
	Opening.bAutomatic = true;
	if (Player)
	{
		const FDialogueTimelineCameraEvent* Earliest = nullptr;
		for (const FDialogueTimelineCameraEvent& Event : Player->CurrentTimeline.CameraEvents)
		{
			// The strict comparison lets the first of several events with the same time win: with
			// starts at 2.0, 0.5 and 0.5 the second event is taken.
			if (!Earliest || Event.TimeStart < Earliest->TimeStart)
			{
				Earliest = &Event;
			}
		}
		if (Earliest)
		{
			Opening.Speaker = Earliest->Speaker;
			Opening.SpeakerID = Earliest->SpeakerID;
			Opening.SpeakerDialogueID = Earliest->SpeakerDialogueID;
			Opening.CameraIDSelected = Earliest->CameraIDSelected;
			Opening.CameraIDToUse = Earliest->CameraIDToUse;
			// Only an event edited by hand has its camera IDs respected; any other is free to use
			// all of the speaker's cameras.
			Opening.bAutomatic = !Earliest->bIsManuallyEdited;
		}
	}
	// SelectCamera changes the shot only if bCameraSelectionArmed is set by now; otherwise it
	// records the request and sets the flag.
	SelectCamera(Opening);
	// With the flag cleared, the next request, normally that of the first line, only sets it again
	// and leaves the shot as it is. The request after that can cut.
	bCameraSelectionArmed = false;

	// 6. The view cuts to the scene.
	if (APlayerController* Controller = PlayerController.Get())
	{
		// A blend time of zero makes this a hard cut. The scene becomes the view target, so its
		// active camera supplies the picture.
		Controller->SetViewTargetWithBlend(this, 0.f, VTBlend_Cubic, 2.0f, false);
	}
	SetActorHiddenInGame(false);
	OnSceneStarted.Broadcast();
	if (Player)
	{
		Player->SetDialogueState(DialogueData.Get(), true);
	}

	// 7. Back from black.
	if (FadeInBlackScreenTime <= 0.f)
	{
		if (bUseBlendInOut)
		{
			StartFade(1.f, 0.f, FadeInBlackScreenToNormalTime);
		}
		// Set before the broadcast, so a listener that checks the flag finds the scene ready.
		bSceneReady = true;
		OnSceneReady.Broadcast(this);
		return;
	}
	RunAfter(FadeInBlackScreenTime, [this, bUseBlendInOut]() { ContinueAfterFadeInBlackScreen(bUseBlendInOut); });
}

// The delayed twin of the last step of ContinueAfterFadeIn. The scene counts as ready when the
// picture starts to clear, not when it is fully clear.
void ADialogueScene::ContinueAfterFadeInBlackScreen(bool bUseBlendInOut)
{
	if (bUseBlendInOut)
	{
		StartFade(1.f, 0.f, FadeInBlackScreenToNormalTime);
	}
	bSceneReady = true;
	OnSceneReady.Broadcast(this);
}

AActor* ADialogueScene::SpeakerActorFor(const FDialogueCameraRequest& Request) const
{
	const UDialoguePlayerComponent* Player = DialoguePlayer.Get();
	return Player ? Player->GetSpeakerActor(Request.SpeakerID, Request.Speaker) : nullptr;
}

// ActivateCamera takes a reference that is not const, so a copy is passed and the entry in
// SceneCameras stays as it is.
void ADialogueScene::MakeActive(const FSingleCineCamera& Entry)
{
	FSingleCineCamera Shot = Entry;
	ActivateCamera(Shot);
}

// Picks a random camera that fits the request. If the sequence has a list of cameras allowed per
// line, only that list counts; otherwise the request's own IDs or the speaker's cameras are used.
// When nothing fits, the present shot simply goes on.
void ADialogueScene::SelectCamera(const FDialogueCameraRequest& Request)
{
	using namespace DialogueScenePrivate;
	// Recorded before the early returns, so requests that change no camera are kept as well.
	CameraRequests.Add(Request);
	if (!DialogueData.IsValid())
	{
		return;
	}
	if (!bCameraSelectionArmed)
	{
		// The opening shot stands over the first line.
		bCameraSelectionArmed = true;
		return;
	}

	// Read straight from the map and not through FindSavedSettings, so the camera list applies
	// even where the sequence uses the default fades.
	const FDialogueSceneSave* Saved = DialogueData->SequenceSavedSceneSettings.Find(GetCurrentSequenceName());
	if (Saved && Saved->AvaiableCamerasForTextWithIDMap.Num() > 0)
	{
		TArray<const FSingleCineCamera*> Candidates;
		// A line ID of -1 belongs to no line, so no camera is allowed and the shot stays.
		if (const TArray<FSingleCineCamera>* Own = SceneCameras.Find(Request.Speaker); Own && Request.SpeakerDialogueID != -1)
		{
			for (const FSingleCineCamera& Entry : *Own)
			{
				const FString Name = Entry.Camera ? Entry.Camera->GetName() : FString();
				for (const TPair<FString, FSingleCameraSave>& Allowed : Saved->AvaiableCamerasForTextWithIDMap)
				{
					if (Allowed.Key.Equals(Name, ESearchCase::IgnoreCase) && Allowed.Value.AvailableInDialoguesWithIDArray.Contains(Request.SpeakerDialogueID))
					{
						Candidates.Add(&Entry);
						// One matching entry is enough; going on could add the camera twice and
						// raise its chance in the draw.
						break;
					}
				}
			}
		}
		if (Candidates.Num() == 0)
		{
			return;
		}
		const FSingleCineCamera* Chosen = Candidates[RandomIndex(Candidates.Num())];
		if (UDialogueCameraComponent* Tracking = Cast<UDialogueCameraComponent>(Chosen->Camera))
		{
			Tracking->SetTrackingTarget(SpeakerActorFor(Request));
		}
		MakeActive(*Chosen);
		return;
	}

	TArray<FSingleCineCamera> Candidates;
	const auto SpeakerCameras = [&]() {
		if (const TArray<FSingleCineCamera>* Own = SceneCameras.Find(Request.Speaker))
		{
			Candidates = *Own;
		}
	};
	// A request without any ID counts as automatic. For a manual one, a selected ID of 4 wins over
	// a set of {2, 5}, and the set is used only when no single camera is selected.
	if (Request.bAutomatic || (Request.CameraIDSelected == -1 && Request.CameraIDToUse.Num() == 0))
	{
		SpeakerCameras();
	}
	else if (Request.CameraIDSelected >= 0)
	{
		for (const TPair<EDialogueSpeaker::Type, TArray<FSingleCineCamera>>& Entry : SceneCameras)
		{
			const FSingleCineCamera* Found = Entry.Value.FindByPredicate([&](const FSingleCineCamera& Camera) { return Camera.CameraID == Request.CameraIDSelected; });
			if (Found)
			{
				// IDs are searched across all speakers, so the chosen camera may belong to someone
				// other than the one who speaks.
				Candidates.Add(*Found);
				break;
			}
		}
	}
	else
	{
		Candidates = GetCamerasWithIds(Request.CameraIDToUse);
	}
	if (Candidates.Num() == 0)
	{
		return;
	}
	FSingleCineCamera Chosen = Candidates[RandomIndex(Candidates.Num())];
	UDialogueCameraComponent* Tracking = Cast<UDialogueCameraComponent>(Chosen.Camera);
	// Here the camera's own setting decides whether it follows the speaker, while the per-line
	// list above sets the target without asking.
	if (Tracking && Tracking->CameraTargetSettings.bEnableLookAtTracking)
	{
		Tracking->SetTrackingTarget(SpeakerActorFor(Request));
	}
	// Chosen is a copy, so the speaker and ID written here reach ActiveCamera and not the list. A
	// camera without a saved ID is marked 0 here, not -1 as in SceneCameras.
	Chosen.DialogueSpeaker = Request.Speaker;
	const int32* SavedID = Chosen.Camera ? SavedCameraID.Find(Chosen.Camera->GetName()) : nullptr;
	Chosen.CameraID = SavedID ? *SavedID : 0;
	ActivateCamera(Chosen);
}

// Keeps one camera on at a time among those chosen here, by switching off the last before
// switching on the next. Choosing the same camera again turns it off and on. An entry without a
// camera leaves none active.
void ADialogueScene::ActivateCamera(FSingleCineCamera& SelectedCamera)
{
	if (ActiveCamera.Camera)
	{
		ActiveCamera.Camera->Deactivate();
	}
	ActiveCamera = SelectedCamera;
	if (ActiveCamera.Camera)
	{
		ActiveCamera.Camera->Activate();
	}
}

// Changes the shot with each line of text for dialogues that do not use the new flow system. The
// speaker comes from the player component and the text itself is not used.
void ADialogueScene::OnShowDialogueText(const FText& /*Text*/)
{
	const UDialogueInteractiveComponent* Source = Interaction.Get();
	const AInteractiveDialogueTopicData* Topic = Source ? Source->GetCurrentInteractiveDataActor() : nullptr;
	const bool bNewFlow = Topic && Topic->IsUsingNewFlowSystem();
	const UDialoguePlayerComponent* Player = DialoguePlayer.Get();
	if (!Source || bNewFlow || !Player)
	{
		return;
	}
	FDialogueCameraRequest Request;
	Request.Speaker = Player->GetLastSpeaker();
	Request.bAutomatic = true;
	SelectCamera(Request);
}

// Mirrors StartDialogue, with the settings of the sequence current at this moment. With 0.5 s to
// black, 0.3 s of black and 0.7 s back, the stage is cleared at 0.5 s, the picture starts to
// return at 0.8 s and the scene is destroyed at 1.5 s.
void ADialogueScene::EndDialogue()
{
	const AInteractiveDialogueData* Data = DialogueData.Get();
	bHideHUDAtEnd = Data && Data->bHideHUDOnDialogueEnd;
	if (const FDialogueSceneSave* Saved = FindSavedSettings())
	{
		FadeOutTransitionTime = Saved->FadeOutTransitionTime;
		FadeOutBlackScreenTime = Saved->FadeOutBlackScreenTime;
		FadeOutBlackScreenToNormalTime = Saved->FadeOutBlackScreenToNormalTime;
		bUseEndFadeIn = Saved->bUseEndDialogueFadeIn;
		bUseEndFadeOut = Saved->bUseEndDialogueFadeOut;
		// Either the dialogue or the sequence can keep the HUD hidden; neither can overrule the
		// other.
		bHideHUDAtEnd = bHideHUDAtEnd || Saved->bDontShowHUDWhenDialogueEnd;
	}
	else if (Data)
	{
		FadeOutTransitionTime = Data->DefaultFadeOutTransitionTime;
		FadeOutBlackScreenTime = Data->DefaultFadeOutBlackScreenTime;
		FadeOutBlackScreenToNormalTime = Data->DefaultFadeOutBlackScreenToNormalTime;
		bUseEndFadeIn = true;
		bUseEndFadeOut = true;
	}
	const bool bFadeOut = bUseEndFadeOut;
	if (!bUseEndFadeIn || FadeOutTransitionTime <= 0.f)
	{
		ContinueAfterFadeOut(bFadeOut);
		return;
	}
	StartFade(0.f, 1.f, FadeOutTransitionTime);
	RunAfter(FadeOutTransitionTime, [this, bFadeOut]() { ContinueAfterFadeOut(bFadeOut); });
}

void ADialogueScene::ContinueAfterFadeOut(bool bUseBlendOutOut)
{
	const AInteractiveDialogueData* Data = DialogueData.Get();

	// 1. Speakers: idles off, bindings off, back where they stood.
	for (const TPair<EDialogueSpeaker::Type, FSpeakerActor>& Entry : SpeakerActors)
	{
		AActor* Actor = Entry.Value.Actor.Get();
		if (Actor)
		{
			const USkeletalMeshComponent* MainMesh = UPawnFunctionLibrary::GetMainMesh(Actor);
			if (UAnimInstance* Anim = MainMesh ? MainMesh->GetAnimInstance() : nullptr)
			{
				Anim->StopSlotAnimation(EndDialogueBodyBlendOutTime, IdleAnim.AnimSlotName);
				const USkeletalMeshComponent* Face = Entry.Value.FaceMesh.Get();
				UAnimInstance* FaceAnimInstance = Face && Face->IsRegistered() ? Face->GetAnimInstance() : nullptr;
				if (FaceAnimInstance)
				{
					FaceAnimInstance->StopSlotAnimation(EndDialogueFaceBlendOutTime, FaceAnim.AnimSlotName);
					FaceAnimInstance->StopSlotAnimation(EndDialogueFaceBlendOutTime, FaceAnimAdd.AnimSlotName);
				}
			}
		}
		// Done outside the actor test, since an entry can hold an activation component without a
		// character.
		if (UGameplayActivationComponent* Activation = Entry.Value.Activation.Get())
		{
			Activation->OnDeactivatedOwner.RemoveDynamic(this, &ADialogueScene::OnOwnerDeactivated);
		}
		const FTransform* Saved = SavedSpeakerTransforms.Find(Entry.Key);
		const bool bSnapBack = Data && Data->SpeakerSnapSettings.IsValidIndex(Entry.Key)
			&& Data->SpeakerSnapSettings[Entry.Key].DialogEndStyle == EDialogueSpeakerSnapStyle::SnapSpeaker;
		// Going back takes three things: a living actor, a transform saved when it was snapped at
		// the start, and an end style of SnapSpeaker.
		if (Actor && Saved && bSnapBack)
		{
			Actor->SetActorTransform(*Saved);
		}
	}

	// 2. The player where its stand-in stood.
	APawn* Pawn = PlayerPawn.Get();
	AActor* StandIn = PlayerDialogueCharacter.Get();
	const bool bPlayerStays = Data && Data->SpeakerSnapSettings.IsValidIndex(EDialogueSpeaker::VE_Player)
		&& Data->SpeakerSnapSettings[EDialogueSpeaker::VE_Player].DialogEndStyle == EDialogueSpeakerSnapStyle::DontSnapSpeaker;
	if (bPlayerStays && Pawn)
	{
		const FVector Location = StandIn ? StandIn->GetActorLocation() : PlayerSnapLocation->GetComponentLocation();
		const FRotator Rotation = StandIn ? StandIn->GetActorRotation() : PlayerMesh->GetComponentRotation();
		Pawn->SetActorLocationAndRotation(Location, Rotation);
		if (AController* Controller = Pawn->GetController())
		{
			// The controller holds its own rotation, which could otherwise turn the view or the
			// pawn back to the old direction.
			Controller->SetControlRotation(Rotation);
		}
	}

	// 3. The stand-in goes: hidden, without collision, left for the engine to remove.
	if (StandIn)
	{
		StandIn->SetActorHiddenInGame(true);
		StandIn->SetActorEnableCollision(false);
		StandIn->Destroy();
		PlayerDialogueCharacter.Reset();
	}
	else
	{
		PlayerMesh->SetHiddenInGame(true, true);
	}
	if (Pawn)
	{
		Pawn->SetActorHiddenInGame(false);
	}

	// 4. The view back to the player.
	if (APlayerController* Controller = PlayerController.Get())
	{
		Controller->SetViewTargetWithBlend(Controller->GetPawn(), 0.f, VTBlend_Cubic, 2.0f, false);
	}
	if (UDialogueInteractiveComponent* Source = Interaction.Get())
	{
		// From here on the interaction cannot start this scene again while it is ending.
		Source->OnDialogueStarted.RemoveDynamic(this, &ADialogueScene::StartDialogue);
	}
	UDialoguePlayerComponent* Player = DialoguePlayer.Get();
	if (Player)
	{
		// Lines shown from now on no longer change cameras. EndPlay removes the binding again,
		// which does nothing if it is already gone.
		Player->OnShowDialogueText.RemoveDynamic(this, &ADialogueScene::OnShowDialogueText);
	}
	SetActorHiddenInGame(true);
	OnSceneEnding.Broadcast();
	if (Player)
	{
		Player->SetDialogueState(DialogueData.Get(), false);
	}

	// 5. Straight to the end, or after the black screen.
	if (!bUseBlendOutOut || FadeOutBlackScreenTime <= 0.f)
	{
		// On this direct path the HUD stays hidden only if that was asked for and there is no fade
		// back; the delayed path goes by bHideHUDAtEnd alone.
		FinishEnd(!(bHideHUDAtEnd && !bUseBlendOutOut));
		return;
	}
	RunAfter(FadeOutBlackScreenTime, [this]() { ContinueAfterFadeOutBlackScreen(); });
}

void ADialogueScene::ContinueAfterFadeOutBlackScreen()
{
	StartFade(1.f, 0.f, FadeOutBlackScreenToNormalTime);
	// A timer needs a positive delay, so a time of zero finishes here instead.
	if (FadeOutBlackScreenToNormalTime <= 0.f)
	{
		FinishEnd(!bHideHUDAtEnd);
		return;
	}
	RunAfter(FadeOutBlackScreenToNormalTime, [this]() { FinishEnd(!bHideHUDAtEnd); });
}

// The last step of each ending. Listeners are told before Destroy, while the scene can still be
// used, and destroying it leads to EndPlay, which clears timers and the text binding.
void ADialogueScene::FinishEnd(bool bShowHud)
{
	if (bShowHud)
	{
		if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
		{
			HUD->ShowHUD(true, true, true);
		}
	}
	OnSceneFinished.Broadcast();
	Destroy();
}

// Drops a speaker whose owner was deactivated during the dialogue. The ending loops over
// SpeakerActors, so such a speaker is neither moved back nor has its animations stopped.
void ADialogueScene::OnOwnerDeactivated(AActor* Actor)
{
	for (auto It = SpeakerActors.CreateIterator(); It; ++It)
	{
		if (It->Value.Actor.Get() == Actor)
		{
			// Removing through the iterator keeps the loop valid, and the loop runs on because one
			// actor may fill several slots.
			It.RemoveCurrent();
		}
	}
}

AActor* ADialogueScene::GetScenePlayerActor() const
{
	return bIsDialogueEditor ? PreviewPlayerCharacter.Get() : PlayerDialogueCharacter.Get();
}

TArray<FSingleCineCamera> ADialogueScene::GetAllSceneCameras() const
{
	TArray<FSingleCineCamera> All;
	for (const TPair<EDialogueSpeaker::Type, TArray<FSingleCineCamera>>& Entry : SceneCameras)
	{
		All.Append(Entry.Value);
	}
	return All;
}

TSet<int32> ADialogueScene::GetCamerasIDForSpeaker(EDialogueSpeaker::Type SpeakerType) const
{
	TSet<int32> Ids;
	if (const TArray<FSingleCineCamera>* Cameras = SceneCameras.Find(SpeakerType))
	{
		for (const FSingleCineCamera& Camera : *Cameras)
		{
			// Leaves out cameras without a saved ID, the copies made for other speakers among
			// them.
			if (Camera.CameraID >= 0)
			{
				Ids.Add(Camera.CameraID);
			}
		}
	}
	return Ids;
}

AActor* ADialogueScene::GetMainSpeaker() const
{
	const UDialogueInteractiveComponent* Source = Interaction.Get();
	return Source ? Source->GetOwner() : nullptr;
}

// Searches the saved IDs backwards, from number to name, and gives an empty string when the ID is
// unknown.
FString ADialogueScene::GetNameForCamera(int32 CameraID) const
{
	for (const TPair<FString, int32>& Entry : SavedCameraID)
	{
		if (Entry.Value == CameraID)
		{
			return Entry.Key;
		}
	}
	return FString();
}

bool ADialogueScene::HasCharacterByIdIdleAnim(int32 SpeakerId, UAnimSequence* IdleToFind) const
{
	if (SpeakerId < 0)
	{
		return false;
	}
	const TWeakObjectPtr<ACharacter>* ById = PreviewCharactersById.Find(SpeakerId);
	// An ID without a living preview falls back to the main preview character, so an unknown ID is
	// answered for that one and not with false.
	const ACharacter* Character = ById && ById->IsValid() ? ById->Get() : MainPreviewCharacter.Get();
	const UALSComponent* Locomotion = Character ? Character->FindComponentByClass<UALSComponent>() : nullptr;
	return Locomotion && (Locomotion->IdleAnimStanding == IdleToFind || Locomotion->IdleAnimCrouching == IdleToFind);
}

void ADialogueScene::ModifyAppearanceAtSpeaker(FName Tag, UCharacterSetDataAsset* NewCharacterSetData)
{
	// Only preview characters are changed; the actors of a running dialogue are held in
	// SpeakerActors and are not touched.
	const TWeakObjectPtr<ACharacter>* Preview = PreviewCharacters.Find(GetSpeakerFromTag(Tag));
	ACharacter* Character = Preview ? Preview->Get() : nullptr;
	if (UCharacterAppearanceComponent* Appearance = Character ? Character->FindComponentByClass<UCharacterAppearanceComponent>() : nullptr)
	{
		// Assigned before the refresh, so that the refresh finds the new set in place.
		Appearance->CharacterDataSet = NewCharacterSetData;
		Appearance->RefreshSetup(true);
	}
}

// The pointer leads into SceneCameras and may become invalid once cameras are added, as
// CopyMainNPCCamerasFor does.
const FSingleCineCamera* ADialogueScene::FindSceneCameraByName(const FString& Name) const
{
	for (const TPair<EDialogueSpeaker::Type, TArray<FSingleCineCamera>>& Entry : SceneCameras)
	{
		for (const FSingleCineCamera& Camera : Entry.Value)
		{
			if (Camera.Camera && Camera.Camera->GetName().Equals(Name, ESearchCase::IgnoreCase))
			{
				return &Camera;
			}
		}
	}
	return nullptr;
}

TArray<FSingleCineCamera> ADialogueScene::GetCamerasWithIds(const TSet<int32>& Ids) const
{
	TArray<FSingleCineCamera> Found;
	for (const TPair<EDialogueSpeaker::Type, TArray<FSingleCineCamera>>& Entry : SceneCameras)
	{
		for (const FSingleCineCamera& Camera : Entry.Value)
		{
			// An ID of -1 in the set would match every camera that has no saved ID.
			if (Ids.Contains(Camera.CameraID))
			{
				Found.Add(Camera);
			}
		}
	}
	return Found;
}

void ADialogueScene::LinkPreviewLookAt()
{
	ACharacter* Npc = MainPreviewCharacter.Get();
	ACharacter* PlayerPreview = PreviewPlayerCharacter.Get();
	// Both previews must exist, as each is the other's target; otherwise neither is linked.
	if (!Npc || !PlayerPreview)
	{
		return;
	}
	if (UDialogueLookAtComponent* LookAt = Npc->FindComponentByClass<UDialogueLookAtComponent>())
	{
		LookAt->LookAtTarget(PlayerPreview);
	}
	if (UDialogueLookAtComponent* LookAt = PlayerPreview->FindComponentByClass<UDialogueLookAtComponent>())
	{
		LookAt->LookAtTarget(Npc);
	}
}

// Makes the listed editor actors and the player's pawn visible again, passing over actors that
// have since been destroyed.
void ADialogueScene::ShowEditorActors()
{
	for (const TWeakObjectPtr<AActor>& Actor : EditorSceneActors)
	{
		if (Actor.IsValid())
		{
			Actor->SetActorHiddenInGame(false);
		}
	}
	if (APawn* Pawn = UGameplayStatics::GetPlayerPawn(this, 0))
	{
		Pawn->SetActorHiddenInGame(false);
	}
}

// Finds the camera by its component name, so renaming that component makes this return null.
USceneComponent* ADialogueScene::GetEditorCamera() const
{
	TArray<UCameraComponent*> Cameras;
	GetComponents<UCameraComponent>(Cameras);
	for (UCameraComponent* Camera : Cameras)
	{
		if (Camera->GetName() == TEXT("EditorCamera"))
		{
			return Camera;
		}
	}
	return nullptr;
}

// Rebuilds the list of additional speakers from the previews, in the form an interaction holds.
// The ID comes from one map and the slot from the other, matched by character; a preview in no
// slot keeps the default speaker type.
TArray<FDialogueAdditionalSpeaker> ADialogueScene::GetPreviewAdditionalSpeakers() const
{
	TArray<FDialogueAdditionalSpeaker> Speakers;
	for (const TPair<int32, TWeakObjectPtr<ACharacter>>& Entry : PreviewCharactersById)
	{
		FDialogueAdditionalSpeaker& Speaker = Speakers.AddDefaulted_GetRef();
		Speaker.ActorReference = Entry.Value.Get();
		Speaker.AdditionalActorId = Entry.Key;
		for (const TPair<EDialogueSpeaker::Type, TWeakObjectPtr<ACharacter>>& Slot : PreviewCharacters)
		{
			if (Slot.Value == Entry.Value)
			{
				Speaker.SpeakerType = Slot.Key;
			}
		}
	}
	return Speakers;
}
