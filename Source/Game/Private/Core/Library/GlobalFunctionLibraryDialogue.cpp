// The dialogue shortcuts of the global function library: a script plays one sequence of a dialogue
// data actor without holding any dialogue object.

#include "Core/Library/GlobalFunctionLibrary.h"

#include "Core/Framework/MyGameMode.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"

namespace GlobalFunctionLibraryDialoguePrivate
{
// The colour the spoken shortcuts hand to the dialogue player.
const FLinearColor SpokenSequenceColor(0.f, 0.f, 128.f, 1.f);

// What every shortcut needs: the game's game mode, the dialogue data and the sequence in it.
// Out: the game mode and the sequence's timeline.
bool FindSequence(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, const UObject* WorldContextObject, AMyGameMode*& OutGameMode,
	FDialogueTimeline& OutTimeline)
{
	const UWorld* World = UGameplayStatics::GetWorldFromContextObject(WorldContextObject);
	OutGameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	if (!OutGameMode)
	{
		return false;
	}
	const AInteractiveDialogueData* Data = UGlobalFunctionLibrary::GetDialogue(Dialogue, WorldContextObject);
	if (!Data || Sequence.IsNone() || !Data->ContainsSequence(Sequence))
	{
		return false;
	}
	OutTimeline = Data->GetSequenceByName(Sequence);
	return true;
}

// Radio speakers still in the world speak under their own name and colour.
TArray<FDialogueAdditionalSpeaker> MakeRadioSpeakers(const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers)
{
	TArray<FDialogueAdditionalSpeaker> Speakers;
	Speakers.Reserve(AdditionalSpeakers.Num());
	for (const FDialogueAdditionalSpeaker& Entry : AdditionalSpeakers)
	{
		FDialogueAdditionalSpeaker& Speaker = Speakers.Add_GetRef(Entry);
		const AActor* Actor = Entry.ActorReference.Get();
		if (!Actor)
		{
			continue;
		}
		if (const UGameplayComponent* Gameplay = Actor->FindComponentByClass<UGameplayComponent>())
		{
			Speaker.SpeakerName = Gameplay->OwnerDisplayedName;
		}
		if (const UDialogueInteractiveComponent* DialogueComponent = Actor->FindComponentByClass<UDialogueInteractiveComponent>())
		{
			Speaker.SpeakerColor = FLinearColor(DialogueComponent->SpeakerColorOverride);
		}
	}
	return Speakers;
}

// Shared by the radio shortcut and its latent node: Play starts the sequence on the player.
template<typename PlayFunction>
void PlayRadio(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, const UObject* WorldContextObject,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, bool bCanSkip, PlayFunction&& Play)
{
	AMyGameMode* GameMode = nullptr;
	FDialogueTimeline Timeline;
	if (!FindSequence(Dialogue, Sequence, WorldContextObject, GameMode, Timeline))
	{
		return;
	}
	UDialoguePlayerComponent* Player = GameMode->GetDialoguePlayer();
	if (!Player)
	{
		return;
	}
	Play(*Player, Timeline, MakeRadioSpeakers(AdditionalSpeakers));
	if (!bCanSkip)
	{
		Player->DisableSkipForCurrentSequence();
	}
}
}

void UGlobalFunctionLibrary::PlayDialogueSequence(const TSubclassOf<AInteractiveDialogueData> Dialogue, const FName Sequence, AActor* PlayActor,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, UObject* WorldContextObject)
{
	using namespace GlobalFunctionLibraryDialoguePrivate;
	AMyGameMode* GameMode = nullptr;
	FDialogueTimeline Timeline;
	if (!PlayActor || !FindSequence(Dialogue, Sequence, WorldContextObject, GameMode, Timeline))
	{
		return;
	}
	if (UDialoguePlayerComponent* Player = GameMode->GetDialoguePlayer())
	{
		Player->PlayDialogueSequence(Timeline, FText::GetEmpty(), AdditionalSpeakers, PlayActor, 0.f, 1.f, SpokenSequenceColor, nullptr,
			ESoundEffectSourcePresetChainType::SEC_None, 1);
	}
}

void UGlobalFunctionLibrary::PlayDialogueSequenceDelay(const TSubclassOf<AInteractiveDialogueData> Dialogue, const FName Sequence, AActor* PlayActor,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, UObject* WorldContextObject, FLatentActionInfo LatentInfo)
{
	using namespace GlobalFunctionLibraryDialoguePrivate;
	AMyGameMode* GameMode = nullptr;
	FDialogueTimeline Timeline;
	if (!PlayActor || !FindSequence(Dialogue, Sequence, WorldContextObject, GameMode, Timeline))
	{
		return;
	}
	if (UDialoguePlayerComponent* Player = GameMode->GetDialoguePlayer())
	{
		Player->PlayDialogueSequenceDelay(Timeline, FText::GetEmpty(), AdditionalSpeakers, LatentInfo, PlayActor, 0.f, 1.f, SpokenSequenceColor, nullptr,
			ESoundEffectSourcePresetChainType::SEC_None);
	}
}

void UGlobalFunctionLibrary::PlayRadioDialogueSequence(TSubclassOf<AInteractiveDialogueData> Dialogue, int32 /*ID*/, FName Sequence, FText SpeakerName,
	UObject* WorldContextObject, TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers, bool bCanSkip)
{
	GlobalFunctionLibraryDialoguePrivate::PlayRadio(Dialogue, Sequence, WorldContextObject, AdditionalSpeakers, bCanSkip,
		[&SpeakerName](UDialoguePlayerComponent& Player, const FDialogueTimeline& Timeline, const TArray<FDialogueAdditionalSpeaker>& Speakers) {
			Player.PlayRadioDialogueSequence(Timeline, SpeakerName, Speakers, ESoundEffectSourcePresetChainType::SEC_Radio);
		});
}

void UGlobalFunctionLibrary::PlayRadioDialogueSequenceDelay(TSubclassOf<AInteractiveDialogueData> Dialogue, int32 /*ID*/, FName Sequence,
	FText SpeakerName, UObject* WorldContextObject, FLatentActionInfo LatentInfo, TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers, bool bCanSkip)
{
	GlobalFunctionLibraryDialoguePrivate::PlayRadio(Dialogue, Sequence, WorldContextObject, AdditionalSpeakers, bCanSkip,
		[&SpeakerName, &LatentInfo](UDialoguePlayerComponent& Player, const FDialogueTimeline& Timeline, const TArray<FDialogueAdditionalSpeaker>& Speakers) {
			Player.PlayRadioDialogueSequenceDelay(Timeline, SpeakerName, LatentInfo, Speakers, ESoundEffectSourcePresetChainType::SEC_Radio);
		});
}

void UGlobalFunctionLibrary::PlayTextDialogueSequence(const TSubclassOf<AInteractiveDialogueData> Dialogue, const FName Sequence,
	TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers, UObject* WorldContextObject)
{
	using namespace GlobalFunctionLibraryDialoguePrivate;
	AMyGameMode* GameMode = nullptr;
	FDialogueTimeline Timeline;
	if (!FindSequence(Dialogue, Sequence, WorldContextObject, GameMode, Timeline))
	{
		return;
	}
	// Only the subtitles stay.
	Timeline.AudioEvents.Empty();
	Timeline.AnimEvents.Empty();
	Timeline.AnimFaceEvents.Empty();
	if (UDialoguePlayerComponent* Player = GameMode->GetDialoguePlayer())
	{
		Player->PlayCustomTextSequence(Timeline, AdditionalSpeakers);
	}
}
