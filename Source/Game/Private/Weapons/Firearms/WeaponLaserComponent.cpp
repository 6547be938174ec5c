/*
 * Shows a beam while the owning weapon is equipped. The weapon's equip event calls Activate, which
 * creates the particle on first use and turns ticking on; each tick then moves the beam's two ends
 * through UpdateLaser. Deactivate hides the beam and stops the tick but keeps the particle for the
 * next time. bLaserCreated links these steps, since ticking is refused until it is set.
 */
#include "Weapons/Firearms/WeaponLaserComponent.h"

#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Weapons/Weapon.h"

namespace WeaponLaserComponentPrivate
{
// Virtual-reality play is not part of this build's laser: a VR-only laser never switches on.
bool IsVirtualRealityPlay()
{
	return false;
}
}

UWeaponLaserComponent::UWeaponLaserComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = false;
}

bool UWeaponLaserComponent::ShouldActivate() const
{
	return !bActivateOnlyOnVR;
}

void UWeaponLaserComponent::BeginPlay()
{
	Super::BeginPlay();
	SetComponentTickEnabled(false);
	if (AWeapon* Weapon = Cast<AWeapon>(GetOwner()))
	{
		// The unique form keeps a repeated BeginPlay from binding the handler twice.
		Weapon->OnWeaponEquippedStateChanged.AddUniqueDynamic(this, &UWeaponLaserComponent::OnWeaponEquippedStateChanged);
	}
}

void UWeaponLaserComponent::OnWeaponEquippedStateChanged(bool bEquipped)
{
	bWeaponEquipped = bEquipped;
	if (bEquipped)
	{
		Activate(false);
	}
	else
	{
		Deactivate();
	}
}

void UWeaponLaserComponent::Activate(bool bReset)
{
	if (ShouldActivate())
	{
		if (!bLaserCreated)
		{
			bLaserCreated = CreateLaserParticle();
		}
		if (!bLaserCreated)
		{
			// Without a beam the component still becomes active, but there is nothing to show or
			// tick.
			Super::Activate(bReset);
			return;
		}
		LaserPointerParticle->Activate();
		SetVisibility(true, true);
		// Has to follow the creation above, because the override masks the request with
		// bLaserCreated.
		SetComponentTickEnabled(true);
	}
	Super::Activate(bReset);
}

void UWeaponLaserComponent::Deactivate()
{
	if (bLaserCreated && LaserPointerParticle && ShouldActivate())
	{
		LaserPointerParticle->Deactivate();
		SetVisibility(false, true);
		SetComponentTickEnabled(false);
	}
	Super::Deactivate();
}

bool UWeaponLaserComponent::CreateLaserParticle()
{
	if (!LaserPointerParticleTemplate)
	{
		return false;
	}
	const AActor* Owner = GetOwner();
	USkeletalMeshComponent* Mesh = Owner ? Owner->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
	LaserMesh = Mesh;
	if (Mesh)
	{
		// Takes the socket's position and rotation but keeps its own world scale, so a scaled mesh
		// does not resize it.
		AttachToComponent(Mesh, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false),
			LaserSocket);
		PrimaryComponentTick.bTickEvenWhenPaused = true;
	}
	const FVector Location = Mesh ? Mesh->GetComponentLocation() : GetComponentLocation();
	const FRotator Rotation = Mesh ? Mesh->GetComponentRotation() : GetComponentRotation();
	// The last argument turns automatic destruction off, so the particle survives being
	// deactivated and can be started again.
	LaserPointerParticle = UGameplayStatics::SpawnEmitterAtLocation(this, LaserPointerParticleTemplate, Location, Rotation, FVector(1.0), false);
	if (LaserPointerParticle)
	{
		LaserPointerParticle->PrimaryComponentTick.bTickEvenWhenPaused = true;
		LaserEndPoint = NewObject<USceneComponent>(this, TEXT("LaserEndPoint"));
		LaserEndPoint->RegisterComponentWithWorld(GetWorld());
		LaserEndPoint->AttachToComponent(LaserPointerParticle, FAttachmentTransformRules::KeepRelativeTransform);
	}
	const bool bVirtualRealityOk = !bActivateOnlyOnVR || WeaponLaserComponentPrivate::IsVirtualRealityPlay();
	return Mesh && LaserPointerParticle && bVirtualRealityOk;
}

void UWeaponLaserComponent::SetComponentTickEnabled(bool bEnabled)
{
	// The engine's own Activate also asks for ticking; this mask keeps it off while there is no
	// beam to move.
	Super::SetComponentTickEnabled(bEnabled && bLaserCreated);
}

void UWeaponLaserComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateLaser();
}

void UWeaponLaserComponent::UpdateLaser()
{
	const USkeletalMeshComponent* Mesh = LaserMesh.Get();
	// The mesh is held weakly and may be gone before this component.
	if (!Mesh || !LaserPointerParticle)
	{
		return;
	}
	const FVector Start = Mesh->GetSocketLocation(LaserSocket);
	const FVector Direction = Mesh->GetSocketRotation(LaserSocket).Vector();
	LaserPointerParticle->SetBeamSourcePoint(0, Start, 0);
	// The target is in world space: at the default length the beam ends 500 units along the
	// socket's forward axis.
	LaserPointerParticle->SetBeamTargetPoint(0, Start + Direction * double(LaserLength), 0);
}
