/*
 * Lets the carrier throw a bomb on the aim input and detonate on the shoot input, one action at a
 * time. Both inputs go through PlayBusyAnimation, which raises bBusy; OnBusyAnimationFinished
 * lowers it, called by the montage's end delegate or, if that was not bound, by the input handler
 * itself. Ammunition is whatever slots of BombClass the backpack counts, so the last throw
 * rewrites those slots to DetonatorClass and the end of the detonate montage consumes one.
 */
#include "Weapons/Projectiles/StickyBombWeapon.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/BombDetonatorMockItem.h"
#include "Weapons/Inventory/BombItem.h"

namespace StickyBombWeaponPrivate
{
// The alias slots that may hold the bombs.
constexpr int32 AliasSlotsToConvert = 4;
}

AStickyBombWeapon::AStickyBombWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 AStickyBombWeapon::GetAmountOfItems() const
{
	const UBackpack* Backpack = UBackpack::GetFromWorldContext(this);
	return Backpack && BombClass.Get() ? Backpack->GetItemsOfClassAmount(BombClass.Get()) : 0;
}

bool AStickyBombWeapon::CanBeEquipped_Implementation()
{
	return GetAmountOfItems() >= 1;
}

bool AStickyBombWeapon::PlayBusyAnimation(const FWeaponAnim& Animation, UAnimMontage* WeaponAnimation)
{
	// Raised before the early returns, so a caller that gets false has to call
	// OnBusyAnimationFinished itself; otherwise both inputs stay blocked.
	bBusy = true;
	if (PlayWeaponAnimation(Animation, 1.f, false) <= 0.f)
	{
		return false;
	}
	if (WeaponMesh)
	{
		WeaponMesh->SetHiddenInGame(false);
	}
	PlayWeaponMeshAnimation(WeaponAnimation, false, 1.f);
	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwnerCharacter());
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!Anim)
	{
		return false;
	}
	// The end delegate attaches to a montage instance that is already playing, so this has to
	// follow PlayWeaponAnimation.
	BusyEndedDelegate.BindUObject(this, &AStickyBombWeapon::OnBusyAnimationFinished);
	Anim->Montage_SetEndDelegate(BusyEndedDelegate, GetCarrierMontage(Animation));
	return true;
}

void AStickyBombWeapon::StartAiming_Implementation()
{
	UBackpack* Backpack = UBackpack::GetFromWorldContext(this);
	const int32 Bombs = GetAmountOfItems();
	if (bBusy || Bombs < 1 || !Backpack)
	{
		return;
	}
	const bool bPlaying = PlayBusyAnimation(ThrowAnim, WeaponThrowAnim);
	if (Bombs >= 2)
	{
		Backpack->ConsumeItemsOfClass(BombClass.Get(), 1);
	}
	else
	{
		// The last bomb stays counted: its slots become the detonator that sets the bombs off.
		UClass* Bomb = BombClass.Get();
		for (FBackpackSlot& Slot : Backpack->Slots)
		{
			if (Slot.ItemClass.Get() == Bomb)
			{
				Slot.ItemClass = DetonatorClass.Get();
			}
		}
		// Bounded by both limits: of six aliases only indices 0 to 3 are looked at, of two aliases
		// both.
		for (int32 Index = 0; Index < StickyBombWeaponPrivate::AliasSlotsToConvert && Index < Backpack->SlotAliases.Num(); ++Index)
		{
			if (Backpack->SlotAliases[Index].ItemClass.Get() == Bomb)
			{
				Backpack->SlotAliases[Index].ItemClass = DetonatorClass.Get();
			}
		}
	}
	if (!bPlaying)
	{
		// A null montage cannot match the detonate montage, so this only clears bBusy.
		OnBusyAnimationFinished(nullptr, false);
	}
}

void AStickyBombWeapon::StartShooting_Implementation()
{
	if (bBusy)
	{
		return;
	}
	if (!PlayBusyAnimation(DetonateAnim, WeaponDetonateAnim))
	{
		// The montage is passed although no end delegate is bound, so the detonator is still
		// consumed.
		OnBusyAnimationFinished(GetCarrierMontage(DetonateAnim), false);
	}
}

void AStickyBombWeapon::OnBusyAnimationFinished(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	bBusy = false;
	UAnimMontage* Detonate = GetCarrierMontage(DetonateAnim);
	// Throw and detonation share this handler; the montage tells them apart. An interrupted
	// detonation consumes the detonator too.
	if (Montage && Montage == Detonate)
	{
		if (UBackpack* Backpack = UBackpack::GetFromWorldContext(this); Backpack && DetonatorClass.Get())
		{
			Backpack->ConsumeItemsOfClass(DetonatorClass.Get(), 1);
		}
	}
}
