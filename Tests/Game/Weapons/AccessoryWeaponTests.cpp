// The player's weapons that are not guns, on a real world: the sneak-kill weapon's proximity
// sphere and experience, the grab weapon's throws, and the sticky bomb's throws and detonation.

#include "Components/SphereComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "PlayerWeaponTestTypes.h"
#include "TestAnimationAssets.h"
#include "TestWorld.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Melee/SneakKillWeapon.h"
#include "Weapons/Projectiles/StickyBombWeapon.h"

#include <gtest/gtest.h>

namespace AccessoryWeaponTestsPrivate
{
// Puts the program-wide sneak-kill experience back.
struct FScopedExpForSneakyKill
{
	int32 Saved = ASneakKillWeapon::GetExpForSneakyKill();
	~FScopedExpForSneakyKill() { ASneakKillWeapon::SetExpForSneakyKill(Saved); }
};

class FAccessoryWeaponTest : public ::testing::Test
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
		Holder = Player->WeaponComponent;
		Backpack = Player->CachedBackpack;
		ASSERT_TRUE(Holder && Backpack);
	}

	template <typename T>
	T* Give()
	{
		T* Weapon = World->Spawn<T>();
		Weapon->SetOwner(Player);
		Weapon->AssignWeaponComponent(Holder);
		return Weapon;
	}

	// Amount items of Class in a backpack slot of their own.
	void Stock(UClass* Class, int32 Amount) const
	{
		FBackpackSlot Slot;
		Slot.ItemClass = Class;
		Slot.Amount = Amount;
		Backpack->Slots.Add(Slot);
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	UFPPWeaponComponent* Holder = nullptr;
	UBackpack* Backpack = nullptr;
};
} // namespace AccessoryWeaponTestsPrivate

using namespace AccessoryWeaponTestsPrivate;

// The sphere reaches out only while equipped with at least one item; enemies that can be killed
// silently hear the approach and the leaving, others are passed by; a re-equip drops the ready
// pose; the experience of a sneak kill is one value for the whole program.
TEST_F(FAccessoryWeaponTest, TheSneakKillSphereWorksOnlyWithItems)
{
	ASneakKillWeapon* Knife = Give<ASneakKillWeapon>();
	Knife->ItemClass = APlayerWeaponTestBomb::StaticClass();
	ASSERT_NE(Knife->ActivationSphere, nullptr);
	EXPECT_FLOAT_EQ(Knife->ActivationSphere->GetUnscaledSphereRadius(), 500.f);
	EXPECT_FALSE(Knife->CanBeEquipped());

	Knife->OnEquipped();
	EXPECT_EQ(Knife->ActivationSphere->GetCollisionEnabled(), ECollisionEnabled::NoCollision) << "no item, no sphere";
	Stock(APlayerWeaponTestBomb::StaticClass(), 1);
	EXPECT_EQ(Knife->GetAmountOfItems(), 1);
	Knife->OnEquipped();
	EXPECT_EQ(Knife->ActivationSphere->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);

	APlayerWeaponTestSneakTarget* Enemy = World->Spawn<APlayerWeaponTestSneakTarget>();
	APlayerWeaponTestWeapon* Other = World->Spawn<APlayerWeaponTestWeapon>();
	FHitResult None;
	Knife->OnActivationSphereBeginOverlap(Knife->ActivationSphere, Enemy, nullptr, 0, false, None);
	Knife->OnActivationSphereBeginOverlap(Knife->ActivationSphere, Other, nullptr, 0, false, None);
	Knife->OnActivationSphereEndOverlap(Knife->ActivationSphere, Enemy, nullptr, 0);
	EXPECT_EQ(Enemy->ProximityBegins, 1);
	EXPECT_EQ(Enemy->ProximityEnds, 1);

	Knife->SetSneakKillActive(true);
	Knife->OnEquipped();
	EXPECT_FALSE(Knife->IsSneakKillActive()) << "equipping again drops the ready pose";
	Knife->OnUnequipped();
	EXPECT_EQ(Knife->ActivationSphere->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

	const FScopedExpForSneakyKill Restore;
	ASneakKillWeapon::SetExpForSneakyKill(75);
	EXPECT_EQ(ASneakKillWeapon::GetExpForSneakyKill(), 75);
}

// An idle thrower grabs a throwable, active target when the weapon is free; a refused target
// stops offering itself; a busy thrower throws what it holds instead.
TEST_F(FAccessoryWeaponTest, TheGrabWeaponGrabsOnlyWhenFreeAndThrowsWhatIsHeld)
{
	APlayerWeaponTestGrab* Grab = Give<APlayerWeaponTestGrab>();
	UFPPThrowerComponent* Thrower = Player->FPPThrowerComponent;
	ASSERT_TRUE(Thrower && Grab->GetOwnerThrower() == Thrower);
	EXPECT_TRUE(Grab->bSingleShotMode);
	EXPECT_FLOAT_EQ(Grab->DamageRadius, 50.f);
	EXPECT_FLOAT_EQ(Grab->ThrowRange, 250.f);

	UPlayerWeaponTestReceiver* Refusing = NewObject<UPlayerWeaponTestReceiver>(Player);
	Refusing->RegisterComponent();
	Refusing->Activate();
	Refusing->bThrowable = false;
	Grab->TryToThrow(Refusing);
	EXPECT_FALSE(Refusing->bInteractionPossible);
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::IDLE);

	UPlayerWeaponTestReceiver* Target = NewObject<UPlayerWeaponTestReceiver>(Player);
	Target->RegisterComponent();
	Target->Activate();
	Grab->TryToThrow(Target);
	EXPECT_EQ(Thrower->GetCounterpart(), Target);
	EXPECT_NE(Thrower->GetThrowingState(), EThrowingState::IDLE);
	EXPECT_TRUE(Grab->IsShooting()) << "a grab in progress counts as shooting";

	UPlayerWeaponTestReceiver* Second = NewObject<UPlayerWeaponTestReceiver>(Player);
	Second->RegisterComponent();
	Second->Activate();
	Thrower->SetState(EThrowingState::IDLE);
	Grab->bIsShooting = true;
	Grab->TryToThrow(Second);
	EXPECT_FALSE(Second->bInteractionPossible) << "refused while the weapon is busy";
	Grab->bIsShooting = false;

	APlayerWeaponTestGrabbable* Crate = World->Spawn<APlayerWeaponTestGrabbable>();
	Thrower->HeldReceiver = Crate->Receiver;
	Thrower->bHoldsTarget = false;
	Thrower->SetState(EThrowingState::HOLDING);
	Grab->TryToThrow(Second);
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::THROWING) << "what is held is thrown";
	EXPECT_NE(Thrower->GetCounterpart(), Second);
}

// Throwing one of two bombs uses one; the last turns the bomb slots into the detonator and uses
// nothing; detonating uses the detonator once its animation ends; the weapon refuses to be
// equipped without bombs.
TEST_F(FAccessoryWeaponTest, TheLastStickyBombTurnsIntoTheDetonator)
{
	AStickyBombWeapon* Sticky = Give<AStickyBombWeapon>();
	Sticky->BombClass = APlayerWeaponTestBomb::StaticClass();
	Sticky->DetonatorClass = APlayerWeaponTestDetonator::StaticClass();
	Sticky->DetonateAnim.Pawn1P = MakeTestMontage(0.5f);
	EXPECT_FALSE(Sticky->CanBeEquipped());
	Stock(APlayerWeaponTestBomb::StaticClass(), 2);
	Backpack->SlotAliases[0].ItemClass = APlayerWeaponTestBomb::StaticClass();
	EXPECT_TRUE(Sticky->CanBeEquipped());

	Sticky->StartAiming();
	EXPECT_EQ(Sticky->GetAmountOfItems(), 1);
	EXPECT_FALSE(Sticky->IsBusy()) << "nothing played, so the throw is over";
	Sticky->StartAiming();
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(APlayerWeaponTestBomb::StaticClass()), 0);
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(APlayerWeaponTestDetonator::StaticClass()), 1);
	EXPECT_EQ(Backpack->SlotAliases[0].ItemClass.Get(), APlayerWeaponTestDetonator::StaticClass());

	Sticky->StartAiming();
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(APlayerWeaponTestDetonator::StaticClass()), 1) << "no bomb left to throw";
	Sticky->StartShooting();
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Sticky->IsBusy());
	EXPECT_EQ(Backpack->GetItemsOfClassAmount(APlayerWeaponTestDetonator::StaticClass()), 0);
}
