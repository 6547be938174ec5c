/*
 * Supplies the pawns, weapons and event log that weapon holder tests play with. The pawns differ
 * mainly in the holder class they put in place of the default one, and that class decides which
 * weapon they start with. The weapons have montages of known length, a simplified firing loop or a
 * fixed fuse, so a test can work out when things happen. Results come back through counters, some
 * of them static, and through UHolderEventLog, which notes the holder's events in order with the
 * world's time.
 */
#include "WeaponHolderTestTypes.h"
#include "TestAnimationAssets.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/FPPMovementComponent.h"
#include "TestMontages.h"
#include "UObject/Package.h"
#include "Weapons/FPPWeaponComponent.h"

namespace WeaponHolderTest
{
UAnimMontage* Montage(const TCHAR* Name, float Seconds)
{
	return CachedTestMontage(Name, Seconds);
}

namespace
{
USkeletalMesh* BodyAsset()
{
	return MakeTestOneBoneMesh();
}

// Only the third-person slots are filled. The name is a prefix, so Pistol asks for PistolEquip and
// PistolUnequip and no two weapons share a montage name.
void GiveMontages(AWeapon& Weapon, const TCHAR* Name, float Equip, float Unequip)
{
	Weapon.EquipAnim.Pawn3P = Montage(*FString::Printf(TEXT("%sEquip"), Name), Equip);
	Weapon.UnequipAnim.Pawn3P = Montage(*FString::Printf(TEXT("%sUnequip"), Name), Unequip);
}
}
}

AHolderTestPawn::AHolderTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UFPPMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	// The pawns below swap the holder's class by this name, so their SetDefaultSubobjectClass
	// calls must use the same text.
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	Activation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("Activation"));
}

void AHolderTestPawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Before begin play, where the holder binds to the body's anim instance.
	GetMesh()->SetSkeletalMeshAsset(WeaponHolderTest::BodyAsset());
	// Comes after the mesh, since an anim instance is created for a skeletal mesh. The plain class
	// is enough to play montages.
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
}

// Static, so it keeps counting across worlds and tests until it is set back.
int32 AHolderTestPlaceholder::DestroyedCount = 0;

AHolderTestPlaceholder::AHolderTestPlaceholder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AHolderTestPlaceholder::Destroyed()
{
	++DestroyedCount;
	Super::Destroyed();
}

UHolderSharedPlaceholderComponent::UHolderSharedPlaceholderComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InitialWeaponClass = AHolderTestPlaceholder::StaticClass();
	NoWeaponClass = AHolderTestPlaceholder::StaticClass();
}

AHolderSharedPlaceholderPawn::AHolderSharedPlaceholderPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UHolderSharedPlaceholderComponent>(TEXT("WeaponComponent")))
{
}

// Starts with a real rifle, while the empty-handed state still has its own placeholder class. The
// rewritten rifle config turns the trail on, which gives a test a setting to look for.
UHolderStartsArmedComponent::UHolderStartsArmedComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InitialWeaponClass = AHolderTestRifle::StaticClass();
	NoWeaponClass = AHolderTestPlaceholder::StaticClass();
	bRewriteOptimizationConfig = true;
	RifleOptimizationConfig.bSpawnTrail = true;
}

AHolderStartsArmedPawn::AHolderStartsArmedPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UHolderStartsArmedComponent>(TEXT("WeaponComponent")))
{
}

// The same pawn with UFPPWeaponComponent as its holder; the rest is inherited.
AHolderTestPlayerPawn::AHolderTestPlayerPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UFPPWeaponComponent>(TEXT("WeaponComponent")))
{
}

AHolderTestPistol::AHolderTestPistol(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Montages are given to each spawned weapon here, as the constructor also runs for the class
// default object.
void AHolderTestPistol::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	WeaponHolderTest::GiveMontages(*this, TEXT("Pistol"), WeaponHolderTest::PistolEquip, WeaponHolderTest::PistolUnequip);
}

AHolderTestKnife::AHolderTestKnife(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AHolderTestRifle::AHolderTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Config.ShootingTypeEnum = EShootingType::VE_Automatic;
	// The clip stays full so that no automatic reload interferes.
	CurrentAmmoInClip = 30;
}

void AHolderTestRifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	WeaponHolderTest::GiveMontages(*this, TEXT("Rifle"), WeaponHolderTest::RifleEquip, WeaponHolderTest::RifleUnequip);
}

// Stands in for a real shot: it counts and restarts the interval without calling the parent. A
// stop that was requested takes effect only after the shot has been counted.
void AHolderTestRifle::Fire()
{
	++Shots;
	SinceShot = 0.f;
	if (bStopRequested)
	{
		ActualStopShooting();
	}
}

// A start while already shooting changes nothing, so repeated calls can't speed up the rhythm.
void AHolderTestRifle::StartShooting_Implementation()
{
	if (bIsShooting)
	{
		return;
	}
	// A new sequence, as the rifle's own opening clears the stop flag.
	bIsShooting = true;
	bStopRequested = false;
	// Begins with a full interval behind it, so the first Tick after the start fires at once.
	SinceShot = WeaponHolderTest::ShotInterval;
}

void AHolderTestRifle::StopShooting_Implementation(bool bImmediately)
{
	// Names AWeapon rather than Super, which passes over any override in between. Clearing
	// bIsShooting afterwards is what ends the firing in Tick.
	AWeapon::StopShooting_Implementation(bImmediately);
	bIsShooting = false;
}

void AHolderTestRifle::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!bIsShooting)
	{
		return;
	}
	SinceShot += DeltaSeconds;
	// SinceShot is a sum of float frame times and may end a hair below the interval; without the
	// tolerance the shot would slip by a frame. At most one shot falls in a Tick, and the excess
	// is dropped: with an interval of 0.1 and frames of 0.03, shots come every 0.12 seconds.
	if (SinceShot >= WeaponHolderTest::ShotInterval - 1e-4f)
	{
		Fire();
	}
}

AHolderTestGrenade::AHolderTestGrenade(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	USphereComponent* Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->SetSphereRadius(5.f);
	// With no collision and no gravity the grenade flies straight on until its fuse ends, so its
	// place can be calculated: at 1000 units a second, half a second covers 500.
	Sphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	SetRootComponent(Sphere);
	ProjectileMovementComponent->ProjectileGravityScale = 0.f;
	ProjectileMovementComponent->InitialSpeed = 1000.f;
	TimeToExplode = WeaponHolderTest::GrenadeFuse;
}

// Static, so a test can read them after the grenade itself is gone. An ExplodedAt of -1 means no
// explosion was timed.
int32 AHolderTestGrenade::Explosions = 0;
double AHolderTestGrenade::ExplodedAt = -1.0;
FVector AHolderTestGrenade::ExplodedWhere = FVector::ZeroVector;

void AHolderTestGrenade::Explode()
{
	++Explosions;
	// Time and place belong to the first explosion; later ones only raise the count. Setting
	// Explosions back to 0 makes the next one count as first again.
	if (Explosions == 1)
	{
		ExplodedAt = GetWorld() ? GetWorld()->GetTimeSeconds() : -1.0;
		ExplodedWhere = GetActorLocation();
	}
	// Called last, so the time and place are taken before the parent's explosion can change
	// anything.
	Super::Explode();
}

// Meant to be called once per holder: a second call would bind the last three events again and log
// them twice.
void UHolderEventLog::Listen(UWeaponComponent* Holder)
{
	World = Holder->GetWorld();
	Holder->OnWeaponEquipped.AddDynamic(this, &UHolderEventLog::OnEquipped);
	Holder->OnWeaponUnequipped.AddDynamic(this, &UHolderEventLog::OnUnequipped);
	Holder->OnWeaponStartUsing.AddDynamic(this, &UHolderEventLog::OnStartUsing);
	Holder->OnGrenadeThrown.AddDynamic(this, &UHolderEventLog::OnGrenadeThrown);
	// These delegates can carry a payload, so one method serves three events and the bound text
	// tells them apart.
	Holder->OnWeaponStopUsing.AddUObject(this, &UHolderEventLog::NoteWhat, FString(TEXT("stop using")));
	Holder->OnAimBegin.AddUObject(this, &UHolderEventLog::NoteWhat, FString(TEXT("aim begin")));
	Holder->OnAimEnd.AddUObject(this, &UHolderEventLog::NoteWhat, FString(TEXT("aim end")));
}

namespace
{
// Class names come without the A prefix, so AHolderTestPistol becomes Pistol and a null weapon
// becomes none.
FString Short(const AWeapon* Weapon)
{
	return Weapon ? Weapon->GetClass()->GetName().Replace(TEXT("HolderTest"), TEXT("")) : FString(TEXT("none"));
}
}

void UHolderEventLog::OnEquipped(UWeaponComponent* /*Holder*/, AWeapon* Weapon)
{
	Note(TEXT("equipped ") + Short(Weapon));
}

void UHolderEventLog::OnUnequipped(UWeaponComponent* /*Holder*/, AWeapon* Weapon)
{
	Note(TEXT("unequipped ") + Short(Weapon));
}

void UHolderEventLog::OnStartUsing()
{
	Note(TEXT("start using"));
}

void UHolderEventLog::OnGrenadeThrown(AActor* /*Thrower*/)
{
	Note(TEXT("grenade thrown"));
}

// An entry made once the world is gone gets the time 0.
void UHolderEventLog::Note(const FString& What)
{
	const UWorld* InWorld = World.Get();
	Entries.Add({What, InWorld ? InWorld->GetTimeSeconds() : 0.0});
}

// Gives the order of events without their times, as in "equipped Pistol, start using", so a test
// can compare a whole sequence with one string. An empty log gives an empty string.
FString UHolderEventLog::Joined() const
{
	TArray<FString> Parts;
	for (const FEntry& Entry : Entries)
	{
		Parts.Add(Entry.What);
	}
	return FString::Join(Parts, TEXT(", "));
}
