#pragma once

// USlomoModeComponent: the player's bullet time. It owns the gauge (drained while bullet time runs,
// refilled a little every idle tick), the cooldown after a stop, and what bullet time does each
// frame: the global time dilation asked for as an ability, the player's own dilation, the enter and
// exit screen effects and the global audio pitch, all ramped by curves. The slow-motion ability
// switches it on and off; the HUD reads the getters.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/LightweightPostProcessData.h"
#include "Templates/Function.h"

#include "SlomoModeComponent.generated.h"

class UCurveFloat;
class ULightweightPostProcess;
struct FOnAttributeChangeData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSlomoResourceDepleted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSlomoResourceFull);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class USlomoModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USlomoModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Slomo")
	float GetConsumedPercentagePerSecond() const { return ConsumedPercentagePerSecond; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Slomo")
	float GetCurrentSlomoValue() const { return CurrentSlomoValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Slomo")
	bool GetIsActive() const { return bSlomoActive; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Slomo")
	float GetSlomoCooldownSecondsLeft() const { return CooldownSecondsLeft; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Slomo")
	float GetSlomoMaxValue() const { return SlomoMaxValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Slomo")
	float GetSlomoMinValueToActive() const { return SlomoMinValueToActive; }

	// Starts or stops bullet time; a stop starts the cooldown.
	void SetSlomoActive(bool bActive);
	// The ability is given (or taken away).
	void SetSlomoEnabled(bool bEnabled) { bSlomoEnabled = bEnabled; }
	// Given, not running, no cooldown, the gauge strictly above the minimum, and a weapon in use.
	bool CanActivateSlomo() const;

	// Gives back Fraction of the maximum (0.25 is a quarter), never above the maximum.
	UFUNCTION(BlueprintCallable, Category = "Slomo")
	void RegainSlomoPercentage(float Fraction);

	// The gauge ran out while bullet time ran (it has stopped by then).
	FOnSlomoResourceDepleted OnResourceDepletedDelegate;
	// The gauge refilled to the maximum.
	FOnSlomoResourceFull OnResourceFullDelegate;
	// Run with the tick's delta at the end of every tick while set (the ability's material fade).
	TFunction<void(float)> TickCallback;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo|Screen")
	FLightweightPostProcessData PostProcessEnterData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo|Screen")
	FLightweightPostProcessData PostProcessExitData;

	// The owner's own dilation (a factor on the global one) while bullet time runs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo")
	float CustomDilationTimeForOwner = 1.0f;

	// Raised by the focus skill bonus.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo")
	float SlomoMaxValue = 100.0f;

	// The gauge must be above this to start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo")
	float SlomoMinValueToActive = 20.0f;

	// Drain per second while running.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo")
	float ConsumedPercentagePerSecond = 10.0f;

	// Drained at once when starting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo")
	float AmountValueToConsumeWhenActivated = 0.0f;

	// Refill per idle tick (per tick, not per second).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo")
	float SlomoRegainCostRate = 0.25f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo")
	float CooldownSeconds = 0.0f;

	// Global time dilation by blend time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo|Curves")
	TObjectPtr<UCurveFloat> SlomoBlendCurve;

	// Weight of the enter effect by time since the start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo|Curves")
	TObjectPtr<UCurveFloat> PostProcessEnterBlendCurve;

	// Weight of the exit effect by time since the stop.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo|Curves")
	TObjectPtr<UCurveFloat> PostProcessExitBlendCurve;

	// Global audio pitch by blend time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slomo|Curves")
	TObjectPtr<UCurveFloat> GlobalAudioPitchChangeBlendCurve;

	bool bSlomoEnabled = false;
	bool bSlomoActive = false;
	float CurrentSlomoValue = 0.0f;
	// SlomoMaxValue before the focus bonus.
	float BaseSlomoMaxValue = 0.0f;
	float CooldownSecondsLeft = 0.0f;
	float SlomoBlendTime = 0.0f;
	// Time since the current enter or exit effect began.
	float PostProcessBlendTime = 0.0f;
	float AudioPitchBlendTime = 0.0f;
	// Value ranges of the curves; they bound the blend times.
	float SlomoCurveMaxValue = 0.0f;
	float SlomoCurveMinValue = 0.0f;
	float PostProcessEnterCurveMaxValue = 0.0f;
	float PostProcessExitCurveMaxValue = 0.0f;
	float AudioPitchCurveMaxValue = 0.0f;
	float AudioPitchCurveMinValue = 0.0f;

	// Rooted while the component is initialised.
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessEnter;
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessExit;

private:
	void OnFocusBonusChanged(const FOnAttributeChangeData& Data);
	// Not running any more: the enter effect off, the cooldown started.
	void StopRunning();
	void SetGlobalPitch(float Pitch) const;
};
