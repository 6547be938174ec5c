#include "Enemies/SkarnAerial.h"

#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/WeaponComponent.h"

ASkarnAerial::ASkarnAerial(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
	RocketsWeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("RocketsWeaponComponent"));
}

void ASkarnAerial::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	RocketsShootingComponent->Setup(SkarnAerialParams.RocketsShootingParameters, RocketsWeaponComponent);
}
