#include "Enemies/SkarnTank.h"

#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Weapons/Firearms/SkarnTankWeapon.h"

ASkarnTank::ASkarnTank(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LeftWeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("LeftWeaponComponent"));
	RightWeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("RightWeaponComponent"));
	BodyLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("BodyLookAtComponent"));
	LGunLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("LGunLookAtComponent"));
	RGunLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("RGunLookAtComponent"));
	LeftWeaponComponent->SetAssociatedLookAtComponent(LGunLookAtComponent);
	RightWeaponComponent->SetAssociatedLookAtComponent(RGunLookAtComponent);
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
	RocketsWeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("RocketsWeaponComponent"));
}

void ASkarnTank::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	LeftWeaponComponent->OnWeaponEquipped.AddUniqueDynamic(this, &ASkarnTank::OnGunEquipped);
	RightWeaponComponent->OnWeaponEquipped.AddUniqueDynamic(this, &ASkarnTank::OnGunEquipped);
	RocketsShootingComponent->Setup(SkarnTankParams.RocketsShootingParameters, RocketsWeaponComponent);
}

void ASkarnTank::OnGunEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon)
{
	// The configured socket is the barrels' base name: "<base>1" and "<base>2" fire in turn.
	ASkarnTankWeapon* Gun = Cast<ASkarnTankWeapon>(Weapon);
	if (Gun && Gun->MuzzleSocketBase.IsNone())
	{
		Gun->MuzzleSocketBase = Gun->MuzzleAttachPoint;
	}
}
