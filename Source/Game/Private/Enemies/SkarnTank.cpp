/*
 * Builds the tracked machine out of its components and wires them together. The constructor only
 * creates and attaches them; PostInitializeComponents then hands over the tuning values and pivots
 * and subscribes to both gun components, whose equip events arrive in OnGunEquipped. The two light
 * switches stand apart from this and work on whatever light components the actor owns when they
 * are called.
 */
#include "Enemies/SkarnTank.h"

#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "AI/Perception/MySensingComponent.h"
#include "Characters/Components/Health/SkarnTankHealthComponent.h"
#include "Components/LightComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Weapons/Damage/RadialDamageAreaComponent.h"
#include "Enemies/Machines/TankTrackPlacementComponent.h"
#include "Interaction/PivotComponent.h"
#include "Weapons/Firearms/SkarnTankWeapon.h"

ASkarnTank::ASkarnTank(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LeftWeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("LeftWeaponComponent"));
	RightWeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("RightWeaponComponent"));
	BodyLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("BodyLookAtComponent"));
	LGunLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("LGunLookAtComponent"));
	RGunLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("RGunLookAtComponent"));
	// Each gun's weapon component is paired with the look-at of its own side. Both objects must
	// exist by now, so these calls have to stay below their creation.
	LeftWeaponComponent->SetAssociatedLookAtComponent(LGunLookAtComponent);
	RightWeaponComponent->SetAssociatedLookAtComponent(RGunLookAtComponent);
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
	RocketsWeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("RocketsWeaponComponent"));
	TrackPlacementComponent = CreateDefaultSubobject<UTankTrackPlacementComponent>(TEXT("TrackPlacementComponent"));
	HealthComponent = CreateDefaultSubobject<USkarnTankHealthComponent>(TEXT("HealthComponent"));
	LLightLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("LLightLookAtComponent"));
	RLightLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("RLightLookAtComponent"));
	HeadLookAtComponent = CreateDefaultSubobject<ULookAtComponent>(TEXT("HeadLookAtComponent"));
	LLightSensingComponent = CreateDefaultSubobject<UMySensingComponent>(TEXT("LLightSensingComponent"));
	RLightSensingComponent = CreateDefaultSubobject<UMySensingComponent>(TEXT("RLightSensingComponent"));
	HeadDamageArea = CreateDefaultSubobject<URadialDamageAreaComponent>(TEXT("HeadDamageArea"));
	// Attached by name to the head, so the damage area moves with it when the mesh is animated.
	HeadDamageArea->SetupAttachment(GetMesh(), TEXT("BN_tank_head"));
	// The pivots hang from the mesh component itself, not from a bone, so animation of single
	// bones does not move them. Each name must be unique within the actor, and Blueprint data
	// saved for a pivot is found by that name.
	const auto MakePivot = [this](const TCHAR* Name)
	{
		UPivotComponent* Pivot = CreateDefaultSubobject<UPivotComponent>(Name);
		Pivot->SetupAttachment(GetMesh());
		return Pivot;
	};
	TracePivotFront = MakePivot(TEXT("PivotFront"));
	TracePivotBack = MakePivot(TEXT("PivotBack"));
	TracePivotLeft = MakePivot(TEXT("PivotLeft"));
	TracePivotRight = MakePivot(TEXT("PivotRight"));
	TracePivotFrontLeft = MakePivot(TEXT("TracePivotFrontLeft"));
	TracePivotFrontRight = MakePivot(TEXT("TracePivotFrontRight"));
	TracePivotBackLeft = MakePivot(TEXT("TracePivotBackLeft"));
	TracePivotBackRight = MakePivot(TEXT("TracePivotBackRight"));
}

void ASkarnTank::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Both sides share one handler, and the unique binding keeps a repeated call from adding it
	// twice.
	LeftWeaponComponent->OnWeaponEquipped.AddUniqueDynamic(this, &ASkarnTank::OnGunEquipped);
	RightWeaponComponent->OnWeaponEquipped.AddUniqueDynamic(this, &ASkarnTank::OnGunEquipped);
	// Values edited on a placed machine are loaded by now; in the constructor only the defaults
	// would be there.
	RocketsShootingComponent->Setup(SkarnTankParams.RocketsShootingParameters, RocketsWeaponComponent);
	// The order is front, back, right, left, with right before left. All four have the same type,
	// so the compiler would not notice a swap.
	TrackPlacementComponent->SetBodyPivots(TracePivotFront, TracePivotBack, TracePivotRight, TracePivotLeft);
	TrackPlacementComponent->AddTrackPivot(TracePivotFrontLeft);
	TrackPlacementComponent->AddTrackPivot(TracePivotFrontRight);
	TrackPlacementComponent->AddTrackPivot(TracePivotBackLeft);
	TrackPlacementComponent->AddTrackPivot(TracePivotBackRight);
}

void ASkarnTank::OnGunEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon)
{
	// The configured socket is the barrels' base name: "<base>1" and "<base>2" fire in turn.
	ASkarnTankWeapon* Gun = Cast<ASkarnTankWeapon>(Weapon);
	// Another kind of weapon fails the cast and is ignored. A base name that is already set is
	// kept, so equipping the same gun again changes nothing.
	if (Gun && Gun->MuzzleSocketBase.IsNone())
	{
		Gun->MuzzleSocketBase = Gun->MuzzleAttachPoint;
	}
}

void ASkarnTank::TurnOnLights()
{
	// Gathered afresh on each call, so lights added in a Blueprint or at run time are included.
	TArray<ULightComponent*> Lights;
	GetComponents<ULightComponent>(Lights);
	for (ULightComponent* Light : Lights)
	{
		Light->SetVisibility(true);
	}
}

void ASkarnTank::TurnOffLights()
{
	TArray<ULightComponent*> Lights;
	GetComponents<ULightComponent>(Lights);
	for (ULightComponent* Light : Lights)
	{
		// Only the light component itself is hidden; components attached to it keep their own
		// visibility.
		Light->SetVisibility(false);
	}
}
