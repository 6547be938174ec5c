#pragma once

// FDialogueSceneSave: the scene settings the dialogue-scene editor saves for one sequence, with
// the shots each scene camera may serve (FSingleCameraSave).

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

#include "DialogueSceneSave.generated.h"

class ADialogueScene;

UENUM(BlueprintType)
enum class EDialogueCameraStyle : uint8
{
	None = 0,
	FPP = 1,
	TPP = 2
};

USTRUCT(BlueprintType)
struct FSingleCameraSave
{
	GENERATED_BODY()

	// The shot indices of the sequence this camera may be used in.
	UPROPERTY(VisibleAnywhere, Category = "Dialogue")
	TArray<int32> AvailableInDialoguesWithIDArray;
};

USTRUCT(BlueprintType)
struct FDialogueSceneSave
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TSubclassOf<ADialogueScene> DialogueScene;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	EDialogueCameraStyle DialogueCameraStyle = EDialogueCameraStyle::TPP;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bUseDefaultFadeOptions = true;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bUseStartDialogueFadeIn = true;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bUseStartDialogueFadeOut = true;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bUseEndDialogueFadeIn = true;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bUseEndDialogueFadeOut = true;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float FadeInTransitionTime = 1.0f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float FadeInBlackScreenTime = 1.5f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float FadeInBlackScreenToNormalTime = 0.5f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float FadeOutTransitionTime = 0.5f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float FadeOutBlackScreenTime = 0.5f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float FadeOutBlackScreenToNormalTime = 0.5f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bDontShowHUDWhenDialogueEnd = false;

	// Scene camera component name to the shots it may serve.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TMap<FString, FSingleCameraSave> AvaiableCamerasForTextWithIDMap;
};
