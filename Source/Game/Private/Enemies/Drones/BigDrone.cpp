/*
 * Builds the large drone's extra weapon parts and, at begin play, sizes its salvos from the
 * launcher it holds.
 */
#include "Enemies/Drones/BigDrone.h"

#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Weapons/Firearms/AutoTargetingRocketLauncher.h"

// The base creates its hive component as an optional one under this name, so suppressing it here
// leaves DroneHiveComponent null, and the base's checks then keep this drone out of the active
// list.
ABigDrone::ABigDrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.DoNotCreateDefaultSubobject(ADrone::DroneHiveComponentName))
{
	RocketsTriggerDistance = 1000.f;
	RightMinigunWeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("RightMinigunWeaponComponent"));
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
	RocketWeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("RocketWeaponComponent"));
}

void ABigDrone::BeginPlay()
{
	Super::BeginPlay();
	// If the current weapon is not such a launcher at this point, Setup is not called.
	const AAutoTargetingRocketLauncher* Launcher = RocketWeaponComponent ? Cast<AAutoTargetingRocketLauncher>(RocketWeaponComponent->GetCurrentWeapon()) : nullptr;
	if (Launcher && RocketsShootingComponent)
	{
		FRocketsShootingParameters Parameters;
		Parameters.RocketsMontage = nullptr;
		Parameters.RocketsPerSet = Launcher->RocketsPerBurst;
		RocketsShootingComponent->Setup(Parameters, RocketWeaponComponent);
	}
}
