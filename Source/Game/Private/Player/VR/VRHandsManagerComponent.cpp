/*
 * Spawns the pair of hands, registers them only when both exist, and moves weapons in and out of
 * them. Attaching and switching act on the current active hand, which must have been set before,
 * while detaching looks for the hand that holds the weapon. What a hand holds is read from its
 * HeldItem, and every release here goes through LetGo.
 */
#include "Player/VR/VRHandsManagerComponent.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Player/VR/VRMotionController.h"
#include "Weapons/Weapon.h"

UVRHandsManagerComponent::UVRHandsManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UVRHandsManagerComponent::SpawnHands(USceneComponent* VrOriginComponent)
{
	UWorld* World = GetWorld();
	// Once a pair is registered, further calls do nothing, so the hands are never spawned twice.
	if (!World || !VrOriginComponent || !HandsClass || bHandsRegistered)
	{
		return;
	}
	const auto SpawnHand = [&](EControllerHand Side) -> AVRMotionController* {
		FActorSpawnParameters Params;
		Params.Owner = GetOwner();
		Params.Instigator = GetOwner() ? GetOwner()->GetInstigator() : nullptr;
		// A hand that overlaps something at the origin must still spawn, since one missing hand
		// cancels the pair.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		const FTransform At = VrOriginComponent->GetComponentTransform();
		AVRMotionController* Hand = Cast<AVRMotionController>(World->SpawnActor(HandsClass, &At, Params));
		if (Hand)
		{
			Hand->AttachToComponent(VrOriginComponent, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
			Hand->OnSpawnedSetup(Side, FVector(1.0), this);
		}
		return Hand;
	};
	AVRMotionController* Left = SpawnHand(EControllerHand::Left);
	AVRMotionController* Right = SpawnHand(EControllerHand::Right);
	if (!Left || !Right)
	{
		// Half a pair is no pair: nothing is registered.
		if (Left)
		{
			Left->Destroy();
		}
		if (Right)
		{
			Right->Destroy();
		}
		return;
	}
	LeftMotionController = Left;
	RightMotionController = Right;
	bHandsRegistered = true;
}

void UVRHandsManagerComponent::SetCurrentActiveHand(AVRMotionController* Hand)
{
	CurrentActiveHand = Hand;
}

void UVRHandsManagerComponent::SetCurrentActiveUI(EActiveUI NewActiveUI)
{
	if (NewActiveUI == CurrentActiveUI)
	{
		return;
	}
	// Stored before the broadcast, so listeners that ask for the current menu get the new one.
	CurrentActiveUI = NewActiveUI;
	OnCurrentActiveUIChanged.Broadcast(NewActiveUI);
}

bool UVRHandsManagerComponent::AnyItemInHands() const
{
	return bHandsRegistered && LeftMotionController && RightMotionController
		&& (LeftMotionController->HeldItem || RightMotionController->HeldItem);
}

AVRMotionController* UVRHandsManagerComponent::GetFreeHand() const
{
	if (RightMotionController && !RightMotionController->HeldItem)
	{
		return RightMotionController;
	}
	if (LeftMotionController && !LeftMotionController->HeldItem)
	{
		return LeftMotionController;
	}
	return nullptr;
}

// A null Item matches the first hand that holds nothing, so callers must check the item
// themselves.
AVRMotionController* UVRHandsManagerComponent::GetHandHeldingItem(AActor* Item) const
{
	if (LeftMotionController && LeftMotionController->HeldItem == Item)
	{
		return LeftMotionController;
	}
	if (RightMotionController && RightMotionController->HeldItem == Item)
	{
		return RightMotionController;
	}
	return nullptr;
}

// Any argument other than the left hand, null included, gives the left hand.
AVRMotionController* UVRHandsManagerComponent::GetOppositeHand(const AVRMotionController* CurrentMotionController) const
{
	return CurrentMotionController == LeftMotionController ? RightMotionController : LeftMotionController;
}

// Hand must not be null. HeldItem is cleared before OnLootDetach, which therefore runs with the
// hand already empty.
void UVRHandsManagerComponent::LetGo(AVRMotionController* Hand)
{
	// What the hand changed on the item goes back before the item leaves it.
	Hand->RestoreHeldItemModifiers();
	Hand->HeldItem = nullptr;
	Hand->OnLootDetach();
}

void UVRHandsManagerComponent::ClearWeaponsOnBothHands()
{
	for (AVRMotionController* Hand : {LeftMotionController.Get(), RightMotionController.Get()})
	{
		if (Hand && Hand->HeldItem)
		{
			Hand->HeldItem->Destroy();
			LetGo(Hand);
		}
	}
}

// Callers must have checked CurrentActiveHand, which is used here without a test. A null weapon or
// one of exactly NoWeaponClass is ignored; a subclass of it is still attached.
void UVRHandsManagerComponent::PutIntoActiveHand(AWeapon* Weapon)
{
	if (!Weapon || (NoWeaponClass && Weapon->GetClass() == NoWeaponClass.Get()))
	{
		return;
	}
	CurrentActiveHand->AttachWeapon(Weapon);
	Weapon->ShowGripIcon();
}

void UVRHandsManagerComponent::AttachWeaponToHand_Implementation(AWeapon* Weapon, FName /*SocketName*/)
{
	// Both hands must be empty, not just the active one. Switching has no such condition and hands
	// the weapon over even when something is held.
	if (!bHandsRegistered || !CurrentActiveHand || LeftMotionController->HeldItem || RightMotionController->HeldItem)
	{
		return;
	}
	PutIntoActiveHand(Weapon);
}

void UVRHandsManagerComponent::SwitchWeaponInActiveHand_Implementation(AWeapon* Weapon, FName /*SocketName*/)
{
	if (!bHandsRegistered || !CurrentActiveHand)
	{
		return;
	}
	PutIntoActiveHand(Weapon);
}

void UVRHandsManagerComponent::DetachWeaponFromHand_Implementation(AWeapon* Weapon)
{
	if (!bHandsRegistered)
	{
		return;
	}
	// The Weapon test matters because a null weapon would find an empty hand and make it let go.
	if (AVRMotionController* Hand = GetHandHeldingItem(Weapon); Hand && Weapon)
	{
		LetGo(Hand);
	}
	// The grip marker is hidden even when neither hand was holding the weapon.
	if (Weapon)
	{
		Weapon->HideGripIcon();
	}
}
