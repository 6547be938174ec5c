/*
 * Constructors here put together the actors and components the health tests spawn, and a listener
 * turns a health component's broadcasts into arrays and counters a test can read. Listen has to
 * run before damage is dealt, because a broadcast made earlier leaves no record. The counting HUD
 * class is built at run time, and its handlers add to one set of counters shared by the whole
 * process, so counts carry over between tests unless a test resets them.
 */
#include "HealthTestTypes.h"

#include "AIController.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/HUDWidget.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "UObject/UObjectGlobals.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

AHealthTestGameMode::AHealthTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AHealthTestPlayerPawn::StaticClass();
}

AHealthTestPlayerPawn::AHealthTestPlayerPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilitySystem = CreateDefaultSubobject<UMyAbilitySystemComponent>(TEXT("AbilitySystem"));
	Attributes = CreateDefaultSubobject<UAttributeSetBase>(TEXT("Attributes"));
}

UHealthTestKeepTickingComponent::UHealthTestKeepTickingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// The plain component below has no such flag, so a dead body carries one component that opts
	// out of being stopped and one that does not.
	bDisableTickOnOwnerDeath = false;
}

UHealthTestPlainTickingComponent::UHealthTestPlainTickingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

AHealthTestCharacter::AHealthTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The recording character replaces this component's class by this exact subobject name, so
	// both strings must change together.
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	WeaponComponent = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	ArmourPlate = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ArmourPlate"));
	ArmourPlate->SetupAttachment(GetMesh());
	LootOverlap = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("LootOverlap"));
	LootOverlap->SetupAttachment(GetMesh());
	// Plate and overlap are both static meshes attached to the body mesh; this tag is what tells
	// them apart.
	LootOverlap->ComponentTags.Add(FName(TEXT("LootInteractiveOverlap")));
	KeepTicking = CreateDefaultSubobject<UHealthTestKeepTickingComponent>(TEXT("KeepTicking"));
	PlainTicking = CreateDefaultSubobject<UHealthTestPlainTickingComponent>(TEXT("PlainTicking"));
	AIControllerClass = AAIController::StaticClass();
}

void UHealthTestRecordingHealth::MakeHimDead(FDamageInfo& Info)
{
	// Info is a mutable reference, so it is copied before the parent runs and the record keeps the
	// values as they arrived.
	DeathRecords.Add(Info);
	Super::MakeHimDead(Info);
}

// The class override must go into the initializer before Super runs, since the parent constructor
// creates the component. The inherited HealthComponent pointer keeps its base type, so reading
// DeathRecords takes a cast.
AHealthTestRecordingCharacter::AHealthTestRecordingCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UHealthTestRecordingHealth>(TEXT("HealthComponent")))
{
}

AHealthTestRifle::AHealthTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Upgrades = CreateDefaultSubobject<UWeaponUpgradeComponent>(TEXT("Upgrades"));
}

AHealthTestShotgunAmmo::AHealthTestShotgunAmmo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoType = EAmmoType::Shotgun;
}

void UHealthTestListener::Listen(UHealthComponent* Health)
{
	// Dynamic delegates hold this listener weakly, so binding does not keep it alive. Listening to
	// a second component mixes its reports into the same arrays.
	Health->OnDeath.AddDynamic(this, &UHealthTestListener::OnDeath);
	Health->OnDamageReceived.AddDynamic(this, &UHealthTestListener::OnDamageReceived);
	Health->OnRadialDamageEventReceived.AddDynamic(this, &UHealthTestListener::OnRadialDamageEventReceived);
	Health->OnLoadedAsDead.AddDynamic(this, &UHealthTestListener::OnLoadedAsDead);
	Health->OnWeakDamageApplied.AddDynamic(this, &UHealthTestListener::OnWeakDamageApplied);
	Health->OnImmortalityThresholdReached.AddDynamic(this, &UHealthTestListener::OnImmortalityThresholdReached);
	// With any other kind of owner this binding is skipped and CharacterRadialEvents stays 0.
	if (AAICharacter* Character = Cast<AAICharacter>(Health->GetOwner()))
	{
		Character->OnRadialDamageRecieved.AddDynamic(this, &UHealthTestListener::OnRadialDamageRecieved);
	}
}

void UHealthTestListener::OnDeath(APawn* Pawn)
{
	// The array holds raw pointers the garbage collector does not see, so a pawn must still exist
	// when a test dereferences its entry.
	Deaths.Add(Pawn);
}

void UHealthTestListener::OnDamageReceived(const FDamageInfo& DamageInfo)
{
	Damages.Add(DamageInfo);
}

void UHealthTestListener::OnRadialDamageEventReceived(const FRadialDamageEvent& /*RadialDamageEvent*/, float DamageAmount, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	RadialAmounts.Add(DamageAmount);
}

void UHealthTestListener::OnLoadedAsDead()
{
	++LoadedAsDead;
}

void UHealthTestListener::OnWeakDamageApplied(FVector WeakPointLocation, FName BoneName, AActor* InstigatorPawn)
{
	WeakHits.Add({WeakPointLocation, BoneName, InstigatorPawn});
}

void UHealthTestListener::OnImmortalityThresholdReached()
{
	++ThresholdReached;
}

void UHealthTestListener::OnRadialDamageRecieved(const FRadialDamageEvent& /*RadialDamageEvent*/)
{
	++CharacterRadialEvents;
}

namespace HealthTest
{
	FHudCounts& HudCounts()
	{
		static FHudCounts Counts;
		return Counts;
	}

	// As a widget blueprint gives the events bodies.
	UClass* CountingHudClass()
	{
		static UClass* Class = []
		{
			UClass* Made = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("HealthTestHUD_C"));
			// Each handler ignores the widget it is called on, so all instances add to the same
			// counters.
			Made->SetFunctionHandler(TEXT("ShowCriticalHit"), [](UObject*, void*) { ++HudCounts().CriticalHits; });
			Made->SetFunctionHandler(TEXT("ShowAmmoIneffective"), [](UObject*, void*) { ++HudCounts().AmmoIneffective; });
			Made->SetFunctionHandler(TEXT("OnDamageDealedToEnemy"), [](UObject*, void*) { ++HudCounts().DamageDealtToEnemy; });
			// A static pointer is no reference to the garbage collector; unrooted, the class could
			// be collected and later calls would return a dangling pointer.
			Made->AddToRoot();
			return Made;
		}();
		return Class;
	}
}
