/*
 * Picks the cutscene event out of the calls passing through ProcessEvent by its name, reads its
 * arguments by reflection, keeps the sequence player in CutsceneSource and starts it.
 */
#include "Dev/DevCutscenePlayer.h"

#include "LevelSequence/MovieSceneSequencePlayer.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogDevCutscenePlayer);

void UDevCutscenePlayer::ProcessEvent(UFunction* Function, void* Parms)
{
	Super::ProcessEvent(Function, Parms);
	static const FName PlayCutsceneName(TEXT("PlayCutscene"));
	if (!Function || !Parms || Function->GetFName() != PlayCutsceneName)
	{
		return;
	}
	UMovieSceneSequencePlayer* Source = nullptr;
	bool bIsSkippable = false;
	// Arguments are told apart by property type, not by name: the object one supplies the sequence
	// player, the bool one the skippable flag used in the log.
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(*It))
		{
			Source = Cast<UMovieSceneSequencePlayer>(Object->GetObjectPropertyValue_InContainer(Parms));
		}
		else if (const FBoolProperty* Bool = CastField<FBoolProperty>(*It))
		{
			bIsSkippable = Bool->GetPropertyValue_InContainer(Parms);
		}
	}
	CutsceneSource = Source;
	if (Source)
	{
		UE_LOG(LogDevCutscenePlayer, Display, TEXT("%s plays the cutscene (%s)"), *GetName(), bIsSkippable ? TEXT("skippable") : TEXT("not skippable"));
		Source->Play();
	}
}
