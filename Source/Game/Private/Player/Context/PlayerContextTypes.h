#pragma once

// What the player context manager switches: the three-state switch of its modify calls and the
// record of the settings it last applied.

#include "CoreMinimal.h"

#include "PlayerContextTypes.generated.h"

// DEFAULT leaves the element as it is.
UENUM(BlueprintType)
enum class ESwitchWithDefault : uint8
{
	DISABLE = 0,
	ENABLE = 1,
	DEFAULT = 2
};

USTRUCT(BlueprintType)
struct FPlayerContextPresetData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bWeaponEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bUseWeaponEnabledSpecialAnimation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bMovementEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bInputEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bImmortalityEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bFlashlightDisabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bReleaseGrabbedObject = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bMeleeAttackEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context")
	bool bDetectiveModeDisabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context|UI")
	bool bFrameEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context|UI")
	bool bObjectiveMarkersEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context|UI")
	bool bLootInfoEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context|UI")
	bool bHudEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context|UI")
	bool bTextsEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context|UI")
	bool bOverlaysEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Context|UI")
	bool bCombatHUDEnabled = true;
};
