/*
 * Moves the current weapon's mesh between two sockets of the animating mesh. The begin looks the
 * weapon up and remembers it weakly; the end moves that same weapon without asking the weapon
 * component again, so a change of weapon inside the window does not send the new one to the end
 * socket.
 */
#include "Characters/AnimNotifies/WeaponHandSwapNotify.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "Weapons/Weapon.h"

namespace WeaponHandSwapPrivate
{
// Into the socket's place and turn; the weapon keeps its own size whatever the hand's scale.
void AttachToSocket(AWeapon& Weapon, USkeletalMeshComponent* MeshComp, FName Socket, bool bWeldSimulatedBodies)
{
	if (Weapon.WeaponMesh)
	{
		const FAttachmentTransformRules Rules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, bWeldSimulatedBodies);
		Weapon.WeaponMesh->AttachToComponent(MeshComp, Rules, Socket);
	}
}
}

void UWeaponHandSwapNotify::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration,
	const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyBegin(MeshComp, Animation, TotalDuration, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	const AActor* Owner = MeshComp->GetOwner();
	const UWeaponComponent* WeaponComponent = Owner ? Owner->FindComponentByClass<UWeaponComponent>() : nullptr;
	if (!WeaponComponent)
	{
		return;
	}
	RememberedWeapon = WeaponComponent->GetCurrentWeapon(true);
	if (AWeapon* Weapon = RememberedWeapon.Get())
	{
		WeaponHandSwapPrivate::AttachToSocket(*Weapon, MeshComp, SocketToAttachAtNotifyBegin, false);
	}
}

void UWeaponHandSwapNotify::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyEnd(MeshComp, Animation, EventReference);
	AWeapon* Weapon = RememberedWeapon.Get();
	// A weapon destroyed during the window reads as null here, and so does one never found at the
	// begin.
	if (Weapon && MeshComp && IsNotifyInGameWorld(MeshComp))
	{
		WeaponHandSwapPrivate::AttachToSocket(*Weapon, MeshComp, SocketToAttachAtNotifyEnd, true);
	}
	// Forgotten even when nothing was attached, so a later end without a successful begin cannot
	// move this weapon.
	RememberedWeapon.Reset();
}
