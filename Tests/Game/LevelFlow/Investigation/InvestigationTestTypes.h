#pragma once

// What the investigation suites build crime scenes from: a scene with a cine camera on a gimbal,
// a place for the player, an interactive component and an icon; clues with a box the crosshair
// trace hits, a billboard, an interactive component, the evidence component and a tagged evidence
// widget; and the widgets, whose blueprint events (like the clues') are written down in order.

#include "CoreMinimal.h"
#include "HUD/QuickInfo.h"
#include "LevelFlow/Investigation/BaseCSIOverlay.h"
#include "LevelFlow/Investigation/BaseEvidenceData.h"
#include "LevelFlow/Investigation/CSIInitializer.h"
#include "LevelFlow/Investigation/InvestigationHelper.h"
#include "Player/Context/PlayerContextPreset.h"

#include "InvestigationTestTypes.generated.h"

class UBillboardComponent;
class UBoxComponent;
class UCapsuleComponent;
class UCSIComponent;
class UCineCameraComponent;
class UInteractiveComponent;
class UPivotComponent;
class UWidgetComponent;

namespace InvestigationTest
{
// Every recorded event, as "Who.Event(arguments)".
TArray<FString>& Calls();
void Record(const FString& Who, const FString& Event);
// The recorded calls of one source ("Overlay", a clue's name), without the prefix.
TArray<FString> CallsOf(const FString& Who);
FString VisibilityName(ESlateVisibility Visibility);
} // namespace InvestigationTest

UCLASS()
class ACSITestScene : public ACSIInitializer
{
	GENERATED_BODY()

public:
	ACSITestScene(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;
	UPROPERTY()
	TObjectPtr<USceneComponent> Gimbal;
	UPROPERTY()
	TObjectPtr<UCineCameraComponent> Camera;
	// Where the player stands while investigating.
	UPROPERTY()
	TObjectPtr<UCapsuleComponent> PlayerPlace;
	UPROPERTY()
	TObjectPtr<UInteractiveComponent> Interactive;
	UPROPERTY()
	TObjectPtr<UWidgetComponent> Icon;
	UPROPERTY()
	TObjectPtr<UPivotComponent> Pivot;
};

// A scene built without a cine camera.
UCLASS()
class ACSITestSceneWithoutCamera : public ACSIInitializer
{
	GENERATED_BODY()

public:
	ACSITestSceneWithoutCamera(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UInteractiveComponent> Interactive;
};

UCLASS()
class ACSITestHelper : public AInvestigationHelper
{
	GENERATED_BODY()

public:
	ACSITestHelper(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
	UPROPERTY()
	TObjectPtr<UBillboardComponent> Billboard;
	UPROPERTY()
	TObjectPtr<UInteractiveComponent> Interactive;
	UPROPERTY()
	TObjectPtr<UCSIComponent> Evidence;
	UPROPERTY()
	TObjectPtr<UWidgetComponent> EvidenceWidget;

	// What GetHighlightedActors answers.
	UPROPERTY()
	TArray<TObjectPtr<AActor>> Highlighted;

	void SetActive_Implementation(bool bActive) override;
	void SetAlwaysShowOutline_Implementation(bool bAlwaysShowOutline) override;
	void ChangeIcon_Implementation(UTexture2D* NewIcon, bool bForceVisible) override;
	void ChangeIconWidgetVisibility_Implementation(ESlateVisibility Visibility) override;
	void ChangeInteraction_Implementation(EInteractionMethod InteractionMethod, bool bInteractive) override;
	void ShowIconWithOpacity_Implementation() override;
	TArray<AActor*> GetHighlightedActors_Implementation() override;

	// The clue's own broadcast, heard as the scene hears it.
	UFUNCTION()
	void HeardFinished(AInvestigationHelper* Helper);
};

// A clue with only the evidence component and a given number of tagged evidence widgets.
UCLASS()
class ACSITestEvidenceHolder : public AActor
{
	GENERATED_BODY()

public:
	ACSITestEvidenceHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCSIComponent> Evidence;
	UPROPERTY()
	TObjectPtr<UWidgetComponent> First;
	UPROPERTY()
	TObjectPtr<UWidgetComponent> Second;
};

UCLASS()
class UCSITestEvidence : public UBaseEvidenceData
{
	GENERATED_BODY()

public:
	void SetEvidenceDetailsText_Implementation(const FText& Text) override;
	void SetEvidenceImage_Implementation(UTexture2D* Texture) override;
};

UCLASS()
class UCSITestQuickInfo : public UQuickInfo
{
	GENERATED_BODY()

public:
	void ShowMessage_Implementation(FName Message, const FText& LocalizedMessage, UWidget* Parent, bool bAutomaticallyHide) override;
	void ShowMessageAndTexture_Implementation(FName Message, const FText& LocalizedMessage, UTexture2D* Texture, UWidget* Parent,
		bool bAutomaticallyHide) override;
};

// The overlay's events, written down; its blueprint (the fixture WBP_TestCSIOverlay) gives it the
// leave hint and the closing animation.
UCLASS()
class UCSITestOverlay : public UBaseCSIOverlay
{
	GENERATED_BODY()

public:
	void ShowHelperText_Implementation() override;
	void HideHelperText_Implementation() override;
	void SetTextBasedOnFoundCandidate_Implementation(bool bFoundCandidate) override;
	void ShowAnalysis_Implementation() override;
	void HideAnalysis_Implementation() override;
	void SetTextPercentageValue_Implementation(const FText& Text) override;
	void UpdatePercent_Implementation() override;
	void SetProgressBar_Implementation(const FText& Text) override;
	void SetEvidenceDataTextAndTexture_Implementation(const FText& Text, UTexture2D* Texture) override;
	void ShowOutcome_Implementation() override;
	void HideOutcome_Implementation() override;
	void UpdateCompassRotation_Implementation(UCineCameraComponent* CineCameraComponent) override;
	void SetHorizontalBoxLeaveVisibility_Implementation(bool bVisible) override;
};

UCLASS()
class UCSITestEntryContext : public UPlayerContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCSITestEntryUIContext : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCSITestLeaveContext : public UPlayerContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCSITestLeaveWeaponContext : public UPlayerContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UCSITestLeaveUIContext : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

// Hears the scene's two events.
UCLASS()
class UCSITestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnStarted() { ++Started; }
	UFUNCTION()
	void OnFinished(ACSIInitializer* Scene) { Finished.Add(Scene); }
	// A clue's interaction attempts.
	UFUNCTION()
	void OnAttemptStarted() { ++AttemptsStarted; }
	UFUNCTION()
	void OnAttemptBroken() { ++AttemptsBroken; }

	int32 Started = 0;
	TArray<ACSIInitializer*> Finished;
	int32 AttemptsStarted = 0;
	int32 AttemptsBroken = 0;
};
