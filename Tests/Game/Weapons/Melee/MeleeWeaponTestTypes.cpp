#include "MeleeWeaponTestTypes.h"

#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Framework/MyGameState.h"
#include "GameFramework/DamageType.h"

AMeleeWeaponTestMode::AMeleeWeaponTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
}

AMeleeWeaponTestFighter::AMeleeWeaponTestFighter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("WeaponComponent"));
}

AMeleeWeaponTestTarget::AMeleeWeaponTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
	Body->InitSphereRadius(40.f);
	Body->SetCollisionProfileName(FName(TEXT("Pawn")));
	Body->SetGenerateOverlapEvents(true);
	RootComponent = Body;
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
}

AMeleeWeaponTestClaw::AMeleeWeaponTestClaw(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Claw = CreateDefaultSubobject<USphereComponent>(TEXT("Claw"));
	Claw->InitSphereRadius(30.f);
	Claw->SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
	Claw->SetupAttachment(WeaponMesh);
	DamaginingShapeName = TEXT("Claw");
	DamageTypeClass = UDamageType::StaticClass();
	HitDamage = 25.f;
}

AMeleeWeaponTestBlade::AMeleeWeaponTestBlade(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMeleeWeaponTestBlade::ActualStartAttack_Implementation()
{
	++Swings;
	Super::ActualStartAttack_Implementation();
	AnimIndices.Add(LastAttackAnimIndex);
}
