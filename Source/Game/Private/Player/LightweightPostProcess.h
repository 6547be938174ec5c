#pragma once

// ULightweightPostProcess: a post-process the player's components put into the view without a
// volume actor; its settings say which effects it overrides.

#include "CoreMinimal.h"
#include "Engine/Scene.h"
#include "UObject/Object.h"

#include "LightweightPostProcess.generated.h"

UCLASS(BlueprintType)
class ULightweightPostProcess : public UObject
{
	GENERATED_BODY()

public:
	// The user settings switch film grain through the two film-grain override bits.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	FPostProcessSettings Settings;

	// ---- In the view or not ----

	// Set while the post-process is in the player's view.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "PostProcess")
	bool bActive = false;

	// Takes it out of the view; nothing when it is not in it.
	UFUNCTION(BlueprintCallable, Category = "PostProcess")
	void Remove();
};
