/*
 * Builds the actors the firearm tests spawn, and makes their meshes and montages in code so that
 * no content has to be loaded. Constructors choose components, socket names and fixed tuning
 * values, and PostInitializeComponents then puts the shared meshes and montages on holders and
 * weapons. Meshes, skeleton and shoot montages are created on first use and shared by later
 * callers, so changing one changes it for every user. Walls and targets bind to the engine's
 * damage delegates and append what arrives to arrays, which tests read back in order of arrival.
 */
#include "FirearmsTestTypes.h"

#include "AI/BaseAIController.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Components/SphereComponent.h"
#include "DestructibleComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "TestAnimationAssets.h"
#include "TestMontages.h"
#include "UObject/Package.h"

namespace FirearmsTest
{
// A const at namespace scope is private to its source file by default. The extern declarations in
// the header are what let other files link to these.
const FName HandSocket(TEXT("Hand"));
const FName MuzzleSocket(TEXT("Muzzle"));
const FVector HolderMuzzleOffset(5.0, 30.0, 60.0);
const FVector WeaponMuzzleOffset(30.0, 0.0, 0.0);

namespace
{
USkeleton* Skeleton()
{
	// The garbage collector does not see a plain static pointer, so AddToRoot is what keeps the
	// skeleton alive between tests.
	static USkeleton* Made = []
	{
		USkeleton* Result = NewObject<USkeleton>(GetTransientPackage());
		// INDEX_NONE as the parent makes this the root bone. It sits at identity, so an offset
		// from it is also an offset in mesh space.
		Result->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		Result->AddToRoot();
		return Result;
	}();
	return Made;
}

// Each call makes a new mesh that is never released, so callers have to keep the result, as
// BodyMesh and WeaponMesh do with their statics.
USkeletalMesh* MakeMesh(const TArray<TPair<FName, FVector>>& Sockets)
{
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
	Mesh->SetSkeleton(Skeleton());
	for (const TPair<FName, FVector>& Socket : Sockets)
	{
		// The bone name must match the one added in Skeleton, since that is the only bone there
		// is.
		Mesh->AddSocket(Socket.Key, TEXT("root"), FTransform(Socket.Value));
	}
	Mesh->AddToRoot();
	return Mesh;
}
}

USkeletalMesh* BodyMesh()
{
	// Body and weapon both have a socket named Muzzle but at different offsets, (5, 30, 60) and
	// (30, 0, 0), so a muzzle position shows which mesh it was read from.
	static USkeletalMesh* Made = MakeMesh({{HandSocket, FVector(20.0, 10.0, 50.0)}, {MuzzleSocket, HolderMuzzleOffset}});
	return Made;
}

USkeletalMesh* WeaponMesh()
{
	static USkeletalMesh* Made = MakeMesh({{MuzzleSocket, WeaponMuzzleOffset}});
	return Made;
}

UAnimMontage* Montage(const TCHAR* Name, float Seconds)
{
	return CachedTestMontage(Name, Seconds);
}

UAnimMontage* ShootMontage(const TCHAR* Name)
{
	// Kept by name, so asking again for a name returns the same montage, including any change a
	// test made to it.
	static TMap<FString, UAnimMontage*> Made;
	if (UAnimMontage** Found = Made.Find(Name))
	{
		return *Found;
	}
	UAnimMontage* Shoot = MakeTestMontage(0.6f, 0.f, FName(Name));
	// The sections the montage was made with are dropped, leaving just the three below.
	Shoot->CompositeSections.Reset();
	Shoot->CompositeSections.Add({TEXT("FirstShoot"), 0.f, TEXT("loop")});
	// This section names itself as the next one, so playback repeats 0.2 to 0.4 s. Nothing leads
	// on to "end", which is reached only when the player of the montage jumps there or changes the
	// next section.
	Shoot->CompositeSections.Add({TEXT("loop"), 0.2f, TEXT("loop")});
	Shoot->CompositeSections.Add({TEXT("end"), 0.4f, NAME_None});
	return Made.Add(Name, Shoot);
}

// In each pair the first montage is the player's and the second the other carriers'. The lengths
// are the header's constants, so a test can wait for, say, EquipLength plus a margin and know the
// montage is over.
void GiveMontages(AWeapon& Weapon)
{
	Weapon.EquipAnim = {Montage(TEXT("FirearmsEquip1P"), EquipLength), Montage(TEXT("FirearmsEquip"), EquipLength)};
	Weapon.UnequipAnim = {Montage(TEXT("FirearmsUnequip1P"), UnequipLength), Montage(TEXT("FirearmsUnequip"), UnequipLength)};
	Weapon.SpecialUnequipAnim = {Montage(TEXT("FirearmsSpecialUnequip1P"), SpecialUnequipLength), Montage(TEXT("FirearmsSpecialUnequip"), SpecialUnequipLength)};
	Weapon.ShootAnim = {ShootMontage(TEXT("FirearmsShoot1P")), ShootMontage(TEXT("FirearmsShoot"))};
	Weapon.ShootWhileAimingAnim = {ShootMontage(TEXT("FirearmsAimShoot1P")), ShootMontage(TEXT("FirearmsAimShoot"))};
	Weapon.ReloadAnim = {Montage(TEXT("FirearmsReload1P"), ReloadLength), Montage(TEXT("FirearmsReload"), ReloadLength)};
}
} // namespace FirearmsTest

AFirearmsTestController::AFirearmsTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AFirearmsTestController::SetGamepadTriggerThreshold(bool bEnable, bool bCustomValues, float TriggerThresholdStart, float TriggerThresholdEnd, int32 Strength)
{
	// The real setting is applied first and then noted. The values are listed in the field order
	// of FTriggerSettingCall, which has to stay in step.
	Super::SetGamepadTriggerThreshold(bEnable, bCustomValues, TriggerThresholdStart, TriggerThresholdEnd, Strength);
	TriggerCalls.Add({bEnable, bCustomValues, TriggerThresholdStart, TriggerThresholdEnd, Strength});
}

AFirearmsTestGameMode::AFirearmsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AFirearmsTestGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Set after the parent's step, so it wins over a controller class left by the parent
	// constructors or read from config.
	PlayerControllerClass = AFirearmsTestController::StaticClass();
}

// The movement component is created inside ACharacter's constructor, so its class can only be
// swapped through the initializer handed up to it.
AFirearmsTestHolder::AFirearmsTestHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	AIControllerClass = ABaseAIController::StaticClass();
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	Weapons->WeaponAttachPoint = FirearmsTest::HandSocket;
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	// The holder stands still in the air: nothing under it, and no fall to move its muzzle.
	GetCharacterMovement()->GravityScale = 0.f;
}

void AFirearmsTestHolder::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// The mesh goes in before the anim class, because an anim instance needs the mesh's skeleton.
	// The plain UAnimInstance is enough to play montages. Class default objects do not run this
	// method, so they create no meshes.
	GetMesh()->SetSkeletalMeshAsset(FirearmsTest::BodyMesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
}

AFirearmsTestWeapon::AFirearmsTestWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Only the name is set here. The mesh that has this socket arrives in
	// PostInitializeComponents.
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
}

void AFirearmsTestWeapon::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	WeaponMesh->SetSkeletalMeshAsset(FirearmsTest::WeaponMesh());
	FirearmsTest::GiveMontages(*this);
}

AFirearmsTestRifle::AFirearmsTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	// Without spread a shot follows its aim exactly, so tests can compute where it lands. Anything
	// beyond 3000 units is out of range.
	AIWeaponConfig.bUseSpread = false;
	AIWeaponConfig.WeaponRange = 3000.f;
	CurrentAmmoInClip = 20;
}

void AFirearmsTestRifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	WeaponMesh->SetSkeletalMeshAsset(FirearmsTest::WeaponMesh());
	FirearmsTest::GiveMontages(*this);
}

AFirearmsTestAIRifle::AFirearmsTestAIRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	AIWeaponConfig.bUseSpread = false;
	AIWeaponConfig.WeaponRange = 3000.f;
	CurrentAmmoInClip = 20;
}

void AFirearmsTestAIRifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	WeaponMesh->SetSkeletalMeshAsset(FirearmsTest::WeaponMesh());
	FirearmsTest::GiveMontages(*this);
	// AddDynamic finds its handler by name through reflection, so NoteArc and NoteReloading must
	// stay UFUNCTIONs with the parameters of their delegates.
	OnFoundArc.AddDynamic(this, &AFirearmsTestAIRifle::NoteArc);
	OnRifleReloading.AddDynamic(this, &AFirearmsTestAIRifle::NoteReloading);
}

AFirearmsTestMultimuzzle::AFirearmsTestMultimuzzle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	MuzzleAttachPoints = {TEXT("Barrel0"), TEXT("Barrel1"), TEXT("Barrel2")};
	AIWeaponConfig.bUseSpread = false;
}

AFirearmsTestAIHolder::AFirearmsTestAIHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	AIControllerClass = ABaseAIController::StaticClass();
	// Same component name as in AFirearmsTestHolder but of the AI class, which the AI rifle's
	// rules work with.
	Weapons = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("WeaponComponent"));
	Weapons->WeaponAttachPoint = FirearmsTest::HandSocket;
	AI = CreateDefaultSubobject<UAIComponent>(TEXT("AIComponent"));
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	GetCharacterMovement()->GravityScale = 0.f;
}

void AFirearmsTestAIHolder::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GetMesh()->SetSkeletalMeshAsset(FirearmsTest::BodyMesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
}

AFirearmsTestPlayerRifle::AFirearmsTestPlayerRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	// A player's rifle is tuned through FPPWeaponConfig, not AIWeaponConfig. Recoil is off as well
	// as spread, so repeated shots keep one line.
	FPPWeaponConfig.bUseSpread = false;
	FPPWeaponConfig.bUseRecoil = false;
	FPPWeaponConfig.WeaponRange = 3000.f;
	CurrentAmmoInClip = 20;
}

void AFirearmsTestPlayerRifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	WeaponMesh->SetSkeletalMeshAsset(FirearmsTest::WeaponMesh());
	FirearmsTest::GiveMontages(*this);
}

AFirearmsLookupRifle::AFirearmsLookupRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The native default. A test can tell that a table row was applied only if the row's damage is
	// something other than 3.
	AIWeaponConfig.HitDamage = 3;
}

AFirearmsLookupPlayerRifle::AFirearmsLookupPlayerRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FPPWeaponConfig.HitDamage = 3;
}

AFirearmsTestProjectile::AFirearmsTestProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Starting speed and limit are equal, so the projectile flies at one speed and covers the test
	// rifles' range of 3000 units in 1 s.
	ProjectileMovementComponent->InitialSpeed = 3000.f;
	ProjectileMovementComponent->MaxSpeed = 3000.f;
	ProjectileLength = 100.f;
}

AFirearmsTestWall::AFirearmsTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// These are half sizes, so the box is 40 by 400 by 400. A wall spawned at X = 1000 has its
	// near face at X = 980.
	Box->SetBoxExtent(FVector(20.0, 200.0, 200.0), false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	// Blocking every channel stops a shot whichever channel the weapon traces on.
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	SetRootComponent(Box);
	OnTakePointDamage.AddDynamic(this, &AFirearmsTestWall::NoteDamage);
}

void AFirearmsTestWall::NoteDamage(AActor* /*DamagedActor*/, float Damage, AController* InstigatedBy, FVector /*HitLocation*/, UPrimitiveComponent* /*HitComponent*/,
	FName /*BoneName*/, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser)
{
	// The delegate passes the damage type before the causer, while the struct wants the causer
	// third, so the order here is not that of the parameters.
	Taken.Add({Damage, InstigatedBy, DamageCauser, ShotFromDirection, DamageType});
}

AFirearmsTestDestructibleWall::AFirearmsTestDestructibleWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Destructible = CreateDefaultSubobject<UDestructibleComponent>(TEXT("Destructible"));
	// The base constructor has already run, so Box exists and is the root.
	Destructible->SetupAttachment(Box);
}

AFirearmsTestTarget::AFirearmsTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = ABaseAIController::StaticClass();
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	// Large enough to outlast long bursts: 100 hits of 50 take 5000, a twentieth of it.
	Health->MaxHealth = 100000.f;
	// Without gravity the target stays at its spawn height, which the expected aim points count
	// on.
	GetCharacterMovement()->GravityScale = 0.f;
	OnTakePointDamage.AddDynamic(this, &AFirearmsTestTarget::NoteDamage);
	// The engine reports point damage through both delegates, so one bullet adds an entry to Taken
	// and one to AnyTaken. Radial damage adds only to AnyTaken. Adding up both arrays would count
	// bullets twice.
	OnTakeAnyDamage.AddDynamic(this, &AFirearmsTestTarget::NoteAnyDamage);
}

void AFirearmsTestTarget::NoteAnyDamage(AActor* /*DamagedActor*/, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser)
{
	// Filled field by field because this delegate gives no direction, so ShotDirection keeps its
	// zero default.
	FFirearmsDamageTaken& Entry = AnyTaken.AddDefaulted_GetRef();
	Entry.Damage = Damage;
	Entry.InstigatedBy = InstigatedBy;
	Entry.Causer = DamageCauser;
	Entry.DamageType = DamageType;
}

void AFirearmsTestTarget::NoteDamage(AActor* /*DamagedActor*/, float Damage, AController* InstigatedBy, FVector /*HitLocation*/, UPrimitiveComponent* /*HitComponent*/,
	FName /*BoneName*/, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser)
{
	Taken.Add({Damage, InstigatedBy, DamageCauser, ShotFromDirection, DamageType});
}
