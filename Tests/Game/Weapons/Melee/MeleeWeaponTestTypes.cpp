/*
 * Builds the actors and game modes that the melee tests fight with. Constructors only create
 * components and set defaults; static meshes start empty, and the tests give them shapes. The
 * blade, the victim and the ally override one virtual call each to record it, then hand it to the
 * base class so that the real behaviour still runs. Tests read those records afterwards to tell
 * how often a swing or a blow came through.
 */
#include "MeleeWeaponTestTypes.h"

#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/DamageEvents.h"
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
	// Unreal raises overlap events only if both shapes ask for them. With radii of 40 here and 30
	// on the claw, the two meet once their centres are within 70 units, which the test's 20-unit
	// steps cannot jump over.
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
	// Must match the name given to the sphere above, since the damaging shape is chosen by name.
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
	// Read after the base call, which picks the swing; read earlier, it would still hold the
	// previous swing's index.
	AnimIndices.Add(LastAttackAnimIndex);
}

// The hit tests cast the player's controller and pawn to these classes and stop in SetUp if either
// cast fails.
AMeleeWeaponTestPlayerMode::AMeleeWeaponTestPlayerMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AMeleeWeaponTestFighter::StaticClass();
}

// Two separate meshes let one sweep touch the same actor twice, which is how the tests check that
// it is still hurt once.
AMeleeWeaponTestVictim::AMeleeWeaponTestVictim(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Torso = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Torso"));
	RootComponent = Torso;
	Arm = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Arm"));
	Arm->SetupAttachment(Torso);
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
}

float AMeleeWeaponTestVictim::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const UClass* Type = DamageEvent.DamageTypeClass.Get();
	// GetName leaves out the C++ prefix, so UDamageType is recorded as "DamageType".
	DamageTypes.Add(Type ? Type->GetName() : FString(TEXT("none")));
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

AMeleeWeaponTestAlly::AMeleeWeaponTestAlly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Body"));
	Body->SetupAttachment(GetRootComponent());
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	// As on a real character, blows land on the body, not on the movement capsule.
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_GameTraceChannel3, ECR_Ignore);
}

float AMeleeWeaponTestAlly::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// Counted before the base class decides how much damage to apply, so zero means that no blow
	// was even sent.
	++Damaged;
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}
