/*
 * Sets the fixtures' defaults in constructors, so a world started with this game mode spawns an
 * armed robot as its pawn. The robot fills its four weapon holders and lists the stomp and the
 * repair kit as initial abilities; both share one activation that counts itself and ends. The
 * early-granted class and the activation count are statics that outlive a world, so tests set and
 * reset them.
 */
#include "GorranCharacterTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Weapons/FPPWeaponComponent.h"

// Read while a robot spawns, so it must be set before the spawn; it applies to every later robot
// until it is null again.
TSubclassOf<UGameplayAbility> AGorranTestRobot::GrantedBeforeBeginPlay;
// One count for all subclasses: a stomp followed by a repair kit gives 2.
int32 UGorranTestAbility::Activations = 0;

AGorranTestGameMode::AGorranTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AGorranTestRobot::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

AGorranTestMachineGun::AGorranTestMachineGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AimFovValue = 55.f;
	FPPWeaponConfig.RateOfFire = 600;
	FPPWeaponConfig.AmmoPerClip = 30;
	CurrentAmmoInClip = 30;
}

AGorranTestRocketLauncher::AGorranTestRocketLauncher(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AimFovValue = 40.f;
	FPPWeaponConfig.RateOfFire = 120;
	FPPWeaponConfig.AmmoPerClip = 6;
	CurrentAmmoInClip = 6;
}

AGorranTestRobot::AGorranTestRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HudWidgetClass = UGorranTestHud::StaticClass();
	for (UFPPWeaponComponent* Holder : {WeaponComponent.Get(), LeftMachineGunComponent.Get(), LeftRocketLauncherComponent.Get(), RightRocketLauncherComponent.Get()})
	{
		Holder->NoWeaponClass = AGorranTestPlaceholder::StaticClass();
	}
	// Holders pair up by weapon class: the two machine guns form set 0, aiming at 55, and the two
	// launchers set 1, aiming at 40.
	WeaponComponent->InitialWeaponClass = AGorranTestMachineGun::StaticClass();
	LeftMachineGunComponent->InitialWeaponClass = AGorranTestMachineGun::StaticClass();
	LeftRocketLauncherComponent->InitialWeaponClass = AGorranTestRocketLauncher::StaticClass();
	RightRocketLauncherComponent->InitialWeaponClass = AGorranTestRocketLauncher::StaticClass();
	if (AbilitySystemComponent)
	{
		AbilitySystemComponent->InitialAbilities = {TSoftClassPtr<UGameplayAbility>(UGorranTestStomp::StaticClass()),
			TSoftClassPtr<UGameplayAbility>(UGorranTestRepairKit::StaticClass())};
	}
}

void AGorranTestRobot::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// This runs before BeginPlay, so the extra ability is already held when begin play clears the
	// component and grants InitialAbilities.
	if (GrantedBeforeBeginPlay && AbilitySystemComponent)
	{
		AbilitySystemComponent->GiveAbility(FGameplayAbilitySpec(GrantedBeforeBeginPlay, 1));
	}
}

UGorranTestAbility::UGorranTestAbility(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGorranTestAbility::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	++Activations;
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	// Ending within the same call leaves no activation running that could hold up the next key
	// press; the last false marks a normal end, not a cancel.
	EndAbility(Handle, ActorInfo, ActivationInfo, false, false);
}

UGorranTestStomp::UGorranTestStomp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The melee input finds the ability by this tag, not by its class.
	AbilityTags.AddTag(TAG_Ability_Stomp_Ability);
}

UGorranTestRepairKit::UGorranTestRepairKit(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilityTags.AddTag(TAG_Ability_RepairKit_Ability);
}

AGorranTestFloor::AGorranTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Blocks the robot's capsule so it can stand: centred at Z -50 with a half-height of 50, the
	// top lies at Z 0.
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}
