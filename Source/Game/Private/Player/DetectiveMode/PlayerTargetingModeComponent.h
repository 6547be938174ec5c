#pragma once

// UPlayerTargetingModeComponent: while the detective mode is on and the aim input is held, picks
// registered aim targets one at a time inside the screen's target limit and runs the targeting
// frame onto each; a target that reached the highlight is not picked again until targeting stops.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Core/SmartTimerManager.h"
#include "Delegates/Delegate.h"
#include "Player/LightweightPostProcessData.h"
#include "Templates/SubclassOf.h"

#include "PlayerTargetingModeComponent.generated.h"

class AWeapon;
class FViewport;
class UAbilitySystemComponent;
class UCameraComponent;
class UDetectiveModeComponent;
class UFPPThrowerComponent;
class ULightweightPostProcess;
class UMaterialInstance;
class UPlayerTargetingManager;
class UPlayerTargetingWidget;
class UTargetingAimComponent;
class UWeaponComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerTargetingModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerTargetingModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float MinPawnRenderedTime = 0.2f;

	// A target this far from the camera or farther is never eligible.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float MaxDistanceToAim = 1000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float FarTargetingCameraDotProduct = 0.8f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float NearTargetingCameraDotProduct = 0.4f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	float NearFarDistanceBoundary = 250.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	TSubclassOf<UPlayerTargetingWidget> TargetingWidgetClass;

	// Drives one targeting animation (0 to 1 over the curve's time).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	FSmartTimerData VisualTargetingData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	TObjectPtr<UMaterialInstance> TargetingOutlineWeightedBlendable;

	// Switching targeting off clears every target's already-targeted mark.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	bool bRefreshAimingTargetsOnEveryActivateAttempt = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	bool bOnlyOutlineAfterTargeted = false;

	// The current target is kept even when its eligibility test fails.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	bool bCanTargetingContinueThroughWalls = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targeting")
	bool bShouldUseTargetingWithScopeWeapons = false;

	UPROPERTY(BlueprintReadOnly, Category = "Targeting")
	TObjectPtr<UPlayerTargetingWidget> TargetingWidget;

	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> VisualTargetingModePostProcess;

	UPROPERTY(Transient)
	TObjectPtr<USmartTimerManager> SmartTimerManager;

	UPROPERTY(Transient)
	TObjectPtr<UDetectiveModeComponent> DetectiveModeComponent;

	UPROPERTY(Transient)
	TObjectPtr<UFPPThrowerComponent> ThrowerComponent;

	// ---- Operations ----

	UFUNCTION(BlueprintCallable, Category = "Targeting")
	void OnWeaponEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);

	// Stores whether the aim input is held.
	UFUNCTION(BlueprintCallable, Category = "Targeting")
	void InputPressed(bool bPressed) { bInputHeld = bPressed; }

	UFUNCTION(BlueprintPure, Category = "Targeting")
	bool IsInputHeld() const { return bInputHeld; }

	UFUNCTION(BlueprintPure, Category = "Targeting")
	bool IsTargetingActive() const { return bTargetingActive; }

	// The owner's camera (zero vectors without one).
	FVector GetViewLocation() const;
	FVector GetViewDirection() const;

	UTargetingAimComponent* GetCurrentTarget() const { return CurrentTarget; }

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
	enum : int32
	{
		VisualTargetingTimerId = 1,
	};

	void SetTargetingActive(bool bActive);
	void StopTargeting();
	void FindTarget();
	void ForgetTarget();
	bool IsTargetingWanted() const;
	void OnViewportResized(FViewport* Viewport, uint32 Unused);

	UPlayerTargetingManager* TargetingManager = nullptr;
	UCameraComponent* CameraComponent = nullptr;
	UTargetingAimComponent* CurrentTarget = nullptr;
	UAbilitySystemComponent* AbilitySystemComponent = nullptr;
	UWeaponComponent* BoundWeaponComponent = nullptr;
	FLightweightPostProcessData OutlinePostProcessData;
	FDelegateHandle ViewportResizedHandle;
	bool bTargetingActive = false;
	bool bInputHeld = false;
	bool bInstantScanTag = false;
	bool bCurrentWeaponHasScope = false;
};
