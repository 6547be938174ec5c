/*
 * Passes look-at requests on to the turret, searchlights and guns of the tracked machine, and
 * works out where the turret rests once a request is dropped. Requests for a location or target,
 * and a change of target, stop the controller's scanning, go through AddressedParts and end the
 * forced light animation. A reset picks its parts itself and then settles TurretYawOffset, which
 * LookAtDefaultRotation turns into a world rotation. Without a tank and its controller the base
 * class takes over.
 */
#include "Enemies/SkarnTankLookAtControlComponent.h"

#include "AI/WaypointSystem.h"
#include "AIController.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Enemies/Machines/SkarnTankController.h"
#include "Enemies/SkarnTank.h"

namespace SkarnTankLookAtControlPrivate
{
bool Addresses(const ULookAtComponent* Part, EGameplaySystemControlScheme ControlScheme)
{
	return Part && (ControlScheme == EGameplaySystemControlScheme::NotDefined || Part->LookAtControlScheme == ControlScheme);
}
} // namespace SkarnTankLookAtControlPrivate

USkarnTankLookAtControlComponent::USkarnTankLookAtControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnTankLookAtControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Any other kind of owner leaves this null, which sends the requests to the base class.
	TankController = Cast<ASkarnTankController>(GetOwner());
}

// A non-null result also proves that TankController is valid, which is why callers use that
// pointer unchecked afterwards.
ASkarnTank* USkarnTankLookAtControlComponent::GetTank() const
{
	const ASkarnTankController* Controller = TankController.Get();
	return Controller ? Cast<ASkarnTank>(Controller->GetPawn()) : nullptr;
}

TArray<ULookAtComponent*> USkarnTankLookAtControlComponent::AddressedParts(const ASkarnTank& Tank, EGameplaySystemControlScheme ControlScheme, bool bSideLights) const
{
	using namespace SkarnTankLookAtControlPrivate;
	// Without a controller both sides count as held, so no gun is added. Example: left side held,
	// nothing destroyed, NotDefined and bSideLights true give body, right light, right gun.
	const ASkarnTankController* Controller = TankController.Get();
	const bool bLeft = Controller && Controller->bLeftSideEnabled;
	const bool bRight = Controller && Controller->bRightSideEnabled;
	TArray<ULookAtComponent*> Parts;
	const auto Add = [&Parts, ControlScheme](ULookAtComponent* Part, bool bWhen)
	{
		if (bWhen && Addresses(Part, ControlScheme))
		{
			Parts.Add(Part);
		}
	};
	Add(Tank.BodyLookAtComponent, true);
	Add(Tank.LLightLookAtComponent, !bSideLights || bLeft);
	Add(Tank.RLightLookAtComponent, !bSideLights || bRight);
	Add(Tank.RGunLookAtComponent, bRight && !Tank.bRightGunDestroyed);
	Add(Tank.LGunLookAtComponent, bLeft && !Tank.bLeftGunDestroyed);
	return Parts;
}

void USkarnTankLookAtControlComponent::LookAtLocation_Implementation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme)
{
	ASkarnTank* Tank = GetTank();
	if (!Tank)
	{
		Super::LookAtLocation_Implementation(Location, bSingleLookAt, ControlScheme);
		return;
	}
	// Scanning stops even when the scheme addresses no part at all.
	TankController->SetScanning(false);
	for (ULookAtComponent* Part : AddressedParts(*Tank, ControlScheme, true))
	{
		Part->LookAtLocation(Location, bSingleLookAt);
	}
	Tank->bForcedLightAnim = false;
}

void USkarnTankLookAtControlComponent::LookAtTarget_Implementation(AActor* Target, EGameplaySystemControlScheme ControlScheme)
{
	ASkarnTank* Tank = GetTank();
	if (!Tank)
	{
		Super::LookAtTarget_Implementation(Target, ControlScheme);
		return;
	}
	TankController->SetScanning(false);
	for (ULookAtComponent* Part : AddressedParts(*Tank, ControlScheme, true))
	{
		Part->LookAtTarget(Target);
	}
	Tank->bForcedLightAnim = false;
}

void USkarnTankLookAtControlComponent::OnTargetChanged()
{
	ASkarnTank* Tank = GetTank();
	if (!Tank)
	{
		Super::OnTargetChanged();
		return;
	}
	TankController->SetScanning(false);
	// With bSideLights false both searchlights are included even on a held side, while that side's
	// guns still stay out.
	for (ULookAtComponent* Part : AddressedParts(*Tank, EGameplaySystemControlScheme::NotDefined, false))
	{
		Part->SetLookAtPrecise(true);
	}
	Tank->bForcedLightAnim = false;
}

void USkarnTankLookAtControlComponent::ResetLookAt_Implementation(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme)
{
	using namespace SkarnTankLookAtControlPrivate;
	ASkarnTank* Tank = GetTank();
	ASkarnTankController* Controller = TankController.Get();
	if (!Tank || !Controller)
	{
		Super::ResetLookAt_Implementation(bUseInterpolation, ControlScheme);
		return;
	}
	// A reset leaves scanning and bForcedLightAnim as they are, and does not ask which side the
	// controller holds.
	for (ULookAtComponent* Part : {Tank->BodyLookAtComponent.Get(), Tank->LLightLookAtComponent.Get(), Tank->RLightLookAtComponent.Get()})
	{
		if (Addresses(Part, ControlScheme))
		{
			Part->ResetLookAt(bUseInterpolation);
		}
	}
	// The turret's rest yaw: along the body while patrolling on whole tracks, else kept where the
	// fight left it.
	const UAIStatesComponent* States = StatesComponent.IsValid() ? StatesComponent.Get() : Controller->AIStateComponent.Get();
	const EAIState State = States ? States->AIState : EAIState::IDLE;
	if (!Tank->HasDestroyedTrack() && Controller->WaypointSystem && !Controller->WaypointSystem->IsIdle())
	{
		TurretYawOffset = 0.f;
	}
	else if (State < EAIState::ALERT)
	{
		// An offset of zero needs no further order here; any other is turned to again, after the
		// body's reset above.
		if (TurretYawOffset != 0.f)
		{
			LookAtDefaultRotation();
		}
	}
	else
	{
		const float BodyYaw = Tank->BodyLookAtComponent ? float(Tank->BodyLookAtComponent->GetCurrentAimOffset().Yaw) : 0.f;
		// Small differences do not shift the rest yaw. With an offset of 20, a body yaw of 23
		// keeps 20, while 30 replaces it.
		if (FMath::Abs(BodyYaw - TurretYawOffset) > 5.f)
		{
			TurretYawOffset = BodyYaw;
		}
		LookAtDefaultRotation();
	}
	for (ULookAtComponent* Gun : {Tank->RGunLookAtComponent.Get(), Tank->LGunLookAtComponent.Get()})
	{
		// The loop carries only the look-at, so comparing it with the right gun's tells which
		// destroyed flag applies.
		const bool bDestroyed = Gun == Tank->RGunLookAtComponent ? Tank->bRightGunDestroyed : Tank->bLeftGunDestroyed;
		if (!bDestroyed && Addresses(Gun, ControlScheme))
		{
			Gun->ResetLookAt(bUseInterpolation);
		}
	}
}

// Finds the tank through OwnerController rather than TankController, and does nothing without a
// root or turret component.
void USkarnTankLookAtControlComponent::LookAtDefaultRotation()
{
	const AAIController* Controller = OwnerController.Get();
	ASkarnTank* Tank = Controller ? Cast<ASkarnTank>(Controller->GetPawn()) : nullptr;
	const USceneComponent* Root = Tank ? Tank->GetRootComponent() : nullptr;
	if (!Root || !Tank->BodyLookAtComponent)
	{
		return;
	}
	FRotator Rotation = Root->GetComponentRotation();
	Rotation.Pitch = 0.0;
	// The offset is added to the root's world yaw: a root at yaw 90 and pitch 12 with an offset of
	// 30 gives yaw 120, pitch 0. Roll is kept.
	Rotation.Yaw += TurretYawOffset;
	Tank->BodyLookAtComponent->LookStraightTowardRotation(Rotation, false);
}
