/*
 * Stores a spot as three groups of plain properties: the texts and ids, the placement on the
 * location, and the look of its name and outline. It shares the visibility, selectability and name
 * settings with UCorvaneLink, but adds a display name, a preview image and an outline and has no
 * target. The class does no work of its own, so code that reads it has to combine the settings
 * itself.
 */
#pragma once

// UCorvaneSpot: a spot on a location, with the properties the story export fills.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithDisplayName.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithPreviewImage.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticySize.h"
#include "Objects/ArticySpot.h"
#include "Story/Objects/CorvaneOutlineStyle.h"
#include "Story/Objects/CorvaneSelectabilityModes.h"
#include "Story/Objects/CorvaneVisibilityModes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneSpot.generated.h"

class UArticyPreviewImage;

UCLASS(BlueprintType)
class UCorvaneSpot : public UArticySpot, public IArticyObjectWithDisplayName, public IArticyObjectWithColor,
	public IArticyObjectWithText, public IArticyObjectWithExternalId, public IArticyObjectWithPosition,
	public IArticyObjectWithZIndex, public IArticyObjectWithSize, public IArticyObjectWithPreviewImage,
	public IArticyObjectWithShortId
{
	GENERATED_BODY()

public:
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

	// Null until set, so a spot without a preview image has to be handled by the reader.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UArticyPreviewImage> PreviewImage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ShortId = 0;

	// Starts as Invisible, so a spot created without exported data stays hidden until this is
	// changed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ECorvaneVisibilityModes Visibility = ECorvaneVisibilityModes::Invisible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor DisplayNameColor = FLinearColor(0.f, 0.f, 0.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 DisplayNameSize = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor OutlineColor = FLinearColor(0.f, 0.f, 0.f, 1.f);

	// The outline starts with a size of 0 although its color is opaque black and its style Solid,
	// so setting only the color or style leaves an outline of no width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float OutlineSize = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ECorvaneOutlineStyle OutlineStyle = ECorvaneOutlineStyle::Solid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ECorvaneSelectabilityModes Selectability = ECorvaneSelectabilityModes::Unselectable;

	// DisplayName can hold text while this is false; check this flag as well before showing the
	// name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool ShowDisplayName = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool DropShadow = false;
};
