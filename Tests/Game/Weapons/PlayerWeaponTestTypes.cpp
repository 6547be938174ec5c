/*
 * Constructors give the test classes their components and settings, so a spawned instance needs
 * little further setup. The game mode ties them together: a world started with it uses the test
 * player, the game's own state and controller classes, and a HUD that counts refreshes. The two
 * box actors share one helper that exposes them to a single trace channel. The listener hears
 * nothing until Listen binds it to a holder, and then records events for a test to compare.
 */
#include "PlayerWeaponTestTypes.h"

#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

APlayerWeaponTestGameMode::APlayerWeaponTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = APlayerWeaponTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	FPPHUDClass = UPlayerWeaponTestHud::StaticClass();
}

APlayerWeaponTestPlayer::APlayerWeaponTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = APlayerWeaponTestPlaceholder::StaticClass();
	}
}

APlayerWeaponTestRifle::APlayerWeaponTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponUpgradeComponent = CreateDefaultSubobject<UWeaponUpgradeComponent>(TEXT("WeaponUpgradeComponent"));
	// Burst is the starting mode the perk tests rely on: FullAutoMode then makes a visible change
	// to automatic.
	FPPWeaponConfig.ShootingTypeEnum = EShootingType::VE_BurstTime;
}

// The base rifle's constructor has already run and set burst fire, so the mode assigned here wins,
// while the upgrade board stays.
APlayerWeaponTestHotRifle::APlayerWeaponTestHotRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FPPWeaponConfig.bCanOverheat = true;
	// Firing while held, so a trigger pull starts its fire at once.
	FPPWeaponConfig.ShootingTypeEnum = EShootingType::VE_Automatic;
}

APlayerWeaponTestGrabbable::APlayerWeaponTestGrabbable(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Receiver = CreateDefaultSubobject<UAIThrowingMechanicReceiverComponent>(TEXT("Receiver"));
}

APlayerWeaponTestSneakTarget::APlayerWeaponTestSneakTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
}

namespace PlayerWeaponTestTypesPrivate
{
// A box that only the weapon trace meets.
UBoxComponent* MakeWeaponTraceBox(AActor& Owner, const FVector& Extent)
{
	// CreateDefaultSubobject works only while the owner is being constructed, so this helper may
	// be called from constructors alone.
	UBoxComponent* Box = Owner.CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetBoxExtent(Extent, false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Ignoring everything has to come first: it overwrites all channels and would wipe out the one
	// blocking response set next.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel3, ECR_Block);
	Owner.SetRootComponent(Box);
	return Box;
}
}

APlayerWeaponTestSurface::APlayerWeaponTestSurface(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Extents are half sizes, so the slab is 20 thick and 600 by 600 across.
	Box = PlayerWeaponTestTypesPrivate::MakeWeaponTraceBox(*this, FVector(10.0, 300.0, 300.0));
}

APlayerWeaponTestBystander::APlayerWeaponTestBystander(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::Disabled;
	Box = PlayerWeaponTestTypesPrivate::MakeWeaponTraceBox(*this, FVector(20.0, 40.0, 90.0));
}

// Call this once per holder, since AddDynamic raises an ensure on a repeated binding. The bindings
// don't keep the listener alive; the fixture does that with AddToRoot.
void UPlayerWeaponTestListener::Listen(UFPPWeaponComponent* Holder)
{
	Holder->OnGrenadeCookingStarted.AddDynamic(this, &UPlayerWeaponTestListener::OnCookingStarted);
	Holder->OnGrenadeCookingEnded.AddDynamic(this, &UPlayerWeaponTestListener::OnCookingEnded);
	Holder->OnFPPWeaponEquipStateChanged.AddDynamic(this, &UPlayerWeaponTestListener::OnEquipStateChanged);
	Holder->OnWeaponStartUsing.AddDynamic(this, &UPlayerWeaponTestListener::OnStartUsing);
	Holder->OnWeaponLocked.AddDynamic(this, &UPlayerWeaponTestListener::OnWeaponLocked);
	Holder->OnReloadStarted.AddDynamic(this, &UPlayerWeaponTestListener::OnReloadStarted);
}

void UPlayerWeaponTestListener::OnCookingStarted()
{
	Events.Add(TEXT("started"));
}

void UPlayerWeaponTestListener::OnCookingEnded()
{
	Events.Add(TEXT("ended"));
}

void UPlayerWeaponTestListener::OnEquipStateChanged(EWeaponEquipState NewState)
{
	// Keeping the whole sequence lets a test find a passing state, such as Action during a swing,
	// after the holder has left it.
	States.Add(NewState);
}

APlayerWeaponTestMelee::APlayerWeaponTestMelee(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bSingleShotMode = true;
}
