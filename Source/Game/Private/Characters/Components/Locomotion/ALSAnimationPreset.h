/*
 * Holds boolean switches that start out false, so a new preset takes nothing over until its asset
 * sets a flag. One struct of six body parts serves both overlay passes, while the additive and IK
 * switches sit directly in the preset class.
 */
#pragma once

// UALSAnimationPreset: which body parts a scripted layered animation takes over from the
// locomotion pose (overlay and post-overlay layers, additive parts, hand and leg IK). Plays pass
// the preset class's default object.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ALSAnimationPreset.generated.h"

// Used once for the overlay pass and once for the post-overlay pass, so a part added here appears
// in both. The two sets are independent of each other.
USTRUCT(BlueprintType)
struct FCharacterOverlayLayers
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	bool bUseOverlayLegs = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	bool bUseOverlayPelvis = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	bool bUseOverlaySpine = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	bool bUseOverlayHead = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	bool bUseOverlayArmLeft = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	bool bUseOverlayArmRight = false;
};

// Because readers get the class default object, these values are shared by the plays that use the
// same class. Treat them as constant at run time: a write for one play would show up in the
// others.
UCLASS(Blueprintable, BlueprintType)
class UALSAnimationPreset : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	FCharacterOverlayLayers OverlayLayers;

	// Setting a part here does not set it in OverlayLayers; a part wanted in both passes needs
	// both flags.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layers")
	FCharacterOverlayLayers PostOverlayLayers;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Additive")
	bool bUseAdditiveLegs = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Additive")
	bool bUseAdditivePelvis = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Additive")
	bool bUseAdditiveSpine = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Additive")
	bool bUseAdditiveHead = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Additive")
	bool bUseAdditiveArmLeft = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Additive")
	bool bUseAdditiveArmRight = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "IK")
	bool bUseLeftHandIK = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "IK")
	bool bUseRightHandIK = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "IK")
	bool bUseLeftLegIK = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "IK")
	bool bUseRightLegIK = false;
};
