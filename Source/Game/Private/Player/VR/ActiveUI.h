#pragma once

// EActiveUI: which VR menu the hands have open.

#include "CoreMinimal.h"

#include "ActiveUI.generated.h"

UENUM(BlueprintType)
enum class EActiveUI : uint8
{
	AU_None = 0,
	AU_WeaponSwitcher = 1,
	AU_SideItemSwitcher = 2,
	AU_Intranet = 3,
	AU_PauseMenu = 4,
};
