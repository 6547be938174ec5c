#pragma once

// What the avatar-switching suite builds its world from: the game's mode with its HUD actor and
// main HUD widget, a player character carrying the switcher and a tagged spawn place in front of
// it, a robot with a rifle in each holder, and two intranet card classes.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "HUD/IntranetCardWidget.h"
#include "Player/FPPCharacter.h"
#include "Player/Gorran/GorranCharacter.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Weapon.h"

#include "GorranSwitcherTestTypes.generated.h"

class UGorranAvatarSwitcherComponent;

UCLASS()
class AGorranSwitcherTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AGorranSwitcherTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGorranSwitcherTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class AGorranSwitcherTestGun : public AFPPRifle
{
	GENERATED_BODY()

public:
	AGorranSwitcherTestGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGorranSwitcherTestRockets : public AFPPRifle
{
	GENERATED_BODY()

public:
	AGorranSwitcherTestRockets(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGorranSwitcherTestRobot : public AGorranCharacter
{
	GENERATED_BODY()

public:
	AGorranSwitcherTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGorranSwitcherTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AGorranSwitcherTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGorranAvatarSwitcherComponent> Switcher;

	// Tagged "GorranSpawn", 400 in front of the player.
	UPROPERTY()
	TObjectPtr<USceneComponent> SpawnPlace;
};

UCLASS()
class UGorranSwitcherTestMapCard : public UIntranetCardWidget
{
	GENERATED_BODY()
};

UCLASS()
class UGorranSwitcherTestSkillsCard : public UIntranetCardWidget
{
	GENERATED_BODY()
};
