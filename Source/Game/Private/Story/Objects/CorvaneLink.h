/*
 * Stores a link as its look on the location plus Target, the id of the object it leads to.
 * Visibility, selectability, the name display and the shadow all start at their off value, so
 * nothing is switched on until exported data or an edit does it.
 */
#pragma once

// UCorvaneLink: a link on a location, with the properties the story export fills.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectWithColor.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithPosition.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithSize.h"
#include "Interfaces/ArticyObjectWithTarget.h"
#include "Interfaces/ArticyObjectWithText.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyId.h"
#include "Objects/ArticyLink.h"
#include "Objects/ArticySize.h"
#include "Story/Objects/CorvaneSelectabilityModes.h"
#include "Story/Objects/CorvaneVisibilityModes.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneLink.generated.h"

UCLASS(BlueprintType)
class UCorvaneLink : public UArticyLink, public IArticyObjectWithColor, public IArticyObjectWithText,
	public IArticyObjectWithExternalId, public IArticyObjectWithPosition, public IArticyObjectWithZIndex,
	public IArticyObjectWithSize, public IArticyObjectWithTarget, public IArticyObjectWithShortId
{
	GENERATED_BODY()

public:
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

	// An id rather than a pointer, so the link does not keep its target loaded. Resolve it before
	// use and allow for an id that matches nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FArticyId Target;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ShortId = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ECorvaneVisibilityModes Visibility = ECorvaneVisibilityModes::Invisible;

	// This class declares no display name itself; DisplayNameColor, DisplayNameSize and
	// ShowDisplayName only describe how one looks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FLinearColor DisplayNameColor = FLinearColor(0.f, 0.f, 0.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 DisplayNameSize = 0;

	// Stored apart from Visibility, and nothing here ties the two together: a link set to
	// Selectable still holds Invisible until that is changed as well.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ECorvaneSelectabilityModes Selectability = ECorvaneSelectabilityModes::Unselectable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool ShowDisplayName = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool DropShadow = false;
};
