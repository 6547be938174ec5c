/*
 * Decides on each tick whether the weapon should be lowered, and keeps the answer in
 * bBehindObstacle. Events of the weapon component set the aiming and shooting flags, and while
 * either is up no obstacle is looked for. Otherwise the tick takes the controller's look-at hit
 * and raises the flag for a friendly in aim or for a near, upright wall that the player faces.
 * Letting go of the flag is a separate step at the head of the tick, so a wall still in front
 * raises it again further down in the same tick.
 */
#include "Player/FPPCoverComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"
#include "Weapons/FPPWeaponComponent.h"

namespace FPPCoverComponentPrivate
{
// Walls whose hit component carries this tag never lower the weapon.
const FName NoObstacleTag(TEXT("NoFPPObstacle"));
}

UFPPCoverComponent::UFPPCoverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Ticking after physics lets the facing test read the root's orientation as the physics step
	// left it.
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

void UFPPCoverComponent::OnStartAiming()
{
	bWeaponAiming = true;
}

void UFPPCoverComponent::OnStopAiming()
{
	bWeaponAiming = false;
}

void UFPPCoverComponent::OnStartShooting()
{
	bWeaponShooting = true;
}

void UFPPCoverComponent::OnStopShooting()
{
	bWeaponShooting = false;
}

void UFPPCoverComponent::BeginPlay()
{
	Super::BeginPlay();
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	OwnerCharacter = Character;
	PlayerController = Character != nullptr ? Cast<AMyPlayerController>(Character->GetController()) : nullptr;
	if (UFPPWeaponComponent* Weapons = Character != nullptr ? Character->WeaponComponent.Get() : nullptr)
	{
		Weapons->OnWeaponStartUsing.AddDynamic(this, &UFPPCoverComponent::OnStartShooting);
		Weapons->OnWeaponStopUsing.AddUObject(this, &UFPPCoverComponent::OnStopShooting);
		Weapons->OnAimBegin.AddUObject(this, &UFPPCoverComponent::OnStartAiming);
		Weapons->OnAimEnd.AddUObject(this, &UFPPCoverComponent::OnStopAiming);
	}
}

void UFPPCoverComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UFPPWeaponComponent* Weapons = OwnerCharacter.IsValid() ? OwnerCharacter->WeaponComponent.Get() : nullptr)
	{
		// The start event is a dynamic delegate and is unbound by function; the other three are
		// native ones, where RemoveAll drops what this object bound.
		Weapons->OnWeaponStartUsing.RemoveDynamic(this, &UFPPCoverComponent::OnStartShooting);
		Weapons->OnWeaponStopUsing.RemoveAll(this);
		Weapons->OnAimBegin.RemoveAll(this);
		Weapons->OnAimEnd.RemoveAll(this);
	}
	Super::EndPlay(EndPlayReason);
}

void UFPPCoverComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	AFPPCharacter* Character = OwnerCharacter.Get();
	if (Character == nullptr)
	{
		return;
	}

	const bool bWeaponBusy = bWeaponShooting || bWeaponAiming;
	if (bBehindObstacle)
	{
		// A raised flag is only let go of when the friendly recheck comes round.
		if (FriendlyRecheckTimer > 0.0f && !bWeaponBusy)
		{
			FriendlyRecheckTimer -= DeltaTime;
		}
		else
		{
			// A busy weapon skips the countdown and comes here at once. With the period at its
			// default of 0, each tick with the flag up is a recheck.
			FriendlyRecheckTimer = FriendlyRecheckPeriod;
			if (!Character->IsAimingAtFriendly(MaxDistanceToFriendly))
			{
				bBehindObstacle = false;
			}
		}
	}

	if (!PlayerController.IsValid())
	{
		// Possessed after begin play (a pawn spawned into a running world).
		PlayerController = Cast<AMyPlayerController>(Character->GetController());
	}
	const UFPPWeaponComponent* Weapons = Character->WeaponComponent;
	const AMyPlayerController* Controller = PlayerController.Get();
	if (Weapons == nullptr || Weapons->GetCurrentWeapon() == nullptr || bWeaponBusy || Controller == nullptr)
	{
		return;
	}
	const FHitResult& Hit = Controller->Closest;
	if (!(Hit.Distance > 0.0f) || !Hit.bBlockingHit)
	{
		return;
	}
	if (Character->IsAimingAtFriendly(MaxDistanceToFriendly))
	{
		bBehindObstacle = true;
		return;
	}

	const FVector Normal = Hit.Normal;
	const USceneComponent* Root = Character->GetRootComponent();
	const FVector Forward = Root != nullptr ? Root->GetForwardVector() : FVector(1.0, 0.0, 0.0);
	// At the default 0.25 a surface may lean about 14 degrees from upright.
	if (FMath::Abs(Normal.Z) >= MaxWallLean)
	{
		return;
	}
	// The normal points back at the player, hence the minus: head-on gives 1 and 0 degrees, while
	// 0.5 gives 60 degrees and fails the default 55. The clamp keeps rounding from pushing Acos
	// out of its domain.
	const double FacingAngle = FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(-(Normal | Forward), -1.0, 1.0)));
	if (FacingAngle >= MaxWallFacingAngle)
	{
		return;
	}
	if (FVector::DistSquared(Hit.TraceStart, Hit.Location) >= FMath::Square(MaxDistanceToWall))
	{
		return;
	}
	const UPrimitiveComponent* HitComponent = Hit.GetComponent();
	// A hit without a component counts as an obstacle; a tagged one also clears the flag.
	bBehindObstacle = HitComponent == nullptr || !HitComponent->ComponentHasTag(FPPCoverComponentPrivate::NoObstacleTag);
}
