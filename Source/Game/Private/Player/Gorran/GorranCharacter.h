#pragma once

// AGorranCharacter: the heavy robot the player drives in some missions instead of the first-person
// character. It is the player character without what a robot has no use for (flashlight, night
// vision, interaction, cover, grabbing, falling damage, skins, VR); it carries four weapon holders
// that fire together as synchronised sets, its own HUD widget class, smoothed look input and a
// short input table of its own (GorranCharacterInput.cpp). The avatar switcher spawns it and moves
// the player controller between the two pawns.

#include "CoreMinimal.h"
#include "Player/FPPCharacter.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"

#include "GorranCharacter.generated.h"

class AController;
class APlayerController;
class UFPPHudWidget;
class UFPPWeaponComponent;
class UFPPWeaponsSyncComponent;
class UInputComponent;
class UMyGameUserSettings;

UCLASS(Blueprintable)
class AGorranCharacter : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AGorranCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The subobjects of the player character a robot goes without; their properties stay null.
	static const TArray<FName>& GetSuppressedSubobjectNames();

	// ---- Weapon holders (the inherited "WeaponComponent" is the fourth) ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UFPPWeaponComponent> LeftMachineGunComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UFPPWeaponComponent> LeftRocketLauncherComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UFPPWeaponComponent> RightRocketLauncherComponent;

	// Groups the four holders into weapon sets and drives them as one weapon.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UFPPWeaponsSyncComponent> WeaponSyncComponent;

	// Made at possession when it is loaded; without it the robot has no HUD widget.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TSoftClassPtr<UFPPHudWidget> HudWidgetClass;

	// Rate limits of the look smoothing, input units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	float LookUpInterpSpeed = 0.6f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	float TurnInterpSpeed = 0.6f;

	// ---- Life cycle ----

	void EnableInput(APlayerController* PlayerController) override;
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void PossessedBy(AController* NewController) override;
	void UnPossessed() override;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// ---- Look ----

	void LookUpGamepad(float Value) override;
	void LookUp(float Value) override;
	void Turn(float Value) override;

	// ---- Weapons ----

	// Slots 1 and 2 pick the first and the second weapon set.
	void OnEquipmentSlot1() override;
	void OnEquipmentSlot2() override;
	// The robot does not follow the backpack's weapon.
	void OnWeaponChanged() override;
	// The AI may always target the robot.
	bool CanBeGrabbed() const override;

	// Stops the sets and switches their synchronisation off (true) or on again (false); while it
	// is off shot requests are ignored.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void BlockShooting(const bool& bBlockShooting);

	// The gamepad look scales follow the view sensitivities.
	UFUNCTION()
	void OnGameUserSettingsApplied();

	// The aim input: the current set's field of view, held or toggled.
	void RobotAimPressed();
	void RobotAimReleased();

	float GetSmoothedLookUpInput() const { return SmoothedLookUpInput; }
	float GetSmoothedTurnInput() const { return SmoothedTurnInput; }
	float GetLastDeltaSeconds() const { return LastDeltaSeconds; }
	float GetMaxSmoothedPitch() const { return MaxSmoothedPitch; }

private:
	// The input table's handlers that forward to the sync component and the abilities.
	void ReloadPressed();
	void ShootPressed();
	void ShootReleased();
	void StompPressed();
	void RepairKitPressed();
	void NextWeaponSetPressed();
	void PreviousWeaponSetPressed();

	UPROPERTY(Transient)
	TObjectPtr<UMyGameUserSettings> CachedUserSettings;
	float LastDeltaSeconds = 0.0f;
	float SmoothedLookUpInput = 0.0f;
	float SmoothedTurnInput = 0.0f;
	// The upper view pitch at which the pitch smoothing starts again.
	float MaxSmoothedPitch = 90.0f;
};
