/*
 * Stores one dialogue as plain properties, on top of what UArticyDialogue provides. The interfaces
 * in the base list let generic code treat it like the fragments, documents and other story objects
 * that share a color, text, position or size. Attachments refers to other objects by id, while the
 * preview image and the pins are held as object pointers.
 */
#pragma once

// UCorvaneDialogue: a dialogue of the story, with the properties the story export fills.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectWithAttachments.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithDisplayName.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithPreviewImage.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyDialogue.h"
#include "Objects/ArticyId.h"
#include "Objects/ArticySize.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDialogue.generated.h"

class UArticyInputPin;
class UArticyOutputPin;
class UArticyPreviewImage;

UCLASS(BlueprintType)
class UCorvaneDialogue : public UArticyDialogue, public IArticyObjectWithAttachments, public IArticyObjectWithDisplayName,
	public IArticyObjectWithPreviewImage, public IArticyObjectWithColor, public IArticyObjectWithText,
	public IArticyObjectWithExternalId, public IArticyObjectWithPosition, public IArticyObjectWithZIndex,
	public IArticyObjectWithSize, public IArticyObjectWithShortId
{
	GENERATED_BODY()

public:
	// These are ids, not pointers: an entry has to be looked up to get an object, and it does not
	// keep that object loaded.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FArticyId> Attachments;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UArticyPreviewImage> PreviewImage;

	// Opaque black until set. Without the explicit alpha of 1 the zeroed memory of a new object
	// would leave a fully transparent color.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor Color = FLinearColor(0.f, 0.f, 0.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ExternalId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D Position;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ZIndex = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FArticySize Size;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ShortId = 0;

	// UPROPERTY on the array makes the garbage collector follow the pins; a bare array of pointers
	// would not keep them alive.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UArticyInputPin>> InputPins;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UArticyOutputPin>> OutputPins;
};
