#pragma once

// Items, a rifle and a game mode for the backpack's storage tests: a player character with its
// HUDs and attribute set, on the game's game state.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Weapons/Inventory/AccessoryItem.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Inventory/IntelData.h"
#include "Weapons/Inventory/QuestItem.h"
#include "Weapons/Inventory/ResourceItem.h"

#include "BackpackTestTypes.generated.h"

// The game's game state (with a tutorial list answered natively) and an FPP player.
UCLASS()
class ABackpackTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ABackpackTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// After the configured classes, which would replace the test's.
	void PostInitProperties() override;
};

UCLASS()
class ABackpackTestAmmo : public AAmmoItem
{
	GENERATED_BODY()

public:
	ABackpackTestAmmo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ABackpackTestShells : public AAmmoItem
{
	GENERATED_BODY()

public:
	ABackpackTestShells(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ABackpackTestMedkit : public AHealingItem
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackTestBandage : public AHealingItem
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackTestStim : public AHealingItem
{
	GENERATED_BODY()
};

// A healing item whose use spawns its actor: not counted against the healing cap.
UCLASS()
class ABackpackTestFlare : public AHealingItem
{
	GENERATED_BODY()

public:
	ABackpackTestFlare();
};

UCLASS()
class ABackpackTestGrenade : public AGrenade
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackTestScrap : public AResourceItem
{
	GENERATED_BODY()
};

// Two slot spans, one a slot.
UCLASS()
class ABackpackTestCrate : public AResourceItem
{
	GENERATED_BODY()

public:
	ABackpackTestCrate();
};

UCLASS()
class ABackpackTestBigCrate : public ABackpackTestCrate
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackTestScope : public AAccessoryItem
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackTestKey : public AQuestItem
{
	GENERATED_BODY()
};

// Intel worth 3 points an item.
UCLASS()
class ABackpackTestIntel : public AIntelData
{
	GENERATED_BODY()

public:
	ABackpackTestIntel();
};

// The class all intel is kept as.
UCLASS()
class ABackpackTestIntelPoints : public AIntelData
{
	GENERATED_BODY()
};

// Fires ABackpackTestAmmo, 30 a clip.
UCLASS()
class ABackpackTestRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	ABackpackTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Fires ABackpackTestShells.
UCLASS()
class ABackpackTestShotgun : public AFPPRifle
{
	GENERATED_BODY()

public:
	ABackpackTestShotgun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ABackpackTestChip : public AChipItem
{
	GENERATED_BODY()
};
