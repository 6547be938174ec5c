// The player's weapons that are not guns, on a real world: the sneak-kill weapon's proximity
// sphere and experience, the grab weapon's throws, the plantable bomb's aim and plant, and the
// sticky bomb's throws and detonation.

#include "Animation/AnimInstance.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "PlayerWeaponTestTypes.h"
#include "TestAnimationAssets.h"
#include "TestWorld.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Melee/SneakKillWeapon.h"
#include "Weapons/Projectiles/PlantableBombWeapon.h"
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
		// There is no floor: the player stays where the walls are put in front of it.
		Player->GetCharacterMovement()->DisableMovement();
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
// stops offering itself; a busy thrower throws what it holds instead; the thrower idle again ends
// the attack.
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

	// Once the thrower is idle again the attack is over and the weapon stops ticking.
	int32 Finished = 0;
	Grab->MeleeAttackFinishedDelegate.AddLambda([&Finished] { ++Finished; });
	Thrower->HeldReceiver = nullptr;
	Thrower->SetState(EThrowingState::IDLE);
	ASSERT_TRUE(Grab->IsActorTickEnabled());
	World->Step();
	EXPECT_EQ(Finished, 1);
	EXPECT_FALSE(Grab->IsActorTickEnabled());
	EXPECT_FALSE(Grab->IsShooting());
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

// The ghost shows wherever the aim meets a surface that is no pawn, but only a wall within the
// normal tolerance may take the bomb; a pawn in the way hides the ghost.
TEST_F(FAccessoryWeaponTest, ThePlantableBombAimsAtWallsOnly)
{
	APlantableBombWeapon* Bomb = Give<APlantableBombWeapon>();
	Bomb->BombClass = APlayerWeaponTestBomb::StaticClass();
	Bomb->PlantRange = 200.f;
	Holder->CurrentWeapon = Bomb;
	Holder->SetWeaponEquipState(EWeaponEquipState::Equipped);
	Bomb->SetActorTickEnabled(true);
	FVector Eye;
	FRotator View;
	Controller->GetPlayerViewPoint(Eye, View);
	ASSERT_NEAR(View.Pitch, 0.0, 0.5) << "the cases tilt the surface against a level view";
	const FVector Ahead = Eye + FRotator(0.0, View.Yaw, 0.0).Vector() * 100.0;

	struct FCase
	{
		double Tilt; // pitch of the surface, degrees: its face's normal has Z = -sin(Tilt)
		bool bGhost;
		bool bCanBePlanted;
	};
	const FCase Cases[] = {{0.0, true, true}, {2.5, true, true}, {-2.5, true, true}, {5.0, true, false}, {60.0, true, false}};
	for (const FCase& Case : Cases)
	{
		APlayerWeaponTestSurface* Surface = World->Spawn<APlayerWeaponTestSurface>(
			APlayerWeaponTestSurface::StaticClass(), FTransform(FRotator(Case.Tilt, View.Yaw, 0.0), Ahead));
		ASSERT_NE(Surface, nullptr);
		World->AdvanceSeconds(0.05);
		EXPECT_EQ(Bomb->IsGhostShown(), Case.bGhost) << "tilt " << Case.Tilt;
		EXPECT_EQ(Bomb->bCanBePlanted, Case.bCanBePlanted) << "tilt " << Case.Tilt;
		EXPECT_EQ(Bomb->PlantedOnComponent.Get(), Surface->Box.Get()) << "tilt " << Case.Tilt;
		Surface->Destroy();
	}

	APlayerWeaponTestSurface* Wall = World->Spawn<APlayerWeaponTestSurface>(
		APlayerWeaponTestSurface::StaticClass(), FTransform(FRotator(0.0, View.Yaw, 0.0), Ahead));
	APlayerWeaponTestBystander* Bystander = World->Spawn<APlayerWeaponTestBystander>(
		APlayerWeaponTestBystander::StaticClass(), FTransform(FRotator(0.0, View.Yaw, 0.0), Eye + FRotator(0.0, View.Yaw, 0.0).Vector() * 50.0));
	ASSERT_TRUE(Wall && Bystander);
	World->AdvanceSeconds(0.05);
	EXPECT_FALSE(Bomb->IsGhostShown()) << "a pawn in the way";
	EXPECT_FALSE(Bomb->bCanBePlanted);
	Bystander->Destroy();
	World->AdvanceSeconds(0.05);
	EXPECT_TRUE(Bomb->bCanBePlanted);

	Holder->CurrentWeapon = World->Spawn<APlayerWeaponTestWeapon>();
	World->AdvanceSeconds(0.05);
	EXPECT_FALSE(Bomb->bCanBePlanted) << "only while in hand";
}

// A plant locks the player's input for its animation, ignores a second press, and uses one bomb
// when the animation ends; without a bomb or a wall nothing happens.
TEST_F(FAccessoryWeaponTest, APlantLocksTheInputAndUsesOneBomb)
{
	Player->GetMesh()->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	Player->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	APlantableBombWeapon* Bomb = Give<APlantableBombWeapon>();
	Bomb->BombClass = APlayerWeaponTestBomb::StaticClass();
	Bomb->PlantRange = 200.f;
	Bomb->PlantAnim.Pawn1P = MakeTestMontage(0.5f);
	Holder->CurrentWeapon = Bomb;
	Holder->SetWeaponEquipState(EWeaponEquipState::Equipped);
	Bomb->SetActorTickEnabled(true);
	FVector Eye;
	FRotator View;
	Controller->GetPlayerViewPoint(Eye, View);
	const FRotator Level(0.0, View.Yaw, 0.0);
	UPawnInteractionComponent* Interaction = Player->PawnInteractionComponent;
	ASSERT_NE(Interaction, nullptr);

	EXPECT_FALSE(Bomb->CanBeEquipped());
	World->AdvanceSeconds(0.05);
	Bomb->StartShooting();
	EXPECT_FALSE(Bomb->IsPlanting()) << "no wall in reach";

	ASSERT_NE(World->Spawn<APlayerWeaponTestSurface>(APlayerWeaponTestSurface::StaticClass(), FTransform(Level, Eye + Level.Vector() * 100.0)), nullptr);
	World->AdvanceSeconds(0.05);
	ASSERT_TRUE(Bomb->bCanBePlanted);
	Bomb->StartShooting();
	EXPECT_FALSE(Bomb->IsPlanting()) << "no bomb in the backpack";

	Stock(APlayerWeaponTestBomb::StaticClass(), 2);
	EXPECT_TRUE(Bomb->CanBeEquipped());
	Bomb->StartShooting();
	EXPECT_TRUE(Bomb->IsPlanting());
	EXPECT_FALSE(Bomb->IsGhostShown());
	EXPECT_FALSE(Player->InputEnabled());
	EXPECT_TRUE(Interaction->IsInputDisabledByInteraction());
	World->AdvanceSeconds(0.1);
	EXPECT_FALSE(Bomb->bCanBePlanted) << "no aim while planting";
	Bomb->StartShooting();
	EXPECT_EQ(Bomb->GetAmountOfItems(), 2) << "nothing is used before the animation ends";

	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Bomb->IsPlanting());
	EXPECT_TRUE(Player->InputEnabled());
	EXPECT_FALSE(Interaction->IsInputDisabledByInteraction());
	EXPECT_EQ(Bomb->GetAmountOfItems(), 1) << "one plant, one bomb, the second press ignored";

	// The holder has put the bomb away meanwhile (it was never in a weapon slot here): back in
	// hand it aims again, and putting it away hides the ghost.
	Holder->CurrentWeapon = Bomb;
	Holder->SetWeaponEquipState(EWeaponEquipState::Equipped);
	World->AdvanceSeconds(0.05);
	EXPECT_TRUE(Bomb->IsGhostShown());
	Bomb->Unequip(false);
	EXPECT_FALSE(Bomb->IsGhostShown());
}
