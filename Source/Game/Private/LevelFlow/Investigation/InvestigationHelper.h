#pragma once

// AInvestigationHelper: one clue of a crime scene. It carries an interactive component, the
// evidence component, a billboard that marks where its icon sits on screen and usually a box that
// the scene's crosshair trace hits. It reports when it has been investigated; how it looks (icon,
// outline, interaction mode, highlighted actors) is its blueprint's, through the events below.

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "InvestigationHelper.generated.h"

class AFPPCharacter;
class UBillboardComponent;
class UCSIComponent;
class UInteractiveComponent;
class UTexture2D;
class UUserWidget;

class AInvestigationHelper;
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInvestigationHelperFinished, AInvestigationHelper*, InvestigationHelper);

UCLASS(Blueprintable)
class AInvestigationHelper : public AActor
{
	GENERATED_BODY()

public:
	AInvestigationHelper(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The icon, and whether the scene finds the clue at all, follow the icon's distance to the
	// screen centre instead of the crosshair trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	bool bShowIconDependingOnDistanceToCrosshair = false;

	// Compared with the icon's squared distance to the screen centre, in pixels.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	float MinDistToCrosshairToShowicon = 200.0f;

	UPROPERTY(BlueprintAssignable, Category = "Investigation")
	FOnInvestigationHelperFinished OnInvestigationFinished;

	// The optional message shown once the clue is investigated.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	TSubclassOf<UUserWidget> InvestigationFinishedWidget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	FText InvestigationFinishedText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	TObjectPtr<UTexture2D> InvestigationFinishedTextureImage;

	UPROPERTY(BlueprintReadOnly, Category = "Investigation")
	TObjectPtr<UInteractiveComponent> InteractiveComponent;

	UPROPERTY(BlueprintReadOnly, Category = "Investigation")
	TObjectPtr<UCSIComponent> CSIComponent;

	// Its world location is the icon's position for the crosshair test.
	UPROPERTY(BlueprintReadOnly, Category = "Investigation")
	TObjectPtr<UBillboardComponent> BillboardComponent;

	// ---- The blueprint's side ----

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	void SetActive(bool bActive);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	void SetAlwaysShowOutline(bool bAlwaysShowOutline);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	void ChangeIcon(UTexture2D* NewIcon, bool bForceVisible);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	void ChangeIconWidgetVisibility(ESlateVisibility Visibility);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	void ChangeInteraction(EInteractionMethod InteractionMethod, bool bInteractive);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	void ShowIconWithOpacity();
	// The actors the scene's camera focuses on once the clue is investigated; none natively.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	TArray<AActor*> GetHighlightedActors();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Investigation")
	void EmptyHighlightedActors();

	// ---- Native ----

	// The end of the clue's investigation: the scene hears of it first, then the clue goes
	// inactive and shows its message.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	void OnInteractFPPSuccess(AFPPCharacter* FPPCharacter);

	// Whether the icon is close enough to the screen centre: its squared pixel distance (scaled
	// by the player's range skill) against DistanceMultiplier times the threshold. Always true for
	// a clue found by the trace.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	bool ShowIconBasedOnDistanceToCrosshair(float DistanceMultiplier);

	// The first interactive component, looked up each call.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Investigation")
	UInteractiveComponent* GetInteractiveComponent() const;

	// Seconds the clue must be looked at: the interactive component's own time when it overrides,
	// else the player's interaction time for it; 0 without either.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Investigation")
	float GetInvestigationTime() const;

	// Ends the clue's investigation through its interactive component.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	void CompleteInvestigation(AFPPCharacter* FPPCharacter);

	// The response of the first box component to Channel; nothing without one.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	void SetBoxCollisionResponse(ECollisionChannel Channel, ECollisionResponse Response);

	void PostInitializeComponents() override;
};
