/*
 * Stores a document as display and layout data. It declares the same color, text, id, position and
 * size properties as UCorvaneDialogue, but no pins, attachments or preview image. The interfaces
 * both classes implement let one routine handle the two.
 */
#pragma once

// UCorvaneDocument: a document, with the properties the story export fills.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithDisplayName.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyDocument.h"
#include "Objects/ArticySize.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneDocument.generated.h"

UCLASS(BlueprintType)
class UCorvaneDocument : public UArticyDocument, public IArticyObjectWithDisplayName, public IArticyObjectWithColor,
	public IArticyObjectWithText, public IArticyObjectWithExternalId, public IArticyObjectWithPosition,
	public IArticyObjectWithZIndex, public IArticyObjectWithSize, public IArticyObjectWithShortId
{
	GENERATED_BODY()

public:
	// Saved assets and Blueprints refer to properties by name, so renaming one loses its stored
	// value unless a redirect is added.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText DisplayName;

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

	// 0 is the start value, so it is also what a document shows whose short id was not filled in.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ShortId = 0;
};
