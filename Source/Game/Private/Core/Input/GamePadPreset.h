/*
 * Declares a pure data record whose fields are filled from a data table row; it has no logic and
 * checks nothing, so conflicts between bindings are left to the code that reads the row.
 */
#pragma once

// FGamePadPreset: one gamepad layout, a row of the gamepad preset tables (rows "0", "1", ...): one
// key setting per action, and whether the weapon circle is steered with the left stick.

#include "CoreMinimal.h"
#include "Core/Input/GamepadKeySetting.h"
#include "Engine/DataTable.h"

#include "GamePadPreset.generated.h"

// The FTableRowBase parent is what lets a data table use this struct as its row type. Table data
// is matched to the fields by property name, so renaming a field loses its stored values unless a
// redirect is added, while reordering the fields does no harm.
USTRUCT(BlueprintType)
struct FGamePadPreset : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Jump;

	// An action that a row leaves unset keeps the defaults of FGamepadKeySetting: an invalid key,
	// no hold, no combination and EGameOption::None. Readers must expect such empty settings.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Crouch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Healing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Sprint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Shoot;

	// Two fields may name the same key, for example Reload as a tap and Activate with bHold set on
	// one button. Nothing here rejects that.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Reload;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Aim;

	// The input action is given by the setting's own Name, not by this field's name.
	// UMyPlayerInput gives special handling to the action named "Activate", so the spelling in the
	// row matters.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Activate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Grenade;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Inventory;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Skip;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Map;

	// Only the key setting is here; the choice of stick for the circle is the separate flag
	// bUseLeftThumbstickForWeaponCircle further down.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting WeaponCircle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting MeleeAttack;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting InGameMenu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting HealingItemChange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting GrenadeChange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting DetectiveMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Flashlight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting TakeAPhoto;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting NextWeapon;

	// The VR settings share the row with the others, so one preset carries both sets and either
	// may be left at its defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRLeftGripAction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRRightGripAction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRLeftTriggerAction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRRightTriggerAction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRRotateLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRRotateRight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRButtonY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRButtonB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRButtonA;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting VRTakePhoto;

	// The only member that is not an FGamepadKeySetting. Code that walks the properties by
	// reflection has to check the type before reading one as a key setting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	bool bUseLeftThumbstickForWeaponCircle = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Grab;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting ReleaseThrowing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting TriggerFreeCamera;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Dash;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Shield;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting ShockWave;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting SlomoBulletTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting CycleFireMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting NightVisionMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting Skills;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting HUDInputAction;

	// A further action needs its own UPROPERTY field like these: without the macro the table
	// neither shows nor loads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Preset")
	FGamepadKeySetting ExitCSI;
};
