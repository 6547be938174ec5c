#pragma once

// UArticyObjectWithPreviewImage: a story object with its preview image (the property PreviewImage).
// A class declares the interface and the property under exactly that name; the accessors find it
// through reflection.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectProperty.h"
#include "Objects/ArticyPreviewImage.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "ArticyObjectWithPreviewImage.generated.h"

UINTERFACE(MinimalAPI)
class UArticyObjectWithPreviewImage : public UInterface
{
	GENERATED_BODY()
};

class IArticyObjectWithPreviewImage
{
	GENERATED_BODY()

public:
	// The object's PreviewImage; none when its class has no PreviewImage holding a UArticyPreviewImage.
	UArticyPreviewImage* GetPreviewImage() const { return ArticyObjectProperty::GetObject<UArticyPreviewImage>(_getUObject(), TEXT("PreviewImage")); }
	void SetPreviewImage(UArticyPreviewImage* Value) { ArticyObjectProperty::SetObject<UArticyPreviewImage>(_getUObject(), TEXT("PreviewImage"), Value); }
};
