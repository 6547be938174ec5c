/*
 * Stores the data of one line and serves as base class for templates such as
 * UCorvaneIsRecommended, so a change to a property here reaches those too. Unlike UCorvaneDialogue
 * it has a speaker, menu text and stage directions, but declares no display name, preview image or
 * attachments.
 */
#pragma once

// UCorvaneDialogueFragment: one line of a dialogue, with the properties the story export fills.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithMenuText.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithSpeaker.h"
#include "Interfaces/ArticyObjectWithStageDirections.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyDialogueFragment.h"
#include "Objects/ArticyId.h"
#include "Objects/ArticySize.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDialogueFragment.generated.h"

class UArticyInputPin;
class UArticyOutputPin;

UCLASS(BlueprintType)
class UCorvaneDialogueFragment : public UArticyDialogueFragment, public IArticyObjectWithMenuText, public IArticyObjectWithStageDirections,
	public IArticyObjectWithSpeaker, public IArticyObjectWithColor, public IArticyObjectWithText,
	public IArticyObjectWithExternalId, public IArticyObjectWithPosition, public IArticyObjectWithZIndex,
	public IArticyObjectWithSize, public IArticyObjectWithShortId
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText MenuText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText StageDirections;

	// The speaker is stored as an id, so it must be resolved to an object before its name or
	// features can be read, and the caller should allow for an id that matches nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FArticyId Speaker;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SplitHeight = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor Color = FLinearColor(0.f, 0.f, 0.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ExternalId;

	// There is no initializer, but Unreal zeroes the memory of a UObject before its constructor
	// runs, so an unset position is (0, 0).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D Position;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ZIndex = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FArticySize Size;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ShortId = 0;

	// Pins are separate objects, and an array slot can be left empty in the editor, so check an
	// entry for null before using it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UArticyInputPin>> InputPins;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UArticyOutputPin>> OutputPins;
};
