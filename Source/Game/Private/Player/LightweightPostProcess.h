#pragma once

// ULightweightPostProcess: a post-process the player's components put into the view without a
// volume actor; its settings say which effects it overrides.

#include "CoreMinimal.h"
#include "Engine/Scene.h"
#include "Player/LightweightPostProcessData.h"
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

	// The first call takes the data's values and puts the object into the view; later calls
	// change nothing.
	void Apply(const FLightweightPostProcessData& Data);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	float Priority = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	float BlendRadius = 0.0f;

	// Faded and switched directly by the components that own the object.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	float BlendWeight = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	bool bIsEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	bool bIsUnbound = false;
};
