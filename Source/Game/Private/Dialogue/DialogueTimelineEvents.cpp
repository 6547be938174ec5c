// What each timeline event does on the dialogue player when its start or end comes.

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/Locomotion/ALSAnimationPreset.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/DialogueTimeline.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "Enemies/HeadAnimInstance.h"
#include "Engine/Texture2D.h"
#include "GameFramework/Character.h"
#include "HUD/HUDWidget.h"
#include "HUD/RadioMessage.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

namespace DialogueTimelineEventsPrivate
{
// Socket the spoken line is attached to when the audio event spawns its sound.
const FName HeadSocket(TEXT("HeadSocket"));
// Component tag that tells the head mesh from an actor's other skeletal meshes.
const FName HeadTag(TEXT("Head"));

UDialogueLookAtComponent* FindLookAt(AActor* Actor)
{
	return Actor ? Actor->FindComponentByClass<UDialogueLookAtComponent>() : nullptr;
}

// An additional speaker of that id, else the main NPC.
AActor* SpeakerOrMain(const UDialoguePlayerComponent& Player, int32 Id)
{
	// An entry whose actor reference is empty falls through to the main speaker, so a known id
	// does not guarantee that its own actor comes back.
	if (const FDialogueAdditionalSpeaker* Entry = Player.CurrentAdditionalSpeakers.Find(Id))
	{
		if (AActor* Actor = Entry->ActorReference.Get())
		{
			return Actor;
		}
	}
	return Player.GetCurrentSpeaker();
}
}

// The start works out who speaks and hands the line to the HUD; the end withdraws it. Both
// broadcast the same Text, so a listener cannot tell start from end by what it receives.
void FDialogueTimelineTextEvent::Execute(UDialoguePlayerComponent* Player, bool bStart, int32 /*LineID*/, float /*TimeOffset*/)
{
	if (!Player)
	{
		return;
	}
	UHUDWidget* HUD = Player->HUD;
	URadioMessage* Radio = HUD ? HUD->GetRadioMessage() : nullptr;
	if (!bStart)
	{
		if (HUD)
		{
			HUD->DialogueTextArbiter.RemoveSource(Player);
			// Has to run before the block below, which may clear bRadioMessageShown.
			if (Radio && Player->bRadioMessageShown)
			{
				Radio->StopTalking();
			}
		}
		// Only an override line closes the radio here. A line shown on the radio because of its
		// character row leaves the flag set, so the next such line can still use the radio.
		if (bSayAsRadioOverride && Player->bRadioMessageShown && HUD)
		{
			Player->bRadioMessageShown = false;
			if (Radio)
			{
				Radio->HideRadioMessageDelayed();
			}
		}
		Player->OnShowDialogueText.Broadcast(Text);
		return;
	}

	// VE_Previous keeps the speaker stored by an earlier line.
	if (Speaker != EDialogueSpeaker::VE_Previous)
	{
		Player->SetLastSpeaker(Speaker);
	}
	FText Name = Player->GetCurrentSpeakerName();
	FLinearColor Colour = Player->GetCurrentColor();
	FText Rank;
	UTexture2D* Portrait = nullptr;
	bool bRadioLine = false;
	// The dialogue's additional speakers win over the character table. An id of 0 or below without
	// an entry keeps the current speaker's name and colour and has no rank or portrait.
	if (const FDialogueAdditionalSpeaker* Entry = Player->CurrentAdditionalSpeakers.Find(AdditionalActorID))
	{
		Name = Entry->SpeakerName;
		Colour = Entry->SpeakerColor;
		Rank = Entry->Rank;
		Portrait = Entry->RadioImage.Get();
	}
	else if (AdditionalActorID > 0)
	{
		if (const FArticyCharacterMappingsRow* Row = Player->GetCharacterRowById(AdditionalActorID))
		{
			Name = Row->GetRadioDisplayName();
			Colour = Row->CharacterColor;
			Rank = Row->Rank;
			// Get on a soft pointer does not load anything: the portrait is null unless the
			// texture is already in memory.
			Portrait = Row->RadioImageSoftPtr.Get();
			// A row cannot open the radio by itself; it only continues a radio message that is
			// already up. Opening one takes bSayAsRadioOverride.
			bRadioLine = Player->bRadioMessageShown && !Row->bIsCharacter;
		}
	}
	if (HUD)
	{
		if (Radio && (bRadioLine || bSayAsRadioOverride))
		{
			Player->bRadioMessageShown = true;
			Radio->ShowRadioMessage(Portrait, Name, Rank, false);
			Radio->StartTalking();
		}
		FDialogueText Line;
		Line.Priority = Player->GetPriority();
		Line.Text = Text;
		Line.Speaker = Name;
		Line.Color = Colour.ToFColorSRGB();
		Line.bIsPlayer = Player->GetLastSpeakerInternal() == EDialogueSpeaker::VE_Player;
		Line.DisplayTime = -1.0f;
		// The arbiter is handed the player and not the line, so the line has to be in place on the
		// player before AddSource.
		Player->SetCurrentText(Line);
		HUD->DialogueTextArbiter.AddSource(Player);
	}
	Player->OnShowDialogueText.Broadcast(Text);
}

// LineID is the track's index into the player's AudioComponents: a start fills the slot, an end
// empties it. The array is not grown here, so an index outside it plays nothing.
void FDialogueTimelineAudioEvent::Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset)
{
	if (!Player)
	{
		return;
	}
	TArray<TObjectPtr<UAudioComponent>>& Slots = Player->AudioComponents;
	if (!bStart)
	{
		if (Slots.IsValidIndex(LineID) && Slots[LineID])
		{
			Slots[LineID]->Stop();
			Slots[LineID] = nullptr;
		}
		return;
	}
	USceneComponent* Target = nullptr;
	if (AActor* Actor = Player->GetSpeakerActor(AdditionalActorID, Speaker))
	{
		// The mesh is preferred because the sound attaches to a socket; the root component serves
		// actors without one. The cast gives both branches of the conditional the same type.
		USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Actor);
		Target = Mesh ? static_cast<USceneComponent*>(Mesh) : Actor->GetRootComponent();
	}
	if (!Target)
	{
		Target = Player->CurrentSoundSource;
	}
	if (!Slots.IsValidIndex(LineID))
	{
		return;
	}
	if (Slots[LineID])
	{
		// One voice per track: a second start cuts the first and plays nothing itself.
		Slots[LineID]->Stop();
		Slots[LineID] = nullptr;
		return;
	}
	if (!Sound)
	{
		return;
	}
	// The current rate goes in as pitch, so a rate of 1.5 makes the voice both faster and higher.
	// The last argument lets the component destroy itself once the sound is over.
	UAudioComponent* Audio = UGameplayStatics::SpawnSoundAttached(Sound, Target, DialogueTimelineEventsPrivate::HeadSocket, FVector::ZeroVector,
		FRotator::ZeroRotator, EAttachLocation::SnapToTargetIncludingScale, false, Sound->GetVolumeMultiplier(), Player->GetCurrentRate(), TimeOffset, nullptr,
		nullptr, true);
	// No component comes back when there is nothing to attach to or no audio device; the slot then
	// stays empty.
	if (!Audio)
	{
		return;
	}
	Slots[LineID] = Audio;
	Audio->SoundClassOverride = Sound->GetSoundClass();
	USoundEffectSourcePresetChain* Chain = nullptr;
	const EDialogueSpeaker::Type ChainSpeaker = Player->SourceEffectsChainSpeaker;
	// VE_Previous as the chain's speaker means the chain applies to every speaker. The event's own
	// value is compared, so an event set to VE_Previous matches only such a chain.
	if (ChainSpeaker == EDialogueSpeaker::VE_Previous || ChainSpeaker == Speaker)
	{
		if (const TObjectPtr<USoundEffectSourcePresetChain>* Found = Player->SourceEffectsChain.Find(Player->GetCurrentSourceEffectChain()))
		{
			Chain = *Found;
		}
	}
	Audio->SetSourceEffectChain(Chain);
	// The spawn has already started the sound. Playing it again from the same offset makes it
	// begin with the sound class and effect chain set above.
	Audio->Play(TimeOffset);
}

// A montage takes precedence over a sequence. Without bStopAnimOnEventEnd the end does nothing and
// the animation runs out by itself.
void FDialogueTimelineAnimEvent::Execute(UDialoguePlayerComponent* Player, bool bStart, int32 /*LineID*/, float TimeOffset)
{
	AActor* Actor = Player ? Player->GetSpeakerActor(SpeakerID, Speaker) : nullptr;
	if (!Actor)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Actor);
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!bStart)
	{
		if (!bStopAnimOnEventEnd)
		{
			return;
		}
		if (Montage)
		{
			UPawnFunctionLibrary::StopAnimMontage(Actor, Montage);
		}
		else if (UFriendlyAiAnimInstance* Friendly = Cast<UFriendlyAiAnimInstance>(Anim))
		{
			Friendly->InterruptScriptedAnimation();
		}
		return;
	}
	if (Montage)
	{
		if (Anim)
		{
			// The offset lets an event entered late start part way through. For a 3 second
			// montage, an offset of 1.2 starts at 1.2 and one of 5 is held to 3.
			Anim->Montage_Play(Montage, Player->GetCurrentRate(), EMontagePlayReturnType::MontageLength, FMath::Min(Montage->GetPlayLength(), TimeOffset), true);
		}
		return;
	}
	ACharacter* Character = Cast<ACharacter>(Actor);
	// The sequence path needs the sequence, the preset class and an ACharacter; if one is missing,
	// nothing plays.
	if (AnimSequence && AnimationPresetClass && Character)
	{
		UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(Character, AnimationPresetClass, AnimSequence, nullptr, nullptr, 0.2f, 0.2f, false, -1.0f,
			ELayeredAnimationPriority::High, FMath::Min(AnimSequence->GetPlayLength(), TimeOffset));
	}
}

// The start keeps the head's anim instance in the event, and the end works on that kept instance
// instead of searching the meshes again.
void FDialogueTimelineHeadAnimEvent::Execute(UDialoguePlayerComponent* Player, bool bStart, int32 /*LineID*/, float /*TimeOffset*/)
{
	AActor* Actor = Player ? Player->GetSpeakerActor(SpeakerID, Speaker) : nullptr;
	if (!Actor)
	{
		return;
	}
	if (!bStart)
	{
		if (!bStopAnimOnEventEnd)
		{
			return;
		}
		if (UHeadAnimInstance* Head = HeadAnimInstance.Get())
		{
			Head->EnableBlinking();
			// A null montage makes Montage_Stop stop all montages on the instance, here with no
			// blend-out.
			Head->Montage_Stop(Montage ? Montage->GetDefaultBlendOutTime() : 0.f, Montage);
		}
		HeadAnimInstance.Reset();
		return;
	}
	USkeletalMeshComponent* HeadMesh = nullptr;
	TArray<USkeletalMeshComponent*> Meshes;
	Actor->GetComponents<USkeletalMeshComponent>(Meshes);
	for (USkeletalMeshComponent* Mesh : Meshes)
	{
		if (Mesh && Mesh->ComponentHasTag(DialogueTimelineEventsPrivate::HeadTag))
		{
			HeadMesh = Mesh;
			break;
		}
	}
	UAnimInstance* Anim = HeadMesh ? HeadMesh->GetAnimInstance() : nullptr;
	if (!Anim)
	{
		return;
	}
	// Blinking belongs to UHeadAnimInstance alone, but the montage below plays on any kind of
	// instance.
	if (UHeadAnimInstance* Head = Cast<UHeadAnimInstance>(Anim))
	{
		HeadAnimInstance = Head;
		Head->DisableBlinking();
	}
	if (Montage)
	{
		// Unlike the body animation, this ignores the dialogue's rate and the time offset.
		Anim->Montage_Play(Montage, 1.0f, EMontagePlayReturnType::MontageLength, 0.f, true);
	}
}

void FDialogueTimelineCustomEvent::Execute(UDialoguePlayerComponent* Player, bool bStart, int32 /*LineID*/, float /*TimeOffset*/)
{
	if (Player && bStart)
	{
		Player->OnEventFired.Broadcast(EventName.ToString());
	}
}

// Acts on the start only, by copying its settings into a request; the scene does the choosing.
void FDialogueTimelineCameraEvent::Execute(UDialoguePlayerComponent* Player, bool bStart, int32 /*LineID*/, float /*TimeOffset*/)
{
	ADialogueScene* Scene = Player && bStart ? Player->GetCurrentScene() : nullptr;
	if (!Scene)
	{
		return;
	}
	FDialogueCameraRequest Request;
	Request.Speaker = Speaker;
	Request.SpeakerID = SpeakerID;
	Request.SpeakerDialogueID = SpeakerDialogueID;
	Request.CameraIDSelected = CameraIDSelected;
	Request.CameraIDToUse = CameraIDToUse;
	Request.bAutomatic = !bIsManuallyEdited;
	Scene->SelectCamera(Request);
}

// Starting and stopping a look are separate events, both acting on their start. Id 1 stands for
// the scene's player actor.
void FDialogueTimelineLookAtEvent::Execute(UDialoguePlayerComponent* Player, bool bStart, int32 /*LineID*/, float /*TimeOffset*/)
{
	using namespace DialogueTimelineEventsPrivate;
	ADialogueScene* Scene = Player ? Player->GetCurrentScene() : nullptr;
	if (!bStart || !Scene || !Player->CurrentSpeakerActor || SpeakerID < 0)
	{
		return;
	}
	AActor* ScenePlayer = Scene->GetScenePlayerActor();
	if (bIsLookAtStopEvent)
	{
		AActor* Actor = SpeakerID == 1 ? ScenePlayer : SpeakerOrMain(*Player, SpeakerID);
		if (UDialogueLookAtComponent* LookAt = FindLookAt(Actor))
		{
			LookAt->EndLookAtInDialogue(nullptr, FVector::ZeroVector);
		}
		return;
	}
	if (SpeakerDialogueIDToLookAt < 0)
	{
		return;
	}
	AActor* Target = nullptr;
	// Additional speakers are searched first here, even for id 1, while a looker with id 1 is the
	// scene player at once.
	if (const FDialogueAdditionalSpeaker* Entry = Player->CurrentAdditionalSpeakers.Find(SpeakerDialogueIDToLookAt))
	{
		Target = Entry->ActorReference.Get();
	}
	if (!Target)
	{
		Target = SpeakerDialogueIDToLookAt == 1 ? ScenePlayer : Player->GetCurrentSpeaker();
	}
	AActor* Looker = SpeakerID == 1 ? ScenePlayer : SpeakerOrMain(*Player, SpeakerID);
	// Two unknown ids, say 5 and 7, both resolve to the main speaker, who would then be told to
	// look at itself.
	if (!Looker || Looker == Target)
	{
		return;
	}
	if (UDialogueLookAtComponent* LookAt = FindLookAt(Looker))
	{
		LookAt->LookAt(Target);
	}
}
