#pragma once

// AFPPCharacter: the first-person player character, reached from everywhere through the global
// function library.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "Player/GamepadAxisSettings.h"

#include "FPPCharacter.generated.h"

class UCameraComponent;
class UFPPHudWidget;
class UHealthComponent;
class USlomoModeComponent;
class UAimingComponent;
class ULightweightPostProcess;

UCLASS(Config = Game)
class AFPPCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AFPPCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Health")
	TObjectPtr<UHealthComponent> HealthComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Slomo")
	TObjectPtr<USlomoModeComponent> SlomoModeComponent;

	// Lets go of held inputs whose release the character may have missed (the window lost the
	// focus, the pad went away). The character holds none of its own yet; the releases are counted.
	virtual void ReleasePendingInputs();
	int32 GetPendingInputReleaseCount() const { return PendingInputReleaseCount; }

	// The largest raw detection level among the enemies that perceive the player; 0 when none does.
	// Saving waits for it to be exactly 0. Enemy perception writes it (SetRawDetectionLevel).
	float GetCurrentHighestRawDetectionLevel() const { return RawDetectionLevel; }
	void SetRawDetectionLevel(float Level) { RawDetectionLevel = Level; }

	// The player HUD widget, set at possession.
	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UFPPHudWidget> FPPHUDWidget;

	// Gamepad look scaling; the user settings write its two input scales.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FGamepadAxisSettings GamepadAxisSettings;

	// False while a cutscene holds the player.
	UPROPERTY(BlueprintReadOnly, Category = "Input")
	bool bInputEnabled = true;

	// ---- What the user settings set on the player ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aiming")
	TObjectPtr<UAimingComponent> AimingComponent;

	virtual void BeginPlay() override;

	// Aim, crouch and sprint toggle instead of being held.
	void SetToggleOptions(bool bInAimToggle, bool bInCrouchToggle, bool bInSprintToggle);
	bool IsAimToggle() const { return bAimToggle; }
	bool IsCrouchToggle() const { return bCrouchToggle; }
	bool IsSprintToggle() const { return bSprintToggle; }

	// The user's field of view goes to the camera and is where aiming zooms from.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void ApplyFieldOfViewSetting();

	// The primary screen effect of the player; made at begin play.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PostProcess")
	ULightweightPostProcess* GetPostProcessGrain() const { return PostProcessGrain; }

private:
	bool bAimToggle = false;
	bool bCrouchToggle = false;
	bool bSprintToggle = false;
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> PostProcessGrain;

	int32 PendingInputReleaseCount = 0;
	float RawDetectionLevel = 0.0f;
};
