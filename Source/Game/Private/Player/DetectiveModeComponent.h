#pragma once

// UDetectiveModeComponent: the player's detective mode (highlighted clues and traces).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"

#include "DetectiveModeComponent.generated.h"

class ULightweightPostProcess;
class UUserWidget;
class UWidgetComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FOnDetectiveModeEvent, bool, bActivation, bool, bForced, bool, bBrutallyForced, int32, Level);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UDetectiveModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDetectiveModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// False leaves detective mode.
	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void SetDetectiveModeActiveState(bool bActive);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void DeactivateMode(bool bForced, bool bBrutallyForced);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "DetectiveMode")
	bool IsDetectiveModeActive() const { return bDetectiveModeActive; }

	// The mode turned on or off; the player's blueprint shows it.
	UPROPERTY(BlueprintAssignable, Category = "DetectiveMode")
	FOnDetectiveModeEvent OnDetectiveModeEvent;

	// ---- The enemy panel and the mode's screen effects ----

	// Shows the enemy panel beside the enemy looked at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|EnemyInfo")
	TObjectPtr<UWidgetComponent> WidgetComponentEnemyInfo;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|EnemyInfo")
	TSubclassOf<UUserWidget> WidgetComponentEnemyInfoClass;

	// The enemy panel is the HUD's, in its corner, instead of the one beside the enemy.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|EnemyInfo")
	bool bShowEnemyInfoInCorner = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	TArray<TObjectPtr<ULightweightPostProcess>> DetectiveModeLevelPostProcesses;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> EnterDetectiveModePostProcess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> ForceDetectiveModePostProcess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> LeaveDetectiveModePostProcess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> ActiveDetectiveModeEffectPostProcess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode|PostProcess")
	TObjectPtr<ULightweightPostProcess> CameraZoomModePostProcess;

	void BeginPlay() override;
	// The mode's timers stop and its screen effects leave the view.
	void UninitializeComponent() override;

	// ---- What the player's input reads ----

	// Factor on the player's movement input while the mode is on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	float DetectiveModeWalkspeedFactor = 0.5f;

	// False: starting to use a weapon ends the mode.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	bool bAllowUsingWeaponsInDetectiveMode = true;

	// Weapons may be used now: the mode is off or allows them.
	bool AllowsWeaponUse() const { return !bDetectiveModeActive || bAllowUsingWeaponsInDetectiveMode; }

private:
	bool bDetectiveModeActive = false;

	// ---- context ----
public:
	// Factor on the object-highlight pulse while the mode is on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectiveMode")
	float DetectiveModeHighlightMultiplier = 3.0f;
};
