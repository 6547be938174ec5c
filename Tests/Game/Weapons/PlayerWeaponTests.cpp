// The player's weapon component on a real world: the trigger axis, counted no-weapon mode with its
// gameplay tag, the locked weapon, switching (held back for the aim-out), fire modes and heat,
// input switched off and on, grenade cooking, use and preview, melee, grabbing, and healing.

#include "PlayerWeaponTestTypes.h"

#include "AbilitySystemComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "AudioDevice.h"
#include "Engine/SkeletalMesh.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "GameplayTagsManager.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundWave.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Melee/PlayerMeleeWeapon.h"
#include "Weapons/Firearms/ShotgunWeapon.h"
#include "Weapons/Melee/SneakKillWeapon.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/IConsoleManager.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "TestWorld.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

#include <gtest/gtest.h>

namespace
{
// The perks as the upgrade board hands them out: saved by the progression and allowed by the board
// in use, so an equip or a mode change keeps them.
void PutOnBoard(const UObject* Context, std::initializer_list<EWeaponUpgrade> Perks)
{
	UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(Context);
	ASSERT_NE(Progression, nullptr);
	for (const EWeaponUpgrade Perk : Perks)
	{
		Progression->TovikWeaponUpgrades.Add(Perk);
		Progression->ActiveWeaponBoardUpgradeData.ActivePerks.AddUnique(Perk);
	}
}
}

namespace PlayerWeaponTestsPrivate
{
class FPlayerWeaponTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerWeaponTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Holder = Player->WeaponComponent;
		ASSERT_NE(Holder, nullptr);
		Backpack = Player->CachedBackpack;
		ASSERT_NE(Backpack, nullptr);
		Listener = NewObject<UPlayerWeaponTestListener>();
		Listener->AddToRoot();
		Listener->Listen(Holder);
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
	}

	// The backpack's current weapon, equipped and in hand.
	template <typename T = APlayerWeaponTestWeapon>
	T* EquipNewWeapon()
	{
		T* Weapon = World->Spawn<T>();
		Weapon->SetOwner(Player);
		Weapon->AssignWeaponComponent(Holder);
		Backpack->CurrentWeapon = Weapon;
		Holder->SwitchWeaponTo(Weapon);
		World->Step(4);
		return Weapon;
	}

	// The backpack's melee weapon, hidden until it swings.
	AMeleeWeapon* GiveMeleeWeapon()
	{
		AMeleeWeapon* Melee = World->Spawn<APlayerWeaponTestMelee>();
		Melee->SetOwner(Player);
		Melee->SetActorHiddenInGame(true);
		Backpack->MeleeWeapon = Melee;
		return Melee;
	}

	int32 Blockers() const
	{
		const UFPPPawnInteractionComponent* Interaction = Player->FindComponentByClass<UFPPPawnInteractionComponent>();
		return Interaction ? Interaction->InteractionBlockCount : -1;
	}

	bool HasNoWeaponTag() const
	{
		const UAbilitySystemComponent* Abilities = Player->GetAbilitySystemComponent();
		return Abilities && Abilities->HasMatchingGameplayTag(UFPPWeaponComponent::NoWeaponModeTag());
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UFPPWeaponComponent* Holder = nullptr;
	UBackpack* Backpack = nullptr;
	UPlayerWeaponTestListener* Listener = nullptr;
};

// A one-second montage without blends.
UAnimMontage* MakeMontage(USkeleton* Skeleton = nullptr)
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = 1.f;
	UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage());
	FAnimSegment& Segment = Montage->SlotAnimTracks.AddDefaulted_GetRef().AnimTrack.AnimSegments.AddDefaulted_GetRef();
	Segment.AnimReference = Sequence;
	Segment.AnimEndTime = 1.f;
	Segment.AnimPlayRate = 1.f;
	Segment.LoopingCount = 1;
	Montage->BlendIn.SetBlendTime(0.f);
	Montage->BlendOut.SetBlendTime(0.f);
	Montage->SetSkeleton(Skeleton);
	Montage->PostLoadSetup();
	return Montage;
}

// A mesh asset with a one-bone skeleton, enough for an anim instance to run on.
USkeletalMesh* MakeMeshAsset()
{
	USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
	Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	USkeletalMesh* Asset = NewObject<USkeletalMesh>(GetTransientPackage());
	Asset->SetSkeleton(Skeleton);
	return Asset;
}

// Sets the "InfiniteAmmo" console variable for one scope.
class FInfiniteAmmoScope
{
public:
	explicit FInfiniteAmmoScope(bool bOn)
		: Variable(IConsoleManager::Get().FindConsoleVariable(TEXT("InfiniteAmmo")))
	{
		if (Variable)
		{
			Variable->Set(bOn ? 1 : 0);
		}
	}
	~FInfiniteAmmoScope()
	{
		if (Variable)
		{
			Variable->Set(0);
		}
	}

private:
	IConsoleVariable* Variable;
};
}

using namespace PlayerWeaponTestsPrivate;

TEST_F(FPlayerWeaponTest, TheDefaultsAreThePlayersTuning)
{
	const UFPPWeaponComponent* Defaults = GetDefault<UFPPWeaponComponent>();
	struct FRow
	{
		const TCHAR* Name;
		const FAimAssistSettings& Settings;
		float Speed, Time, Threshold;
	};
	const FRow Rows[] = {
		{TEXT("aim-in snap"), Defaults->AimInSnapSettings, 50.f, 0.5f, 0.07f},
		{TEXT("shooting snap"), Defaults->ShootingSnapSettings, 16.f, 10.f, 0.1f},
		{TEXT("aiming snap"), Defaults->AimingSnapSettings, 2.f, 1.f, 0.1f},
		{TEXT("magnetism"), Defaults->MegnetismSettings, 0.1f, 0.f, 0.9f},
	};
	for (const FRow& Row : Rows)
	{
		EXPECT_FLOAT_EQ(Row.Settings.SnapSpeed, Row.Speed) << Row.Name;
		EXPECT_FLOAT_EQ(Row.Settings.SnapTime, Row.Time) << Row.Name;
		EXPECT_FLOAT_EQ(Row.Settings.SnapStartTreshold, Row.Threshold) << Row.Name;
	}
	const FAimAssistSettings Plain;
	EXPECT_FLOAT_EQ(Plain.SnapSpeed, 5.f);
	EXPECT_FLOAT_EQ(Plain.SnapTime, 1.f);
	EXPECT_FLOAT_EQ(Plain.SnapStartTreshold, 0.003f);
	EXPECT_FALSE(Defaults->bInstantThrowGrenade);
	EXPECT_EQ(Defaults->SameWeaponInteraction, EInteractionMethod::IM_PressKey);
	EXPECT_EQ(Defaults->DifferentWeaponInteraction, EInteractionMethod::IM_HoldKey);
	EXPECT_FLOAT_EQ(Defaults->HumanoidMeleeCooldown, 1.4f);
	EXPECT_FLOAT_EQ(Defaults->FallingShotDelay, 0.2f);
	ASSERT_NE(Holder->GrenadeMeshComponent, nullptr);
	EXPECT_EQ(Holder->GrenadeMeshComponent->GetName(), FString(TEXT("GrenadeMeshComponent")));
	EXPECT_TRUE(Holder->GrenadeMeshComponent->bHiddenInGame);
}

// Fire starts at 0.7 from rest and, once firing, stops at 0.7 or less.
TEST_F(FPlayerWeaponTest, TriggerAxisStartsAndStopsFireAtItsThreshold)
{
	AWeapon* Weapon = EquipNewWeapon();
	ASSERT_EQ(Holder->CurrentWeapon.Get(), Weapon);
	ASSERT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	struct FRow
	{
		float Value;
		bool bFiringAfter;
	};
	const FRow Rows[] = {{0.0f, false}, {0.69f, false}, {0.7f, true}, {0.71f, true}, {1.0f, true}, {0.7f, false}, {0.71f, true}, {0.2f, false}};
	for (const FRow& Row : Rows)
	{
		Holder->HandleShootAxis(Row.Value);
		EXPECT_EQ(Holder->bTriggerAxisPressed, Row.bFiringAfter) << Row.Value;
		EXPECT_EQ(Holder->bShootInputHeld, Row.bFiringAfter) << Row.Value;
		EXPECT_EQ(Holder->bWantsToShoot, Row.bFiringAfter) << Row.Value;
	}
}

// Internal and external requests count apart; the mode and its tag last until both are withdrawn,
// and a stray withdrawal never counts below zero.
TEST_F(FPlayerWeaponTest, NoWeaponModeLastsWhileAnyRequestStandsAndCarriesTheTag)
{
	AWeapon* Weapon = EquipNewWeapon();
	ASSERT_EQ(Holder->CurrentWeapon.Get(), Weapon);
	struct FRow
	{
		bool bEnable;
		bool bInternal;
		int32 External, Internal;
		bool bModeOn;
	};
	const FRow Rows[] = {
		{true, true, 0, 1, true},
		{true, false, 1, 1, true},
		{false, true, 1, 0, true},
		{false, true, 1, 0, true},
		{false, false, 0, 0, false},
		{false, false, 0, 0, false},
	};
	int32 Index = 0;
	for (const FRow& Row : Rows)
	{
		Holder->EnableNoWeaponMode(Row.bEnable, Row.bInternal, false, false);
		World->Step(4);
		EXPECT_EQ(Holder->NoWeaponRequests, Row.External) << Index;
		EXPECT_EQ(Holder->InternalNoWeaponRequests, Row.Internal) << Index;
		EXPECT_EQ(Holder->bNoWeaponMode, Row.bModeOn) << Index;
		EXPECT_EQ(HasNoWeaponTag(), Row.bModeOn) << Index;
		EXPECT_EQ(Holder->GetCurrentWeapon() == Weapon, !Row.bModeOn) << Index;
		++Index;
	}
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
}

// A locked weapon stays in hand through no-weapon mode but neither fires nor reloads until it ends.
TEST_F(FPlayerWeaponTest, LockedWeaponStaysInHandButIsOutOfUseInNoWeaponMode)
{
	AWeapon* Weapon = EquipNewWeapon();
	Backpack->LockedWeapon = Weapon;
	Holder->EnableNoWeaponMode(true, false, false, false);
	World->Step(4);
	EXPECT_EQ(Holder->CurrentWeapon.Get(), Weapon);
	EXPECT_FALSE(Weapon->IsHidden());
	EXPECT_TRUE(Holder->bLockedWeaponInactive);
	EXPECT_FALSE(Holder->CanReload());
	Holder->StartShooting();
	EXPECT_FALSE(Weapon->IsShooting());
	EXPECT_TRUE(Holder->bShootInputHeld);
	Holder->StopShooting(true);
	Holder->RequestAiming();
	World->Step(2);
	EXPECT_FALSE(Weapon->bIsAiming);
	Holder->StopAimingAndClearRequest();

	Holder->EnableNoWeaponMode(false, false, false, false);
	World->Step(4);
	EXPECT_FALSE(Holder->bLockedWeaponInactive);
	EXPECT_FALSE(HasNoWeaponTag());
	EXPECT_TRUE(Holder->CanReload());
	Holder->StartShooting();
	EXPECT_TRUE(Weapon->IsShooting());
	Holder->StopShooting(true);
	Holder->RequestAiming();
	EXPECT_TRUE(Weapon->bIsAiming);
}

// Input off in the middle of an equip interrupts it and hides the weapon; input back restores the
// state and shows it. With nothing under way input off only stops the fire.
TEST_F(FPlayerWeaponTest, InputOffInterruptsAnEquipAndInputOnRestoresIt)
{
	AWeapon* Weapon = EquipNewWeapon();
	Holder->StartShooting();
	Holder->OnInputDisabled();
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	EXPECT_FALSE(Holder->bShootInputHeld);
	EXPECT_FALSE(Holder->bWantsToShoot);

	Holder->SetWeaponEquipState(EWeaponEquipState::Equipping);
	Listener->States.Reset();
	Holder->OnInputDisabled();
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Interrupted);
	EXPECT_TRUE(Weapon->IsHidden());
	EXPECT_FLOAT_EQ(Holder->ActionTimer, -1.f);
	EXPECT_FLOAT_EQ(Holder->EquipTimer, -1.f);
	ASSERT_FALSE(Listener->States.IsEmpty());
	EXPECT_EQ(Listener->States.Last(), EWeaponEquipState::Interrupted);
	World->Step(3);
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Interrupted);

	Holder->OnInputEnabled();
	EXPECT_EQ(Holder->WeaponEquipState, Holder->SavedEquipState);
	EXPECT_NE(Holder->WeaponEquipState, EWeaponEquipState::Interrupted);
	EXPECT_FALSE(Weapon->IsHidden());
	EXPECT_EQ(Listener->States.Last(), Holder->SavedEquipState);
}

// Cooking shows half a second after the throw input: a shorter hold sends neither event.
TEST_F(FPlayerWeaponTest, GrenadeCookingEventsFollowTheHoldTime)
{
	struct FRow
	{
		double HoldSeconds;
		TArray<FString> Events;
	};
	const FRow Rows[] = {{0.3, {}}, {0.6, {TEXT("started"), TEXT("ended")}}};
	for (const FRow& Row : Rows)
	{
		Backpack->AddItemsOfClassToBackpack(APlayerWeaponTestGrenade::StaticClass(), 2, false);
		ASSERT_NE(Backpack->GetCurrentGrenade(), nullptr);
		Listener->Events.Reset();
		Holder->ThrowAGrenade();
		EXPECT_TRUE(Holder->bGrenadeThrowPending) << Row.HoldSeconds;
		EXPECT_TRUE(Player->bGrenadeInputRaised) << Row.HoldSeconds;
		World->AdvanceSeconds(Row.HoldSeconds);
		Holder->StopGrenadeCook();
		EXPECT_EQ(Listener->Events, Row.Events) << Row.HoldSeconds;
		EXPECT_FALSE(Holder->bCookingStartedSent);
		EXPECT_FALSE(Holder->bCookingGrenade);
		// The throw ends; the next row starts from the hand.
		Holder->FinishAction();
		World->Step(4);
	}
}

// A throw needs a grenade; one is used up per throw unless "InfiniteAmmo" is on.
TEST_F(FPlayerWeaponTest, ThrownGrenadesAreUsedUpUnlessAmmoIsInfinite)
{
	Holder->ThrowAGrenade();
	EXPECT_FALSE(Holder->bGrenadeThrowPending);
	Backpack->AddItemsOfClassToBackpack(APlayerWeaponTestGrenade::StaticClass(), 3, false);
	struct FRow
	{
		bool bInfinite;
		int32 Used;
	};
	for (const FRow& Row : {FRow{false, 1}, FRow{true, 0}})
	{
		const FInfiniteAmmoScope Scope(Row.bInfinite);
		const int32 Before = Backpack->GetCurrentGrenadesNum();
		Holder->SetGrenadeToSpawn(Backpack->GetCurrentGrenade());
		Holder->GrenadeMeshComponent->SetHiddenInGame(false, true);
		AGrenade* Thrown = Holder->SpawnGrenade();
		EXPECT_NE(Thrown, nullptr) << Row.bInfinite;
		EXPECT_EQ(Holder->GrenadeMeshComponent->bHiddenInGame, !Row.bInfinite) << "the grenade left the hand";
		EXPECT_EQ(Before - Backpack->GetCurrentGrenadesNum(), Row.Used) << Row.bInfinite;
	}
}

// The melee input puts the weapon away, swings the backpack's melee weapon in the Action state and
// brings the weapon back when the swing is over.
TEST_F(FPlayerWeaponTest, MeleeSwingsTheBackpacksWeaponAndBringsTheWeaponBack)
{
	AWeapon* Weapon = EquipNewWeapon();
	AMeleeWeapon* Melee = GiveMeleeWeapon();
	Holder->DoMeleeAttack();
	EXPECT_TRUE(Holder->bMeleePending);
	EXPECT_EQ(Listener->StartUsing, 1);
	EXPECT_TRUE(HasNoWeaponTag());
	World->Step();
	EXPECT_NE(Holder->GetCurrentWeapon(), Weapon) << "the weapon went away for the swing";
	bool bMarkedFinished = false;
	for (int32 Frame = 0; Frame < 6; ++Frame)
	{
		World->Step();
		bMarkedFinished |= Holder->bMeleeActionFinished;
	}
	EXPECT_TRUE(Listener->States.Contains(EWeaponEquipState::Action));
	EXPECT_TRUE(bMarkedFinished) << "the swing was marked as just ended";
	EXPECT_FALSE(Holder->bMeleeActionFinished) << "until the weapon was back in hand";
	EXPECT_FALSE(Holder->bMeleePending);
	EXPECT_TRUE(Melee->IsHidden());
	EXPECT_FALSE(HasNoWeaponTag());
	EXPECT_EQ(Holder->GetCurrentWeapon(), Weapon);
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	EXPECT_EQ(Holder->InternalNoWeaponRequests, 0);
}

// The humanoid swing keeps the weapon in hand and waits out its cooldown between swings.
TEST_F(FPlayerWeaponTest, HumanoidMeleeKeepsTheWeaponAndWaitsOutItsCooldown)
{
	AWeapon* Weapon = EquipNewWeapon();
	GiveMeleeWeapon();
	Holder->bIsHumanoidOwner = true;
	struct FRow
	{
		double WaitBefore;
		int32 SwingsSoFar;
	};
	// Cooldown 1.4 s: 0.5 s and 1.0 s after the first swing are too early, 1.5 s is not.
	const FRow Rows[] = {{0.0, 1}, {0.5, 1}, {0.5, 1}, {0.5, 2}, {0.2, 2}};
	for (const FRow& Row : Rows)
	{
		World->AdvanceSeconds(Row.WaitBefore);
		Holder->DoMeleeAttack();
		EXPECT_EQ(Listener->StartUsing, Row.SwingsSoFar) << Row.WaitBefore;
		EXPECT_FALSE(Holder->bMeleePending) << "a swing without animation ends at once";
		EXPECT_EQ(Holder->GetCurrentWeapon(), Weapon);
		EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	}
}

// The heal keeps the weapon in hand or puts it away first; its interaction blocker lasts until the
// heal ends, and while it is held a heal may not start from the Action state.
TEST_F(FPlayerWeaponTest, HealRunsWithOrWithoutTheWeaponAndHoldsItsBlocker)
{
	struct FRow
	{
		bool bNoWeaponMode;
		bool bBlocker;
	};
	for (const FRow& Row : {FRow{false, false}, FRow{false, true}, FRow{true, false}, FRow{true, true}})
	{
		const FString Case = FString::Printf(TEXT("no-weapon %d blocker %d"), Row.bNoWeaponMode, Row.bBlocker);
		AWeapon* Weapon = EquipNewWeapon();
		Holder->bNoWeaponModeWhileHealing = Row.bNoWeaponMode;
		Holder->bHealingAddsInteractionBlocker = Row.bBlocker;
		ASSERT_TRUE(Holder->CanStartHealing()) << *Case;
		Holder->BeginHealing();
		World->Step(4);
		EXPECT_TRUE(Holder->bHealPending) << *Case;
		EXPECT_GT(Holder->ActionTimer, 1.0e30f) << *Case;
		EXPECT_EQ(Blockers(), Row.bBlocker ? 1 : 0) << *Case;
		EXPECT_EQ(Holder->WeaponEquipState, Row.bNoWeaponMode ? EWeaponEquipState::Action : EWeaponEquipState::Equipped) << *Case;
		EXPECT_EQ(Holder->GetCurrentWeapon() == Weapon, !Row.bNoWeaponMode) << *Case;
		EXPECT_EQ(Holder->CanStartHealing(), !(Row.bBlocker && Row.bNoWeaponMode)) << *Case;

		Holder->ResetActionTimer();
		World->Step(6);
		EXPECT_EQ(Blockers(), 0) << *Case;
		if (Row.bNoWeaponMode)
		{
			// Only the Action state counts ActionTimer down and ends the heal there.
			EXPECT_FALSE(Holder->bHealPending) << *Case;
		}
		EXPECT_EQ(Holder->GetCurrentWeapon(), Weapon) << *Case;
		EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped) << *Case;
		EXPECT_FALSE(Holder->bNoWeaponMode) << *Case;
	}
}

// The first shooting perk switches a burst rifle's mode at once; a later one does not; the fire
// mode input then cycles among the unlocked modes.
TEST_F(FPlayerWeaponTest, ShootingPerksSwitchTheFireModeOnceAndTheInputCyclesIt)
{
	APlayerWeaponTestRifle* Rifle = EquipNewWeapon<APlayerWeaponTestRifle>();
	ASSERT_EQ(Holder->GetCurrentWeapon(), Rifle);
	UWeaponUpgradeComponent* Upgrades = Rifle->GetWeaponUpgradeComponent();
	ASSERT_NE(Upgrades, nullptr);
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);
	PutOnBoard(State, {EWeaponUpgrade::FullAutoMode, EWeaponUpgrade::PelletRounds, EWeaponUpgrade::SingleShotMode});

	Upgrades->WeaponUpgrade(EWeaponUpgrade::FullAutoMode, true);
	EXPECT_EQ(Rifle->FPPWeaponConfig.ShootingTypeEnum, EShootingType::VE_Automatic);
	EXPECT_TRUE(State->bHasPerkAlreadySwitchedShootingMode);
	Upgrades->WeaponUpgrade(EWeaponUpgrade::PelletRounds, true);
	Upgrades->WeaponUpgrade(EWeaponUpgrade::SingleShotMode, true);
	EXPECT_EQ(Rifle->FPPWeaponConfig.ShootingTypeEnum, EShootingType::VE_Automatic) << "a later perk does not switch";

	// Both modes unlocked: automatic -> manual -> burst -> automatic.
	const EShootingType Cycle[] = {EShootingType::VE_Manual, EShootingType::VE_BurstTime, EShootingType::VE_Automatic};
	for (EShootingType Expected : Cycle)
	{
		Holder->CycleShootingMode();
		EXPECT_EQ(Rifle->FPPWeaponConfig.ShootingTypeEnum, Expected);
	}
}

// A disarmed weapon is never switched to; while a weapon is locked no other one is either.
TEST_F(FPlayerWeaponTest, SwitchIsRefusedForDisarmedWeaponsAndWhileAWeaponIsLocked)
{
	Holder->bBlockBackpackOperations = true;
	AWeapon* Held = EquipNewWeapon();
	AWeapon* Other = World->Spawn<APlayerWeaponTestWeapon>();
	Other->SetOwner(Player);
	Other->AssignWeaponComponent(Holder);
	struct FRow
	{
		const TCHAR* Name;
		bool bOtherDisarmed;
		bool bHeldLocked;
		bool bSwitches;
	};
	const FRow Rows[] = {
		{TEXT("disarmed"), true, false, false},
		{TEXT("another weapon is locked"), false, true, false},
		{TEXT("free"), false, false, true},
	};
	for (const FRow& Row : Rows)
	{
		Other->bIsDisarmed = Row.bOtherDisarmed;
		Backpack->LockedWeapon = Row.bHeldLocked ? Held : nullptr;
		Holder->SwitchWeaponTo(Other);
		World->Step(6);
		EXPECT_EQ(Holder->GetCurrentWeapon(), Row.bSwitches ? Other : Held) << Row.Name;
	}
	Backpack->LockedWeapon = Other;
	Holder->SwitchWeaponTo(Other);
	World->Step(6);
	EXPECT_EQ(Holder->GetCurrentWeapon(), Other) << "the locked weapon itself";
}

// Locking puts a new weapon of the class into hand at once and switches weapon changes off;
// no class lifts the lock, a second lift is not heard.
TEST_F(FPlayerWeaponTest, SwitchAndLockHoldsANewWeaponUntilTheLockIsLifted)
{
	AWeapon* Held = EquipNewWeapon();
	Holder->SwitchWeaponAndLock(TSoftClassPtr<AWeapon>(APlayerWeaponTestRifle::StaticClass()));
	World->Step(4);
	AWeapon* Locked = Backpack->GetLockedWeapon();
	ASSERT_NE(Locked, nullptr);
	EXPECT_NE(Locked, Held);
	EXPECT_TRUE(Locked->IsA<APlayerWeaponTestRifle>());
	EXPECT_EQ(Holder->GetCurrentWeapon(), Locked);
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	EXPECT_FALSE(Holder->bCanChangeWeapon);
	Holder->SwitchWeaponTo(Held);
	World->Step(4);
	EXPECT_EQ(Holder->GetCurrentWeapon(), Locked) << "no other weapon while locked";

	Holder->SwitchWeaponAndLock(nullptr);
	Holder->SwitchWeaponAndLock(nullptr);
	EXPECT_EQ(Backpack->GetLockedWeapon(), nullptr);
	EXPECT_TRUE(Holder->bCanChangeWeapon);
	EXPECT_EQ(Listener->Locks, TArray<bool>({true, false}));
}

// Only a shot out of a fall waits FallingShotDelay before it leaves the player's rifle.
TEST_F(FPlayerWeaponTest, AShotOutOfAFallWaitsLonger)
{
	APlayerWeaponTestRifle* Rifle = EquipNewWeapon<APlayerWeaponTestRifle>();
	for (const EMovementMode Mode : {MOVE_Flying, MOVE_Falling})
	{
		Rifle->ShootingDelay = 0.0f;
		Player->GetCharacterMovement()->SetMovementMode(Mode);
		Holder->OnShootingDelayAfterSprintElapsed();
		EXPECT_FLOAT_EQ(Rifle->ShootingDelay, Mode == MOVE_Falling ? Holder->FallingShotDelay : 0.0f) << int32(Mode);
	}
}

// Switching while aimed waits until the aim-out has ended; the rifle left behind stops hearing the
// holder, and the held-back switch leaves nothing behind that would block aiming or swinging.
TEST_F(FPlayerWeaponTest, ASwitchWhileAimedWaitsUntilTheAimOutHasEnded)
{
	Holder->bBlockBackpackOperations = true;
	APlayerWeaponTestRifle* Rifle = EquipNewWeapon<APlayerWeaponTestRifle>();
	ASSERT_EQ(Holder->GetCurrentWeapon(), Rifle);
	EXPECT_TRUE(Rifle->OnShotTaken.IsBoundToObject(Holder)) << "the held rifle's shots are heard";
	AWeapon* Other = World->Spawn<APlayerWeaponTestWeapon>();
	Other->SetOwner(Player);
	Other->AssignWeaponComponent(Holder);
	UAimingComponent* Aiming = Player->AimingComponent;
	ASSERT_NE(Aiming, nullptr);
	Aiming->SetAimingAnimationInProgress(true);
	Aiming->StartAiming(60.0f);
	for (int32 Frame = 0; Frame < 120 && Aiming->AimState != 1; ++Frame)
	{
		World->Step();
	}
	ASSERT_EQ(Aiming->AimState, 1);

	Holder->SwitchWeaponTo(Other);
	World->Step(4);
	EXPECT_EQ(Holder->GetCurrentWeapon(), Rifle) << "the aim-out comes first";
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	EXPECT_EQ(Aiming->AimState, 4);
	EXPECT_TRUE(Holder->IsEquipingWeapon());

	// The aiming blend goes back out, as the weapon lowered from the aim makes it.
	Aiming->StopAiming();
	Aiming->SetAimingAnimationInProgress(true);
	for (int32 Frame = 0; Frame < 120 && Holder->GetCurrentWeapon() != Other; ++Frame)
	{
		World->Step();
	}
	World->Step(4);
	EXPECT_EQ(Holder->GetCurrentWeapon(), Other);
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	EXPECT_FALSE(Holder->IsEquipingWeapon());
	EXPECT_FALSE(Aiming->OnAimOutFinished.IsBound());
	EXPECT_FALSE(Rifle->OnShotTaken.IsBoundToObject(Holder));
}

// A fire-mode perk that arrives while the rifle in hand has no upgrade board waits until a rifle
// with one is back in hand, then switches it once.
TEST_F(FPlayerWeaponTest, AFireModePerkWaitsUntilARifleWithUpgradesIsInHand)
{
	Holder->bBlockBackpackOperations = true;
	AFPPRifle* Plain = EquipNewWeapon<AFPPRifle>();
	ASSERT_EQ(Holder->GetCurrentWeapon(), Plain);
	ASSERT_EQ(Plain->GetWeaponUpgradeComponent(), nullptr);
	APlayerWeaponTestRifle* Upgraded = World->Spawn<APlayerWeaponTestRifle>();
	Upgraded->SetOwner(Player);
	Upgraded->AssignWeaponComponent(Holder);
	PutOnBoard(Upgraded, {EWeaponUpgrade::FullAutoMode});
	Upgraded->GetWeaponUpgradeComponent()->WeaponUpgrade(EWeaponUpgrade::FullAutoMode, true);
	EXPECT_EQ(Upgraded->FPPWeaponConfig.ShootingTypeEnum, EShootingType::VE_BurstTime) << "not in hand yet";
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);

	Holder->OnWeaponUpgrade(EWeaponUpgrade::FullAutoMode, true);
	EXPECT_TRUE(Holder->OnFPPWeaponEquipStateChanged.IsAlreadyBound(Holder, &UFPPWeaponComponent::SwitchQueuedShootingMode));
	EXPECT_FALSE(State->bHasPerkAlreadySwitchedShootingMode);

	Backpack->CurrentWeapon = Upgraded;
	Holder->SwitchWeaponTo(Upgraded);
	World->Step(6);
	ASSERT_EQ(Holder->GetCurrentWeapon(), Upgraded);
	EXPECT_EQ(Upgraded->FPPWeaponConfig.ShootingTypeEnum, EShootingType::VE_Automatic);
	EXPECT_TRUE(State->bHasPerkAlreadySwitchedShootingMode);
	EXPECT_FALSE(Holder->OnFPPWeaponEquipStateChanged.IsAlreadyBound(Holder, &UFPPWeaponComponent::SwitchQueuedShootingMode));
}

// A rifle at full heat or critically overheated gives no shot, and the critical one its overheated
// shot sound; once it has cooled down a trigger still held fires again.
TEST_F(FPlayerWeaponTest, AnOverheatedRifleSoundsInsteadOfShootingAndFiresAgainWhenCool)
{
	APlayerWeaponTestHotRifle* Rifle = EquipNewWeapon<APlayerWeaponTestHotRifle>();
	ASSERT_EQ(Holder->GetCurrentWeapon(), Rifle);
	// The progression's burst mode off: the row's automatic fire.
	Rifle->SetBurstModeActive(false);
	FAudioDevice* Audio = FAudioDevice::GetForWorld(World->GetWorld());
	ASSERT_NE(Audio, nullptr);
	USoundWave* Feedback = NewObject<USoundWave>(GetTransientPackage());
	Rifle->OverheatedRifleShotSound = Feedback;
	auto FeedbackPlayed = [Audio, Feedback] {
		int32 Count = 0;
		for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
		{
			Count += Entry.Sound == Feedback ? 1 : 0;
		}
		return Count;
	};
	// The first trigger brings the rifle up out of the run; the rows start from a walk.
	Holder->StartShooting();
	World->AdvanceSeconds(0.3);
	Holder->StopShooting(true);
	// Loaded, so only the heat decides.
	Rifle->CurrentAmmoInClip = Rifle->GetAmmoPerClip();
	struct FRow
	{
		float Heat;
		bool bCritical;
		bool bShoots;
	};
	const FRow Rows[] = {{0.5f, false, true}, {0.99f, false, true}, {1.0f, false, false}, {0.2f, true, false}};
	for (const FRow& Row : Rows)
	{
		const FString Case = FString::Printf(TEXT("heat %.2f critical %d"), Row.Heat, Row.bCritical);
		Holder->StopShooting(true);
		Audio->ClearPlayedSounds();
		Rifle->OverheatLevel = Row.Heat;
		Rifle->bCriticalOverheated = Row.bCritical;
		Holder->StartShooting();
		EXPECT_EQ(Rifle->IsShooting(), Row.bShoots) << *Case;
		// Heard only while critically overheated.
		EXPECT_EQ(FeedbackPlayed(), Row.bCritical ? 1 : 0) << *Case;
		EXPECT_TRUE(Holder->bShootInputHeld) << *Case;
	}

	// Still hot and the trigger held: it cools down and the fire goes on.
	ASSERT_FALSE(Rifle->IsShooting());
	Rifle->OverheatLevel = 0.0f;
	Rifle->bCriticalOverheated = false;
	Rifle->OnCriticalOverheatFinished.Broadcast(Rifle);
	EXPECT_TRUE(Rifle->IsShooting());
	// Let go of before it cooled down: nothing fires.
	Holder->StopShooting(true);
	Rifle->OnCriticalOverheatFinished.Broadcast(Rifle);
	EXPECT_FALSE(Rifle->IsShooting());
}

// The grenade in hand takes the current grenade's placement at the grenade socket and never collides;
// without a grenade nothing shows.
TEST_F(FPlayerWeaponTest, TheGrenadeInHandShowsTheCurrentGrenade)
{
	UStaticMeshComponent* InHand = Holder->GrenadeMeshComponent;
	Holder->CreateGrenadeInHand();
	EXPECT_TRUE(InHand->bHiddenInGame) << "no grenade";

	Backpack->AddItemsOfClassToBackpack(APlayerWeaponTestGrenade::StaticClass(), 1, false);
	AGrenade* Grenade = Backpack->GetCurrentGrenade();
	ASSERT_NE(Grenade, nullptr);
	const FTransform Saved = Grenade->PlayerThrowAttachTransform;
	Grenade->PlayerThrowAttachTransform = FTransform(FRotator(0.0, 90.0, 0.0), FVector(5.0, -3.0, 2.0));
	Holder->GrenadeSocketName = TEXT("GripPoint");
	Holder->CreateGrenadeInHand();
	EXPECT_FALSE(InHand->bHiddenInGame);
	EXPECT_EQ(InHand->GetAttachParent(), Player->GetMesh());
	EXPECT_EQ(InHand->GetAttachSocketName(), FName(TEXT("GripPoint")));
	EXPECT_TRUE(InHand->GetRelativeLocation().Equals(FVector(5.0, -3.0, 2.0)));
	EXPECT_NEAR(InHand->GetRelativeRotation().Yaw, 90.0, 1e-3);
	EXPECT_EQ(InHand->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	Holder->HideGrenadeInHand();
	EXPECT_TRUE(InHand->bHiddenInGame);
	Grenade->PlayerThrowAttachTransform = Saved;
}

// The throw preview: the start velocity adds the thrower's share to the grenade's launch along the
// throw, gravity pulls only a grenade with a gravity scale, and the lifetime is its fuse. Each frame
// the particle preview takes these values at the throw start; without grenades it stops.
TEST_F(FPlayerWeaponTest, TheTrajectoryPreviewFollowsTheThrowOfTheCurrentGrenade)
{
	Backpack->AddItemsOfClassToBackpack(APlayerWeaponTestGrenade::StaticClass(), 1, false);
	AGrenade* Grenade = Backpack->GetCurrentGrenade();
	ASSERT_NE(Grenade, nullptr);
	ASSERT_NE(Grenade->ProjectileMovementComponent, nullptr);
	const float GravityZ = World->GetWorld()->GetGravityZ();
	ASSERT_LT(GravityZ, 0.0f);
	UProjectileMovementComponent* Projectile = Grenade->ProjectileMovementComponent;
	const float SavedMultiplier = Grenade->ThrowerVelocityMultiplayer, SavedFuse = Grenade->TimeToExplode;
	const float SavedSpeed = Projectile->InitialSpeed, SavedGravity = Projectile->ProjectileGravityScale;
	struct FRow
	{
		float Multiplier, Speed, GravityScale, Fuse;
		FVector ThrowerVelocity;
	};
	const FRow Rows[] = {
		{0.0f, 1000.0f, 1.0f, 3.0f, FVector::ZeroVector},
		{0.5f, 500.0f, 0.0f, 2.0f, FVector(200.0, 0.0, 0.0)},
		{1.0f, 0.0f, 2.0f, 4.5f, FVector(0.0, -100.0, 50.0)},
	};
	for (const FRow& Row : Rows)
	{
		const FString Case = FString::Printf(TEXT("multiplier %.1f speed %.0f gravity %.1f"), Row.Multiplier, Row.Speed, Row.GravityScale);
		Grenade->ThrowerVelocityMultiplayer = Row.Multiplier;
		Grenade->TimeToExplode = Row.Fuse;
		Projectile->InitialSpeed = Row.Speed;
		Projectile->ProjectileGravityScale = Row.GravityScale;
		Player->GetCharacterMovement()->Velocity = Row.ThrowerVelocity;
		FVector ThrowStart, ThrowVelocity;
		FRotator ThrowRotation;
		int32 ThrowSpeed = 0;
		Player->GetThrowStartParameters(ThrowStart, ThrowRotation, ThrowVelocity, ThrowSpeed);

		FVector Start, InitVelocity, Acceleration;
		float Lifetime = 0.0f;
		ASSERT_TRUE(Holder->ComputeGrenadeThrow(Start, InitVelocity, Acceleration, Lifetime)) << *Case;
		EXPECT_TRUE(Start.Equals(ThrowStart, 1e-3)) << *Case;
		EXPECT_TRUE(InitVelocity.Equals(Row.Multiplier * Row.ThrowerVelocity + Row.Speed * ThrowRotation.Vector(), 1e-2)) << *Case;
		EXPECT_TRUE(Acceleration.Equals(FVector(0.0, 0.0, Row.GravityScale * GravityZ), 1e-3)) << *Case;
		EXPECT_FLOAT_EQ(Lifetime, Row.Fuse) << *Case;
	}
	Player->GetCharacterMovement()->Velocity = FVector::ZeroVector;

	UParticleSystemComponent* Preview = Holder->GetTrajectoryParticleComponent();
	ASSERT_NE(Preview, nullptr);
	EXPECT_FALSE(Preview->bAutoActivate);
	// The template is content; any one will do.
	Preview->SetTemplate(NewObject<UParticleSystem>(GetTransientPackage()));
	Holder->DrawGrenadeTrajectory(false);
	World->Step(2);
	EXPECT_FALSE(Preview->IsActive()) << "only the particle preview draws";
	Holder->DrawGrenadeTrajectory(true);
	World->Step(2);
	EXPECT_TRUE(Preview->IsActive());
	FVector Start, InitVelocity, Acceleration, Shown;
	float Lifetime = 0.0f, ShownLifetime = 0.0f;
	ASSERT_TRUE(Holder->ComputeGrenadeThrow(Start, InitVelocity, Acceleration, Lifetime));
	ASSERT_TRUE(Preview->GetVectorParameter(TEXT("InitVelocity"), Shown));
	EXPECT_TRUE(Shown.Equals(InitVelocity, 1e-2));
	ASSERT_TRUE(Preview->GetVectorParameter(TEXT("Acceleration"), Shown));
	EXPECT_TRUE(Shown.Equals(Acceleration, 1e-3));
	ASSERT_TRUE(Preview->GetFloatParameter(TEXT("Lifetime"), ShownLifetime));
	EXPECT_FLOAT_EQ(ShownLifetime, Lifetime);
	EXPECT_TRUE(Preview->GetComponentLocation().Equals(Start, 1e-2));

	Holder->StopDrawGrenadeTrajectory();
	World->Step();
	EXPECT_FALSE(Preview->IsActive()) << "the preview fades out";
	Holder->DrawGrenadeTrajectory(true);
	World->Step(2);
	ASSERT_TRUE(Preview->IsActive());
	Backpack->ConsumeItems(Grenade, 1);
	World->Step(2);
	EXPECT_FALSE(Preview->IsActive()) << "no grenade left to throw";
	EXPECT_FALSE(Holder->bDrawTrajectory);

	Grenade->ThrowerVelocityMultiplayer = SavedMultiplier;
	Grenade->TimeToExplode = SavedFuse;
	Projectile->InitialSpeed = SavedSpeed;
	Projectile->ProjectileGravityScale = SavedGravity;
}

// Fire with nothing in hand while the thrower holds a grabbed enemy hits with the grab weapon the
// enemy lends; the throw ends the action, the backpack's own melee weapon comes back.
TEST_F(FPlayerWeaponTest, FireWithAGrabbedEnemyHitsWithTheGrabWeaponItLends)
{
	AWeapon* Weapon = EquipNewWeapon();
	Backpack->SetOriginalMeleeWeaponClass(APlayerWeaponTestMelee::StaticClass());
	Backpack->SetMeleeWeapon(APlayerWeaponTestMelee::StaticClass());
	ASSERT_TRUE(Backpack->GetMeleeWeapon()->IsA<APlayerWeaponTestMelee>());
	APlayerWeaponTestGrabbable* Enemy = World->Spawn<APlayerWeaponTestGrabbable>();
	Enemy->Receiver->OwnerMeleeWeaponClass = APlayerWeaponTestGrab::StaticClass();
	UFPPThrowerComponent* Thrower = Player->FPPThrowerComponent;
	ASSERT_NE(Thrower, nullptr);

	// The grab put the weapon away.
	Holder->EnableNoWeaponMode(true, true, false, false);
	World->Step(4);
	ASSERT_EQ(Holder->GetCurrentWeapon(), nullptr);
	Thrower->HeldReceiver = Enemy->Receiver;
	Thrower->bHoldsTarget = true;
	Thrower->SetState(EThrowingState::HOLDING);
	const int32 UsesBefore = Listener->StartUsing;

	Holder->StartShooting();
	EXPECT_TRUE(Holder->bMeleePending);
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Action);
	EXPECT_GT(Holder->ActionTimer, 1.0e30f);
	EXPECT_EQ(Listener->StartUsing, UsesBefore + 1);
	AGrabWeapon* Grab = Cast<AGrabWeapon>(Backpack->GetMeleeWeapon());
	ASSERT_NE(Grab, nullptr);
	EXPECT_TRUE(Grab->IsA<APlayerWeaponTestGrab>());
	EXPECT_EQ(Grab->GetThrowTarget(), Enemy->Receiver.Get());
	EXPECT_EQ(Grab->GetOwnerThrower(), Thrower);
	World->Step(3);
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Action) << "the grab waits for its throw";

	// The heal press (and the throw input) use the grab weapon: the thrower throws.
	EXPECT_TRUE(Holder->UseGrabWeaponForHealing());
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::THROWING);
	EXPECT_TRUE(Grab->IsShooting());
	Thrower->SetState(EThrowingState::IDLE);
	World->Step(4);
	EXPECT_FALSE(Holder->bMeleePending);
	EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped);
	EXPECT_TRUE(Backpack->GetMeleeWeapon()->IsA<APlayerWeaponTestMelee>()) << "the backpack's own melee weapon is back";
	EXPECT_FALSE(Holder->UseGrabWeaponForHealing());

	Holder->EnableNoWeaponMode(false, true, false, false);
	World->Step(4);
	EXPECT_EQ(Holder->GetCurrentWeapon(), Weapon);
}

// A landed punch reloads every rifle in the backpack only with the reload-while-punching perk.
TEST_F(FPlayerWeaponTest, APunchReloadsEveryRifleOnlyWithThePerk)
{
	APlayerWeaponTestRifle* Rifle = World->Spawn<APlayerWeaponTestRifle>();
	Rifle->FPPWeaponConfig.bHasInfiniteAmmo = true;
	Backpack->SlotAliases[0].Item = Rifle;
	Backpack->SetMeleeWeapon(APlayerMeleeWeapon::StaticClass());
	APlayerMeleeWeapon* Fist = Cast<APlayerMeleeWeapon>(Backpack->GetMeleeWeapon());
	ASSERT_NE(Fist, nullptr);
	UPlayerWeaponTestHud* HUD = Cast<UPlayerWeaponTestHud>(Player->FPPHUDWidget.Get());
	ASSERT_NE(HUD, nullptr);
	UAbilitySystemComponent* Abilities = Player->GetAbilitySystemComponent();
	ASSERT_NE(Abilities, nullptr);
	const FGameplayTag Perk = UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Ability.Passive.ReloadWhilePunch"));
	for (const bool bPerk : {false, true})
	{
		if (bPerk)
		{
			Abilities->AddLooseGameplayTag(Perk);
		}
		Rifle->CurrentAmmoInClip = 0;
		HUD->AmmoRefreshes = 0;
		Fist->OnMeleeeDamageDealed.Broadcast();
		EXPECT_EQ(Rifle->CurrentAmmoInClip, bPerk ? Rifle->GetAmmoPerClip() : 0) << bPerk;
		EXPECT_EQ(HUD->AmmoRefreshes, bPerk ? 1 : 0) << bPerk;
	}
	EXPECT_GT(Rifle->GetAmmoPerClip(), 0);
}

// A held object keeps no-weapon mode on past the last withdrawal; the end of its throw brings the
// weapon back.
TEST_F(FPlayerWeaponTest, AHeldObjectKeepsTheWeaponAwayUntilItIsThrown)
{
	AWeapon* Weapon = EquipNewWeapon();
	APlayerWeaponTestGrabbable* Crate = World->Spawn<APlayerWeaponTestGrabbable>();
	UFPPThrowerComponent* Thrower = Player->FPPThrowerComponent;
	Holder->EnableNoWeaponMode(true, false, false, false);
	World->Step(4);
	Thrower->HeldReceiver = Crate->Receiver;
	Thrower->bHoldsTarget = false;
	Thrower->SetState(EThrowingState::HOLDING);

	Holder->EnableNoWeaponMode(false, false, false, false);
	World->Step(4);
	EXPECT_TRUE(Holder->bNoWeaponMode);
	EXPECT_TRUE(Thrower->bEnableNoWeaponModeAfterThrow);
	EXPECT_EQ(Holder->GetCurrentWeapon(), nullptr);

	Thrower->TryThrowHeldObject();
	EXPECT_TRUE(Holder->bNoWeaponMode) << "still in the air";
	Thrower->SetState(EThrowingState::FINALIZE);
	World->Step(4);
	EXPECT_FALSE(Holder->bNoWeaponMode);
	EXPECT_FALSE(Thrower->bEnableNoWeaponModeAfterThrow);
	EXPECT_FALSE(Thrower->IsHoldingObject());
	EXPECT_EQ(Holder->GetCurrentWeapon(), Weapon);
	EXPECT_FALSE(HasNoWeaponTag());
}

// The scripted disarm switches to the other weapon (through its put-away) and back, and says so.
TEST_F(FPlayerWeaponTest, DisarmSwitchesToTheOtherWeaponAndBack)
{
	Holder->bBlockBackpackOperations = true;
	AWeapon* Weapon = EquipNewWeapon();
	AWeapon* Unarmed = World->Spawn<APlayerWeaponTestWeapon>();
	Unarmed->SetOwner(Player);
	Unarmed->AssignWeaponComponent(Holder);
	for (const bool bDisarm : {true, false})
	{
		Holder->DisarmPlayer(bDisarm, Weapon, Unarmed);
		World->Step(6);
		AWeapon* Expected = bDisarm ? Unarmed : Weapon;
		EXPECT_EQ(Holder->GetCurrentWeapon(), Expected) << bDisarm;
		EXPECT_EQ(Holder->WeaponEquipState, EWeaponEquipState::Equipped) << bDisarm;
		EXPECT_FALSE(Expected->IsHidden()) << bDisarm;
		EXPECT_TRUE((bDisarm ? Weapon : Unarmed)->IsHidden()) << bDisarm;
	}
}

// With the sneak-kill weapon in hand its ready pose follows whether the focused candidate can be
// killed silently now.
TEST_F(FPlayerWeaponTest, TheSneakKillWeaponIsReadyWhileTheCandidateCanBeKilled)
{
	ASneakKillWeapon* Knife = EquipNewWeapon<ASneakKillWeapon>();
	ASSERT_EQ(Holder->GetCurrentWeapon(), Knife);
	EXPECT_TRUE(Holder->bSneakKillWeaponEquipped);
	APlayerWeaponTestSneakTarget* Enemy = World->Spawn<APlayerWeaponTestSneakTarget>();
	UPawnInteractionComponent* Interaction = Player->FindComponentByClass<UPawnInteractionComponent>();
	ASSERT_NE(Interaction, nullptr);
	struct FRow
	{
		bool bFocused;
		bool bAccepts;
		bool bReady;
	};
	const FRow Rows[] = {{false, true, false}, {true, true, true}, {true, false, false}, {true, true, true}, {false, true, false}};
	for (const FRow& Row : Rows)
	{
		Enemy->bAccepts = Row.bAccepts;
		Interaction->CurrentInteractionCandidate = Row.bFocused ? Enemy->Interactive.Get() : nullptr;
		World->Step();
		EXPECT_EQ(Knife->IsSneakKillActive(), Row.bReady) << Row.bFocused << Row.bAccepts;
	}
}

// While the shotgun's own mesh plays its shoot animation no new fire is taken.
TEST_F(FPlayerWeaponTest, TheShotgunTakesNoFireWhileItsShootAnimationPlays)
{
	AShotgunWeapon* Shotgun = EquipNewWeapon<AShotgunWeapon>();
	ASSERT_EQ(Holder->GetCurrentWeapon(), Shotgun);
	ASSERT_NE(Shotgun->WeaponMesh, nullptr);
	USkeletalMesh* Asset = MakeMeshAsset();
	UAnimMontage* Pump = MakeMontage();
	Shotgun->WeaponMesh->SetSkeletalMeshAsset(Asset);
	Shotgun->WeaponMesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	UAnimInstance* MeshAnimation = Shotgun->WeaponMesh->GetAnimInstance();
	ASSERT_NE(MeshAnimation, nullptr);
	Shotgun->WeaponMeshShootAnim = Pump;
	Shotgun->CurrentAmmoInClip = Shotgun->GetAmmoPerClip();
	// The first trigger brings the shotgun up out of the run.
	Holder->StartShooting();
	World->AdvanceSeconds(0.3);
	Holder->StopShooting(true);

	ASSERT_GT(MeshAnimation->Montage_Play(Pump, 1.f), 0.f);
	EXPECT_TRUE(Shotgun->IsShootAnimationPlaying());
	Holder->StartShooting();
	EXPECT_FALSE(Shotgun->IsShooting());
	EXPECT_TRUE(Holder->bShootInputHeld);
	Holder->StopShooting(true);

	MeshAnimation->Montage_Stop(0.f, Pump);
	EXPECT_FALSE(Shotgun->IsShootAnimationPlaying());
	Holder->StartShooting();
	EXPECT_TRUE(Shotgun->IsShooting());
}

// A reload is due only with the rifle's ammunition in the backpack; the holder knows it reloads from
// the rifle's reload start until its end.
TEST_F(FPlayerWeaponTest, AReloadIsDueOnlyWithAmmunitionAndTheHolderFollowsIt)
{
	USkeletalMesh* Body = MakeMeshAsset();
	Player->GetMesh()->SetSkeletalMeshAsset(Body);
	Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	APlayerWeaponTestRifle* Rifle = EquipNewWeapon<APlayerWeaponTestRifle>();
	ASSERT_EQ(Holder->GetCurrentWeapon(), Rifle);
	Rifle->AmmoItem = AAmmoItem::StaticClass();
	Rifle->FPPWeaponConfig.bAutomaticReload = true;
	UAnimMontage* ReloadMontage = MakeMontage(Body->GetSkeleton());
	Rifle->ReloadAnim.Pawn1P = ReloadMontage;
	Rifle->ReloadAnim.Pawn3P = ReloadMontage;
	Rifle->CurrentAmmoInClip = 0;

	EXPECT_FALSE(Holder->ShouldReload()) << "nothing to load";
	World->Step(2);
	EXPECT_FALSE(Holder->IsReloading());
	EXPECT_EQ(Listener->ReloadsStarted, 0);

	Backpack->AddItemsOfClassToBackpack(AAmmoItem::StaticClass(), 30, false);
	Rifle->CurrentAmmoInClip = 0;
	EXPECT_TRUE(Holder->ShouldReload());
	World->Step(2);
	EXPECT_TRUE(Rifle->bIsReloading);
	EXPECT_TRUE(Holder->IsReloading());
	EXPECT_EQ(Listener->ReloadsStarted, 1);
	// The magazine goes in during the animation.
	Rifle->CurrentAmmoInClip = Rifle->GetAmmoPerClip();
	World->AdvanceSeconds(1.2);
	EXPECT_FALSE(Rifle->bIsReloading);
	EXPECT_FALSE(Holder->IsReloading());
	EXPECT_EQ(Listener->ReloadsStarted, 1);
}
