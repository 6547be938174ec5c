/*
 * Adds one sound-file feature to a dialogue fragment, readable as a property or, through the
 * interface, without knowing this class.
 */
#pragma once

// UCorvaneVOfile: a dialogue fragment with its voice-over line.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneDialogueFragment.h"
#include "Story/Objects/CorvaneObjectWithSoundFileFeature.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneVOfile.generated.h"

class UCorvaneSoundFileFeature;

UCLASS(BlueprintType)
class UCorvaneVOfile : public UCorvaneDialogueFragment, public ICorvaneObjectWithSoundFileFeature
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneSoundFileFeature* GetFeatureSoundFile() const override;

	// Being a UPROPERTY, the reference is visible to the garbage collector, which keeps the
	// feature alive.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneSoundFileFeature> SoundFile;
};
