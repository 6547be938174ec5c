/*
 * Builds the machine's parts in the constructor and joins the rocket launcher to its tuning and
 * weapon once all components are initialised.
 */
#include "Enemies/SkarnAerial.h"

#include "AI/Perception/MySensingComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/Health/SkarnAerialHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"

ASkarnAerial::ASkarnAerial(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Each name must be unique within the actor, and blueprints find their saved component
	// settings by it, so renaming one loses those settings.
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
	RocketsWeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("RocketsWeaponComponent"));
	HealthComponent = CreateDefaultSubobject<USkarnAerialHealthComponent>(TEXT("HealthComponent"));
	LookAtGunComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtGunComponent"));
	LookAtLightLComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtLightLComponent"));
	LookAtLightRComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtLightRComponent"));
	LightLSensingComponent = CreateDefaultSubobject<UMySensingComponent>(TEXT("LightLSensingComponent"));
	LightRSensingComponent = CreateDefaultSubobject<UMySensingComponent>(TEXT("LightRSensingComponent"));
}

void ASkarnAerial::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Not possible in the constructor: values edited on the blueprint or the placed actor are not
	// loaded there yet, and the rockets would get the bare defaults.
	RocketsShootingComponent->Setup(SkarnAerialParams.RocketsShootingParameters, RocketsWeaponComponent);
}
