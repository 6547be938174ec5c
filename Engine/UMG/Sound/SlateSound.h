#pragma once

// A sound a widget plays on press, hover or change: a reference to a sound asset. UMG sits below
// the audio module, so the asset is held as a plain object and played by whoever owns audio.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "SlateSound.generated.h"

class UObject;

USTRUCT(BlueprintType)
struct FSlateSound
{
	GENERATED_BODY()

	FSlateSound() = default;

	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }

	bool operator==(const FSlateSound& Other) const { return ResourceObject == Other.ResourceObject; }
	bool operator!=(const FSlateSound& Other) const { return !(*this == Other); }

	// A sound asset (a USoundBase), or null for silence.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TObjectPtr<UObject> ResourceObject = nullptr;
};
